// The payment state of one invoice as the payments window edits it: the
// amount paid, the planned and the actual payment date, the open rest
// written off as cash discount or rebate, and the cancellation mark.
//
// The window works on a copy held by the header window: Ok hands the copy
// back, the header window's save writes it; Cancel drops it. The texts of
// the window's boxes and the values go both ways here, without widgets.
#pragma once

#include <QByteArray>
#include <QString>

namespace modZk4_01 {
class DokumentKopf;
}

// The payment fields of an invoice header.
struct RechnungsZahlung {
    double RBet = 0.0;  // the invoice amount (shown only)
    double ZBet = 0.0;  // the amount paid
    double SKo = 0.0;   // not 0: the open rest is written off
    qint32 PDat = 0;    // planned payment date (day number, 0 none)
    qint32 IDat = 0;    // actual payment date
    QByteArray Bit;     // the header's two flag bytes; bit 1 marks a cancelled invoice

    bool storniert() const;
    void setStorniert(bool an);

    // The fields of header `kopf` (an invoice header).
    static RechnungsZahlung Von(const modZk4_01::DokumentKopf& kopf);
    // Writes the fields into `kopf`; `RBet` is not written (it is the positions' sum).
    void In(modZk4_01::DokumentKopf& kopf) const;
};

// The payments window's boxes.
struct ZahlungenMaske {
    QString RBet;         // shown: the invoice amount
    QString Offen;        // shown: the open amount
    QString ZBet;         // "Zahlungsbetrag"
    QString PDat;         // "Planzahl-Datum"
    QString IDat;         // "Istzahl-Datum"
    bool Skonto = false;  // "offener Betrag ist Skonto/Rabatt"
    bool Storniert = false;
};

namespace ZahlungenLogik {

// The cancellation bit in the flag bytes, counted as GetBit counts.
inline constexpr int kStornoBit = 1;

// The boxes for payment state `z`.
ZahlungenMaske Zeigen(const RechnungsZahlung& z);
// The open amount the window shows for the boxes as they stand now.
QString OffenText(const ZahlungenMaske& m, double rBet);
// `alt` with the boxes taken over: the amount and dates from their texts
// (an empty or unreadable date is 0), SKo 1 or 0, bit 1 of the flags set or
// cleared and the other bits kept. With `stornoFest` a set cancellation bit
// stays set.
RechnungsZahlung Nehmen(const ZahlungenMaske& m, const RechnungsZahlung& alt, bool stornoFest);

// An amount as the window shows it: two decimals with thousands separators, blank for 0.
QString Betrag(double wert);

}  // namespace ZahlungenLogik
