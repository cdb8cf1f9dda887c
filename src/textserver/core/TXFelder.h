// The merge-field table of a field mask: the groups that the mask's bits
// select, appended in their fixed order, each entry a FeldV3.
#pragma once

#include <QList>

#include "textserver/core/TextServer.h"

namespace zk::textserver {

// What the build reads besides the mask.
struct TXFelderKontext {
    bool sbDruckAktiv = false;  // a serial-letter print is running
    bool isLeerLV = false;
};

namespace TXFelder {

// The free print variables of the address store (mask bit 0x200).
inline constexpr qint32 kFreieDruckVars = 0x200;

// The table of `aktion`; empty when no built group is selected.
QList<FeldV3> Bauen(qint32 aktion, const TXFelderKontext& kontext);

}  // namespace TXFelder

}  // namespace zk::textserver
