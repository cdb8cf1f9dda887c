// The lookups of the billing phase's sheet reader.
#include "a2063/core/AbrechnungSuche.h"

#include <QFile>

#include "base/storage/BoqLookup.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

bool LZSuche::laden(const QString& pstPfad) {
    nummern_.clear();
    if (!QFile::exists(pstPfad)) return true;
    QString pfad = pstPfad;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfad, 102, kanal, letzter, offen)) return false;
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(QStringLiteral("L"), kanal, letzter, von, bis);
    bool ok = true;
    for (qint32 r = von; r > 0 && r <= bis; ++r) {
        GLTyp::PSTSatz e;
        if (!SuchTabDatei::Lesen(kanal, r, e)) {
            ok = false;
            break;
        }
        bool zahl = false;
        const qint32 n = e.Nr.trimmed().toInt(&zahl);
        if (zahl && !nummern_.contains(n)) nummern_.insert(n, e.Nr.trimmed());
    }
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

qint32 PositionsSuche::satz(const QString& posNr) {
    const auto it = saetze_.constFind(posNr);
    if (it != saetze_.constEnd()) return *it;
    QString nr = posNr;
    qint32 letzter = 0;
    const qint32 s = BIBModul01::PLV_PositionSuchen(nr, projekt_, -1, letzter);
    saetze_.insert(posNr, s);
    return s;
}

bool PositionGewaehlt(const GLTyp::LVPosSatz& satz, const QString& posNr, const AbrechnungsAuswahl& a) {
    switch (a.PosUmfang) {
        case 0: {
            const QString nr = posNr.leftJustified(14, QLatin1Char(' '), true);
            return nr >= a.VonPos && nr <= a.BisPos;
        }
        case 1: return satz.Feld353 == a.Mark.trimmed();
        case 3: return satz.Feld354 == a.ZANr;
        default: return true;
    }
}

}  // namespace zk::a2063
