/*
 * Holds one price list open between oeffnen and schliessen so that its currency code is read and
 * written over the same channel. A channel above 0 marks the open state, and the destructor closes
 * a list still open without writing.
 */
#include "pricelist/core/Zk4PrLiWaehLogik.h"

#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"

Zk4PrLiWaehLogik::~Zk4PrLiWaehLogik() {
    if (kanal_ > 0) BIBModul01::DB_Close(kanal_, warOffen_);
}

bool Zk4PrLiWaehLogik::oeffnen(const QString& prefix) {
    // A list already held stays open and the new prefix is ignored.
    if (kanal_ > 0 || prefix.isEmpty()) return kanal_ > 0;
    QString pfad = prefix + QStringLiteral(".ZMP");
    qint32 last = 0;
    modZk4_01::PreislisteOeffnen(pfad, 103, kanal_, last, warOffen_);
    return kanal_ > 0;
}

QString Zk4PrLiWaehLogik::waehrung() const { return modZk4_01::PreislistenWaehrung(kanal_); }

bool Zk4PrLiWaehLogik::schliessen(const QString& code) {
    namespace P = zk::pricelist;
    if (kanal_ < 1) return false;
    if (!Gueltig(code)) {
        BIBModul01::DB_Close(kanal_, warOffen_);
        return false;
    }
    // The header field has a fixed width: "CH" is padded to "CH " and "EURO" is cut to "EUR".
    const QString feld =
        code.left(P::kKopfWaehrung.laenge).leftJustified(P::kKopfWaehrung.laenge, QLatin1Char(' '));
    const bool ok = BIBModul01::DB_WriteByte(kanal_, 1, P::kZmpSatzLaenge, P::kKopfWaehrung.pos,
                                             P::kKopfWaehrung.laenge, feld);
    BIBModul01::DB_Close(kanal_, warOffen_);
    return ok;
}
