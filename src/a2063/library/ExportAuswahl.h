// What the writer of a data carrier takes of a phase by the export options:
// with `IsMakiertePosition` only the positions carrying the mark `PosMark`,
// with `IsPositionsBereich` only the positions from `PosVon` to `PosBis`
// (by their trimmed numbers), without `ExportLangtext` no long texts.
// Structure levels always stay; the phase itself is not changed.
#pragma once

#include "a2063/library/AbfComObj.h"

namespace zk::a2063 {

// True when the options take anything away from a phase.
bool ExportAuswahlWirkt(const AbfComExportOptionen& optionen);

// The phase as the options have it written.
AbfComPhase ExportAuswahl(const AbfComPhase& phase, const AbfComExportOptionen& optionen);

}  // namespace zk::a2063
