#include "searchtables/core/SuchTabNeu3Logik.h"

#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedFile.h"
#include "searchtables/core/SuchTabArten.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace SuchTabNeu3LogikDetail {

// 1 (or the number text) with leading zeros to `laenge` digits.
QString MitNullen(qlonglong zahl, int laenge) { return QString::number(zahl).rightJustified(laenge, u'0'); }

}  // namespace SuchTabNeu3LogikDetail

QString SuchTabNeu3Logik::ArtCaption() const {
    return Art.isEmpty() ? QString() : SuchTabArten::Caption(Art.at(0), true);
}

QString SuchTabNeu3Logik::NummerMaske() const {
    return QStringLiteral("AFPVL").contains(Art.left(1)) && !Art.isEmpty() ? QStringLiteral("Z")
                                                                           : QStringLiteral("M");
}

QString SuchTabNeu3Logik::Vorschlag() const {
    namespace D = SuchTabNeu3LogikDetail;
    if (!NewNr.isEmpty()) {
        bool zahl = false;
        const qlonglong wert = NewNr.trimmed().toLongLong(&zahl);
        return zahl && wert >= 0 ? D::MitNullen(wert, LngNr) : NewNr;
    }
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(Art, pPSTKan, pPSTInd, von, bis);
    GLTyp::PSTSatz letzter;
    if (bis < 2 || !SuchTabDatei::Lesen(pPSTKan, bis, letzter)) return D::MitNullen(1, LngNr);
    return zk::Sequence(letzter.Nr);
}

bool SuchTabNeu3Logik::EintragAnlegen(QString& nummer, const QString& bez, const QString& datum) {
    Ok = false;
    nummer = nummer.trimmed();
    if (nummer.isEmpty()) return false;
    nummer.remove(u' ');
    QString schluessel = Art + nummer;
    qint32 letzter = pPSTInd, satz = 0;
    bool eingefuegt = false;
    if (!zk::ShowMessages(BIBModul01::DB_InsertKey(pSuchTabDatei, schluessel, SuchTabDatei::kSchluesselArt,
                                                   pPSTKan, letzter, satz, eingefuegt)) ||
        !eingefuegt)
        return false;
    pPSTInd = letzter;
    GLTyp::PSTSatz e;
    if (!SuchTabDatei::Lesen(pPSTKan, satz, e)) return false;
    e.Bez = bez.left(40).leftJustified(40, u' ');
    if (MitDatum()) SuchTabDatei::DatumSetzen(e, datum);
    if (Art == u"A") e.Flags = QByteArray(1, '\0');
    if (!SuchTabDatei::Schreiben(pPSTKan, satz, e)) return false;
    Ok = true;
    NewNr = nummer;
    return true;
}
