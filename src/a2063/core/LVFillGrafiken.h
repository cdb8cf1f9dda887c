// The pictures of a filled phase: each picture an entry links to (by the
// identifier of the header's graphic list) is taken from the project's
// document folder into that graphic. A link without a graphic, a picture
// whose file is missing and a name the picture helper refuses are only
// traced.
#pragma once

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// Attaches the picture of identifier `id` from `dokuOrdner`.
void AddGrafikID(AbfComHeader& kopf, const QString& id, const QString& dokuOrdner);

// The pictures of every entry's links, when the header has graphics.
void GrafikenAnhaengen(AbfComPhase& phase, const QString& dokuOrdner);

// The pictures the header's standing preliminary remarks link to, when the
// header has graphics; remarks without a description link none.
void VorbemerkungsGrafikenAnhaengen(AbfComHeader& kopf, const QString& dokuOrdner);

}  // namespace zk::a2063
