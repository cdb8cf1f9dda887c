// The index and the price shares of the price import.
#include "a2063/core/LBPreise.h"

#include "base/core/QuickPak.h"

namespace zk::a2063 {

// Cuts off the leading group digits so that bills with and without them compare alike:
// "0112345678" (10) loses four and "12345678" (8) loses two, both giving "345678". The odd lengths
// 7, 9 and 11 keep one more character at the end.
QString LBKurzNr(const QString& posNr) {
    const QString nr = posNr.trimmed();
    const QString feld = posNr.leftJustified(14, u' ', true);
    switch (nr.size()) {
        case 10:
        case 11: return feld.mid(4).trimmed();
        case 8:
        case 9: return feld.mid(2).trimmed();
        case 6:
        case 7: return nr;
        default: return {};
    }
}

QString LBKennzeichen(const QByteArray& flags) {
    const bool b23 = zk::GetBit(flags, 23);
    // Exactly one bit set falls through both tests and gives the empty mark of a standard
    // position.
    const bool b22 = zk::GetBit(flags, 22);
    if (!b23 && !b22) return QStringLiteral("Z");
    if (b23 && b22) return QStringLiteral("+");
    return {};
}

bool IstLBGliederung(const QString& kenn) {
    return kenn == u"--" || kenn == u"HG" || kenn == u"LG" || kenn == u"UG" || kenn == u"GP";
}

// Call once for each record and in ascending record order, since the list kept for a number simply
// grows in call order. The caller keeps `aktuell` up to date while it walks the records.
void LVPreisIndex::aufnehmen(qint32 nr, const GLTyp::LVPosSatz& satz, const LBIdentitaet& aktuell) {
    LVIndexSatz e;
    e.Kennzeichen = LBKennzeichen(satz.Feld100);
    e.LBKennung = aktuell.kennung;
    e.LBVersion = aktuell.version;
    e.KurzNr = LBKurzNr(satz.PosNr);
    saetze_.insert(nr, e);
    // A record without a number of its service description matches no
    // position (not even one whose number is empty).
    if (!e.KurzNr.isEmpty()) nachKurzNr_[e.KurzNr].append(nr);
}

// The pointer leads into the hash, so it holds only until the next aufnehmen; null means the
// record was not entered.
const LVIndexSatz* LVPreisIndex::satz(qint32 nr) const {
    const auto it = saetze_.constFind(nr);
    return it == saetze_.constEnd() ? nullptr : &it.value();
}

QList<qint32> LVPreisIndex::treffer(const QString& kurzNr, const LBIdentitaet& lb) const {
    QList<qint32> nrn;
    if (kurzNr.isEmpty()) return nrn;
    // Each number listed here also has its entry in saetze_, because aufnehmen inserts that first.
    // Both text and version must match, as different service descriptions can use the same number.
    for (const qint32 nr : nachKurzNr_.value(kurzNr)) {
        const LVIndexSatz& e = saetze_[nr];
        if (e.LBKennung == lb.kennung && e.LBVersion == lb.version) nrn.append(nr);
    }
    return nrn;
}

void LBPreiseSetzen(GLTyp::LVPosSatz& satz, const AbfComPositionPreis& preis, bool aufgegliedert,
                    qint16 anzahlAnteile, qint16 ep1, qint16 ep2) {
    // All four shares start at 0 and are all written back below, so no old price survives in the
    // record.
    double anteile[4] = {0, 0, 0, 0};
    if (!aufgegliedert) {
        anteile[0] = preis.Einheitspreis;
    } else if (anzahlAnteile == 1) {
        anteile[0] = preis.Anteil1 + preis.Anteil2;
    } else {
        // The range test also guards the array index; a price whose share number lies outside 1 to
        // 4 is not stored. With ep1 = 1, ep2 = 3 and prices 10 and 5 the shares become 10, 0, 5,
        // 0.
        if (IstPreisanteil(ep1)) anteile[ep1 - 1] = preis.Anteil1;
        if (IstPreisanteil(ep2)) anteile[ep2 - 1] = preis.Anteil2;
    }
    satz.Anteil1 = anteile[0];
    satz.Anteil2 = anteile[1];
    satz.Anteil3 = anteile[2];
    satz.Anteil4 = anteile[3];
}

}  // namespace zk::a2063
