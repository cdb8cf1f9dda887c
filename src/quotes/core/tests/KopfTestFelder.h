// The header fields the quote and the order header tests fill alike: the
// title, building project, address, surcharges, currency and the fields the
// windows do not show, and what the boxes of those fields show. Each test
// fills and checks the fields of its own kind itself.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"

namespace KopfTestFelder {

// Fills the fields a quote header and an order header share.
template <class Kopf>
void Fuellen(Kopf& k) {
    k.Tit = BIBModul01::PadRight(QStringLiteral("Dachsanierung"), 40);
    k.BauVorh = BIBModul01::PadRight(QStringLiteral("BAU1"), 10);
    k.Zei = BIBModul01::PadRight(QStringLiteral("HM"), 10);
    k.AOrt = BIBModul01::PadRight(QStringLiteral("Wien"), 15);
    k.Dat = zk::EDate2Num(QStringLiteral("15.03.2026"));
    k.KdNr = BIBModul01::PadRight(QStringLiteral("KUNDE1"), 10);
    k.Adr1 = BIBModul01::PadRight(QStringLiteral("Firma Huber"), 40);
    k.Adr2 = BIBModul01::PadRight(QStringLiteral("Bau GmbH"), 40);
    k.Adr3 = BIBModul01::PadRight(QStringLiteral("z. H. Frau Berger"), 40);
    k.Adr4 = BIBModul01::PadRight(QStringLiteral("Abteilung Einkauf"), 40);
    k.Str = BIBModul01::PadRight(QStringLiteral("Gasse 5"), 40);
    k.Plz = BIBModul01::PadRight(QStringLiteral("A-1010"), 7);
    k.Ort1 = BIBModul01::PadRight(QStringLiteral("Wien"), 40);
    k.Ort2 = BIBModul01::PadRight(QStringLiteral("Innere Stadt"), 40);
    k.LandID = QStringLiteral("AT");
    k.ZuLo = 12.5;
    k.ZuSo = 0;
    k.Mwst = 20;
    k.FWaeh = QStringLiteral("CHF");
    k.FWaehF = 1.08;
    k.pa = 1;
    k.RabJN = -1;
    k.RabShow = -1;
    // Fields the window does not show: they pass through as they stand.
    k.Waeh = 2;
    k.Bet = 1234.56;
    k.PtrPos = 77;
    k.PtrDrOpt = 78;
    k.PtrDrForm = 80;
    k.PtrCRM = 81;
    k.Bit = QByteArray("\x01\x02\x03\x04", 4);
}

// A box and the text it shows.
struct Box {
    int im;
    const char* text;
};

// What the boxes both windows share show after Fuellen, at logic `L`'s box
// indexes (its Eingabe values; the fourth name line at `adr4`).
template <class L>
std::array<Box, 20> Gezeigt(int adr4) {
    return {{
        {L::ImTit, "Dachsanierung"},
        {L::ImBauVorh, "BAU1"},
        {L::ImZei, "HM"},
        {L::ImAOrt, "Wien"},
        {L::ImDat, "15.03.2026"},
        {L::ImKdNr, "KUNDE1"},
        {L::ImAdr1, "Firma Huber"},
        {L::ImAdr2, "Bau GmbH"},
        {L::ImAdr3, "z. H. Frau Berger"},
        {adr4, "Abteilung Einkauf"},
        {L::ImStr, "Gasse 5"},
        {L::ImPlz, "A-1010"},
        {L::ImOrt1, "Wien"},
        {L::ImOrt2, "Innere Stadt"},
        {L::ImLandID, "AT"},
        {L::ImZuLo, "12,50"},
        {L::ImZuSo, " "},  // a zero percentage shows blank
        {L::ImMwst, "20,00"},
        {L::ImFremdWaeh, "CHF"},
        {L::ImFaktor, "1,08000"},
    }};
}

}  // namespace KopfTestFelder
