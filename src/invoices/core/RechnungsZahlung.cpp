/*
 * Carries the payment state between the header's fields, RechnungsZahlung and the texts of the
 * payments window. Von and Zeigen lead to the window, Nehmen and In back to the header. Amounts
 * and dates are turned into text and back by the same few helpers.
 */
#include "invoices/core/RechnungsZahlung.h"

#include "base/core/QuickPak.h"
#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfBausteine.h"
#include "invoices/core/OffenerBetrag.h"
#include "ui/core/InputMaskRules.h"

namespace RechnungsZahlungDetail {
const QString kBetragFormat = QStringLiteral("#,0.00;-#,0.00;\\ \\");
}  // namespace RechnungsZahlungDetail

bool RechnungsZahlung::storniert() const { return zk::GetBit(Bit, ZahlungenLogik::kStornoBit); }

void RechnungsZahlung::setStorniert(bool an) { zk::SetBit(Bit, ZahlungenLogik::kStornoBit, an); }

RechnungsZahlung RechnungsZahlung::Von(const modZk4_01::DokumentKopf& kopf) {
    RechnungsZahlung z;
    z.RBet = kopf.f64(kopf.feld("RBet"));
    z.ZBet = kopf.f64(kopf.feld("ZBet"));
    z.SKo = kopf.f64(kopf.feld("SKo"));
    z.PDat = kopf.i32(kopf.feld("PDat"));
    z.IDat = kopf.i32(kopf.feld("IDat"));
    // Taken raw, so the flags other than the cancellation come back unchanged through In.
    z.Bit = kopf.roh(kopf.feld("Bit"));
    return z;
}

void RechnungsZahlung::In(modZk4_01::DokumentKopf& kopf) const {
    kopf.setF64(kopf.feld("ZBet"), ZBet);
    kopf.setF64(kopf.feld("SKo"), SKo);
    kopf.setI32(kopf.feld("PDat"), PDat);
    kopf.setI32(kopf.feld("IDat"), IDat);
    kopf.setRoh(kopf.feld("Bit"), Bit);
}

namespace ZahlungenLogik {

QString Betrag(double wert) {
    return InputMaskRules::FormatZahl(wert, RechnungsZahlungDetail::kBetragFormat);
}

ZahlungenMaske Zeigen(const RechnungsZahlung& z) {
    ZahlungenMaske m;
    m.RBet = Betrag(z.RBet);
    m.Offen = Betrag(zk::OffenerBetrag(z.RBet, z.ZBet, z.SKo));
    m.ZBet = Betrag(z.ZBet);
    m.PDat = KopfBausteine::Datum(z.PDat);
    m.IDat = KopfBausteine::Datum(z.IDat);
    m.Skonto = z.SKo > 0;
    m.Storniert = z.storniert();
    return m;
}

// Uses the same 1 or 0 for the discount as Nehmen, so the amount shown while editing agrees with
// the state taken over.
QString OffenText(const ZahlungenMaske& m, double rBet) {
    return Betrag(zk::OffenerBetrag(rBet, KopfBausteine::Zahl(m.ZBet), m.Skonto ? 1.0 : 0.0));
}

// Starting from `alt` carries over RBet and the other flag bits, for which the window has no
// editable box.
RechnungsZahlung Nehmen(const ZahlungenMaske& m, const RechnungsZahlung& alt, bool stornoFest) {
    RechnungsZahlung z = alt;
    z.ZBet = KopfBausteine::Zahl(m.ZBet);
    z.PDat = KopfBausteine::Tag(m.PDat);
    z.IDat = KopfBausteine::Tag(m.IDat);
    z.SKo = m.Skonto ? 1.0 : 0.0;
    z.setStorniert(m.Storniert || (stornoFest && alt.storniert()));
    return z;
}

}  // namespace ZahlungenLogik
