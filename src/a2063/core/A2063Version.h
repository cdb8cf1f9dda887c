// The A 2063 version between the header record 17 of a bill of quantities
// and an exchange phase, and the phase's rounding switch.
#pragma once

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// Sets the phase's version from the year in record 17 of the ".PLV" open on
// `kanal` (2009, 2015, 2021; any other year leaves it) and its rounding
// switch from the current bill of quantities'. False when the record cannot
// be read; the phase then stays.
bool SetPhaseA2063Version(qint16 kanal, AbfComPhase& phase);

// Writes the phase's version as its year (0 for an unknown code) into
// record 17 of the ".PLV" open for writing on `kanal` and makes it the
// current bill of quantities' year. False when the write fails.
bool GetPhaseA2063Version(qint16 kanal, const AbfComPhase& phase);

}  // namespace zk::a2063
