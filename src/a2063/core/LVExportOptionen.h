// The export options an export of a bill of quantities hands to the
// library's writer, taken from its arguments, and the marks a
// subcontractor quote sets on the positions of the chosen trades.
#pragma once

#include <QString>

#include "a2063/core/LVExportArgumente.h"
#include "a2063/library/AbfComObj.h"

namespace zk::a2063 {

// One to one from the arguments; a subcontractor quote exports the marked
// positions, marked "X".
AbfComExportOptionen ExportOptionenAus(const LVExportArgs& a);

// For a subcontractor quote: the entry of `posNr` gets the options' mark
// when its trade is one of `nuGewerke` ("|" between them), else an empty
// mark. An entry the phase lacks is passed over.
void SubunternehmerMarke(AbfComPhase& phase, const QString& posNr, const QString& gewerk,
                         const AbfComExportOptionen& optionen, const QString& nuGewerke);

}  // namespace zk::a2063
