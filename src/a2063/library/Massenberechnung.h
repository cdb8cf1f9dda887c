// The billed quantities of a phase's positions from its measurement
// sheets: a position's billed quantity is the sum of the results of the
// sheet rows (either entry of a row) that carry its number, over the
// service periods of `perioden` when it is given (a row's period compared
// by its trimmed number), over all rows for the total.
#pragma once

#include <QHash>
#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// The billed quantity of each position number (trimmed) that a row carries.
QHash<QString, double> AbgerechneteMengen(const AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden);

// Sets `AbgerechneteMenge` (over `perioden`, all periods when Nothing) and
// `AbgerechneteMengeGesamt` of every position of the phase.
void MassenRechnen(AbfComPhase& phase, const AbfComList<AbfComLZ>* perioden);

}  // namespace zk::a2063
