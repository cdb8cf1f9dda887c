// Number input and output: the decimal and thousands separators, rounding
// switches, and the decimal counts and display formats of the bill of
// quantities (BIBModul01::G_InitZahlenFormate builds the formats).
//
// One instance for the run: numberSettings(); tests install fresh ones with
// SessionScope (base/core/Session.h).
#pragma once

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

struct NumberSettings {
    QString gDezimalTrenner = QStringLiteral(",");
    QString gTausenderTrenner = QStringLiteral(".");
    qint16 gRundungNk = 2;         // decimals RundenNachText uses for an empty text (our name)
    qint16 gLVRundungNegativ = 0;  // bill of quantities' switch: negative halves round away from zero
    qint16 gLVStdNk = 0;           // bill of quantities: default decimals (0..3)
    qint16 gLVPosNk = 0;           // bill of quantities: decimals of position values (2..3)
    qint16 gLVAbrNk = 0;           // bill of quantities: billing decimals (2 or 3)
    qint16 gLVRechenNk = 0;        // bill of quantities: decimals of calculation values (4..8)
    qint16 gLVNkZusatz = 0;        // bill of quantities: further decimals
    QString gFmtLVBetrag;          // bill-of-quantities amounts, by gLVStdNk (our name)
    QString gFmtLVBetragLeer;      // the same, zero blank
    QString gFmtLVPreisLeer;       // bill-of-quantities prices, by gLVStdNk, zero blank
    QString gFmtLVZusatzLeer;      // by gLVPosNk, zero blank
    QString gFmtK7Leer;            // by gLVAbrNk, zero blank
    QString gFmtLVRechenLeer;      // by gLVRechenNk, zero blank (our name)
    QString gFmtLVNkZusatzLeer;    // by gLVNkZusatz, zero blank (our name)

    // The other names of the values above: the same variable, never a copy.
    qint16& gLVKaufmRunden() { return gLVRundungNegativ; }
    qint16& gLVSymmRunden() { return gLVRundungNegativ; }
    QString& gLVMengenFormat() { return gFmtLVZusatzLeer; }
    QString& gLVPreisFormat() { return gFmtLVPreisLeer; }

    static NumberSettings& current() { return ProcessWide<NumberSettings>::get(); }
};

inline NumberSettings& numberSettings() { return NumberSettings::current(); }

}  // namespace zk
