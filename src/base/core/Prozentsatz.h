// The rule for a typed discount or skonto percentage: it lies within 0 and
// 100 %. A value outside is refused with the message below, wherever a
// window takes one.
#pragma once

#include <QString>

namespace zk {

inline bool ProzentsatzGueltig(double prozent) { return prozent >= 0.0 && prozent <= 100.0; }

// The message for a refused percentage; `was` names the value ("Der Skonto").
inline QString ProzentsatzMeldung(const QString& was) {
    return was + QStringLiteral(" muss zwischen 0 und 100 % liegen.");
}

}  // namespace zk
