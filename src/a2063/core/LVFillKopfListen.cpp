// The AKZ list and the VAT line of a filled phase's header.
#include "a2063/core/LVFillKopfListen.h"

#include <QFileInfo>

#include "base/records/SearchTableRecords.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabDatei.h"
#include "searchtables/core/SuchTabListe.h"

namespace zk::a2063 {

// Fills two parts of a header: the AKZ list from group "C" of the search table, and the rate of
// the first VAT line. For the list it opens the ".PST", finds the record range of the group and
// walks it, preferring number and name from an entry's additional fields over those of the record.
// A missing ".PST" counts as success, one that cannot be opened as failure. The old list is
// cleared only once a range has been found.
bool AKZListeFuellen(const QString& projekt, qint16 ketteKanal, qint32& ketteHoechster, AbfComHeader& kopf) {
    QString pst = projekt + QStringLiteral(".PST");
    if (!QFileInfo(pst).isFile()) return true;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pst, 102, kanal, letzter, offen) || kanal < 1) return false;
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(QStringLiteral("C"), kanal, letzter, von, bis);
    bool ok = true;
    if (von >= 1 && bis >= 1) {
        kopf.AKZListe.Clear();
        BTCZusFelderCls felder;
        qint16 kette = ketteKanal;
        GLTyp::PSTSatz e;
        for (qint32 r = von; r <= bis; ++r) {
            if (!SuchTabDatei::Lesen(kanal, r, e)) {
                // Leaves the loop instead of the function, so that the channel is still closed
                // below.
                ok = false;
                break;
            }
            if (e.Art != QLatin1String("C")) continue;
            const QString code = e.Nr.trimmed();
            if (code.isEmpty()) continue;
            auto eintrag = std::make_shared<AbfComAZ>();
            qint32 ptr = e.ZusFelderBlock;
            // The additional fields need both a block pointer and an open chain; the key is the
            // record's number padded to the fixed key width.
            const bool mitFeldern =
                ptr > 0 && kette > 0 &&
                felder.ReadBTCZuatzFelder(ptr, e.Nr.leftJustified(SuchTabDatei::kZusatzSchluessel), kette,
                                          ketteHoechster);
            const QString nummer = mitFeldern ? felder.A2063_Nummer().trimmed() : QString();
            const QString name = mitFeldern ? felder.A2063_Bezeichnung().trimmed() : QString();
            // Number and name fall back separately: an entry with an additional number but a blank
            // additional name gets that number together with the record's own name.
            eintrag->Code = nummer.isEmpty() ? code : nummer;
            eintrag->Bezeichnung = name.isEmpty() ? e.Bez.trimmed() : name;
            kopf.AKZListe.Add(eintrag);
        }
    }
    BIBModul01::DB_Close(kanal, offen);
    return ok;
}

void UStZeileSetzen(AbfComHeader& kopf, double satz) {
    auto zeile = kopf.UStListe.GetItem(0);
    // When a line is already there only its rate is overwritten, and the rest of it stays.
    if (!zeile) zeile = kopf.UStListe.Add();
    zeile->Satz = satz;
}

}  // namespace zk::a2063
