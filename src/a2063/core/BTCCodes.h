// The row codes of a phase replaced by the A 2063 numbers of their BTC
// entries (group "C" of the project's ".PST", the numbers kept in the
// entries' additional fields in its ".PLT"), so that a data carrier carries
// A 2063 numbers instead of the project's own codes: the rows of the
// measurement sheets, or the calculation lines of the positions.
//
// Nothing is opened or changed when the phase header's BTC list is empty.
// A code without an entry, or whose entry has no A 2063 number, stays. A
// file that cannot be opened ends the run as a failure; codes replaced
// before stay replaced.
#pragma once

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// The rows of every measurement sheet of `phase`.
[[nodiscard]] bool BTCCodesDerAufmassblaetter(const QString& projektPfad, AbfComPhase& phase);
// The calculation lines of every position of `phase`.
[[nodiscard]] bool BTCCodesDerMengenberechnungen(const QString& projektPfad, AbfComPhase& phase);

}  // namespace zk::a2063
