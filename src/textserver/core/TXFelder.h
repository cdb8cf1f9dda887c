// The merge-field table of a field mask: the groups that the mask's bits
// select, appended in their fixed order, each entry a FeldV3.
#pragma once

#include <QList>

#include "textserver/core/TXWerte.h"
#include "textserver/core/TextServer.h"

namespace zk::textserver {

// What the build reads besides the mask.
struct TXFelderKontext {
    bool sbDruckAktiv = false;  // a serial-letter print is running
    bool isLeerLV = false;
    // The exchange phases of the surcharge lists (tender and billing); none
    // until the exchange of bills of quantities sets them.
    const TXWerte::TXAbfWrapper* abfWrapper = nullptr;
    const TXWerte::TXAbfWrapper* abfWrapperK = nullptr;
};

namespace TXFelder {

// The groups' selecting bits.
inline constexpr qint32 kAbsender = 0x1;
inline constexpr qint32 kZusatzfelder = 0x10;
inline constexpr qint32 kZuschlaege = 0x6;
inline constexpr qint32 kHoheBits = qint32(0xFFFF8000u);
inline constexpr qint32 kLV = qint32(0xFFFF8006u);
inline constexpr qint32 kAusschreibung = 0x2;
inline constexpr qint32 kAbrechnung = 0x4;
inline constexpr qint32 kAdresse = 0x8;
inline constexpr qint32 kFreieDruckVars = 0x200;
inline constexpr qint32 k3000 = 0x80;

// The number of entries that `aktion` selects.
qint16 Anzahl(qint32 aktion);

// The table of `aktion`; empty when no group is selected. Reads the
// current project's bill-of-quantities header when it exists.
QList<FeldV3> Bauen(qint32 aktion, const TXFelderKontext& kontext);

}  // namespace TXFelder

}  // namespace zk::textserver
