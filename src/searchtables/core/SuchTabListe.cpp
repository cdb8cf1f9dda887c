#include "searchtables/core/SuchTabListe.h"

#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/core/TextUtil.h"
#include "base/records/SearchTableRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "searchtables/core/BTCZusFelderCls.h"
#include "searchtables/core/SuchTabArten.h"
#include "searchtables/core/SuchTabDatei.h"

namespace SuchTabListeDetail {

constexpr int kTextListe = 15285;

// The caption of the list: text 15285, a blank and the kind's caption.
QString Caption(QChar art) { return zk::Txt(kTextListe) + u' ' + SuchTabArten::Caption(art); }

}  // namespace SuchTabListeDetail

namespace BIBModul01 {

void SuchTabBereich(const QString& art, qint16 kanal, qint32 letzterSatz, qint32& von, qint32& bis) {
    von = 0;
    bis = 0;
    if (art.isEmpty() || kanal < 1) return;
    const QChar buchstabe = art.at(0);
    QString schluessel = art.left(1);
    qint32 letzter = letzterSatz;
    bool gefunden = false;
    qint32 satz = 0;
    // The seek gives the group's first record, or where it would stand.
    if (!DB_Seek(schluessel, letzter, SuchTabDatei::kSchluesselArt, kanal, satz, gefunden, true)) return;
    if (satz > letzterSatz || satz < 2) return;
    GLTyp::PSTSatz e;
    if (!SuchTabDatei::Lesen(kanal, satz, e) || e.Art.at(0) != buchstabe) return;
    von = satz;
    bis = satz;
    for (qint32 n = satz + 1; n <= letzterSatz; ++n) {
        if (!SuchTabDatei::Lesen(kanal, n, e) || e.Art.at(0) != buchstabe) break;
        bis = n;
    }
}

void SuchTabListeFuellen(const QString& art, qint16& ok, QString& nr, QString& bez, const QString& basis,
                         const SuchTabBetrachter& zeigen) {
    const QChar buchstabe = art.isEmpty() ? QChar(u' ') : art.at(0);
    const SuchTabListe::Liste liste = SuchTabListe::Lesen(basis, buchstabe, zk::currentProject().gLVModus);
    if (liste.zeilen.isEmpty() || !zeigen) return;
    const zk::grid::WerteFeld werte = SuchTabListe::Werte(liste);
    qint32 gewaehlt = 0;
    qint16 bestaetigt = 0;
    zeigen(liste.aktion, liste.caption, werte, gewaehlt, bestaetigt);
    if (bestaetigt != -1 || gewaehlt < 1 || gewaehlt > liste.zeilen.size()) return;
    ok = -1;
    nr = liste.zeilen.at(gewaehlt - 1).nr;
    bez = liste.zeilen.at(gewaehlt - 1).bez;
}

}  // namespace BIBModul01

namespace SuchTabListe {

Liste Lesen(const QString& basis, QChar art, int lvModus) {
    Liste liste;
    liste.caption = SuchTabListeDetail::Caption(art);
    const bool modus2 = lvModus == 2 && (art == u'C' || art == u'L');
    if (modus2) liste.aktion = art == u'C' ? 36 : 35;
    SuchTabDatei::Pfade pfade = SuchTabDatei::PfadeVon(basis);
    // A base without search tables has no entries (and keeps having no file).
    if (!QFileInfo::exists(pfade.pst)) return liste;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    if (!BIBModul01::DB_Open(pfade.pst, 102, kanal, letzter, offen)) return liste;
    SuchTabDatei::Zusatzdatei plt;
    if (art == u'C') plt.Oeffnen(pfade.plt);
    BTCZusFelderCls felder;
    qint32 von = 0, bis = 0;
    BIBModul01::SuchTabBereich(QString(art), kanal, letzter, von, bis);
    for (qint32 n = von; von > 0 && n <= bis; ++n) {
        GLTyp::PSTSatz e;
        if (!SuchTabDatei::Lesen(kanal, n, e) || e.Art.at(0) != art) continue;
        Eintrag z{e.Nr, e.Bez, QString()};
        if (modus2 && art == u'C' && plt.kanal > 0) {
            qint32 zeiger = e.ZusFelderBlock;
            if (felder.ReadBTCZuatzFelder(zeiger, BIBModul01::PadRight(e.Nr, 14), plt.kanal, plt.letzter))
                z.dritte = felder.A2063_Nummer();
        } else if (modus2 && art == u'L') {
            z.dritte = SuchTabDatei::DatumText(e);
        }
        liste.zeilen << z;
    }
    plt.Schliessen();
    BIBModul01::DB_Close(kanal, offen);
    return liste;
}

zk::grid::WerteFeld Werte(const Liste& liste) {
    zk::grid::WerteFeld werte;
    const bool dritte = liste.aktion != 2;
    for (const Eintrag& e : liste.zeilen) {
        std::vector<QVariant> zeile{QString(), e.nr, e.bez};
        if (dritte) zeile.push_back(e.dritte);
        werte.zeilen.push_back(std::move(zeile));
    }
    return werte;
}

}  // namespace SuchTabListe
