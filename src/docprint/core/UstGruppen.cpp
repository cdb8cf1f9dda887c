/*
 * Reads the VAT groups of the current project's price list and lays them out in a table indexed by
 * group number. ReadZMPListe takes the start of the group chain from the head of the `.ZMP` file
 * and reads the chain from the `.ZMF` file. If a step fails, the list comes back empty, and
 * UstGruppenAnlegen then fills only entry 0, the document's own rate.
 */
#include "docprint/core/UstGruppen.h"

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PaarDateiOeffnen.h"
#include "pricelist/core/PreislisteDatei.h"

namespace UstGruppenDetail {

constexpr int kZeilen = 99;

// A price-list file open for the reading, closed at the end.
struct Datei {
    Datei(const QString& pfad, qint16 modus) {
        QString p = pfad;
        // Through the pair's open: a replacement of the list is waited for or finished.
        if (!zk::pricelist::PaarDateiOeffnen(p, modus, kanal, letzter, warOffen)) kanal = 0;
    }
    ~Datei() {
        if (kanal > 0) BIBModul01::DB_Close(kanal, warOffen);
    }
    // Not copyable, since a second owner would close the same channel again.
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;
};

}  // namespace UstGruppenDetail

namespace zk::docprint {

std::vector<UstTabellenZeile> ReadZMPListe() {
    namespace D = UstGruppenDetail;
    std::vector<UstTabellenZeile> liste;
    const QString preisliste = zk::currentProject().gPreisliste;
    if (zk::QPTrim(preisliste).isEmpty()) return liste;
    D::Datei zmp(preisliste + QStringLiteral(".ZMP"), 102);
    if (zmp.kanal <= 0) return liste;
    GLTyp::PLKopf kopf;
    if (!zk::pricelist::KopfLesen(zmp.kanal, kopf) || kopf.PtrUstGr <= 1) return liste;
    D::Datei zmf(preisliste + QStringLiteral(".ZMF"), 202);
    if (zmf.kanal <= 0) return liste;
    QStringList zeilen(D::kZeilen + 1);
    // Rows and blocks count from 1, so the start of the chain goes into entry 1.
    QList<qint32> bloecke(D::kZeilen + 2, 0);
    bloecke[1] = kopf.PtrUstGr;
    qint16 anzahl = 0;
    if (!zk::ShowMessages(BIBModul01::DB_Folgedaten(
            BIBModul01::FolgedatenModus::Lesen, QString(), zk::pricelist::kGruppenZeile, QStringLiteral("u"),
            QString(), zmf.kanal, zmf.letzter, zeilen, bloecke, anzahl)))
        return liste;
    for (int i = 1; i <= std::min<int>(anzahl, D::kZeilen); ++i) {
        const GLTyp::PLGruppe g = GLTyp::PLGruppe::fromBytes(zk::ToAnsi(zeilen.at(i)));
        // The number later serves as a table index without another check, so one outside 1 to 99
        // has to be dropped here.
        if (g.Nr < 1 || g.Nr > D::kZeilen) {
            BIBModul01::Trace1(QStringLiteral("Zk4DruckenCls"),
                               QStringLiteral("ReadZMPListe: Umsatzsteuergruppe {1} übergangen"), g.Nr, 2);
            continue;
        }
        liste.push_back({g.Nr, zk::QPRTrim(g.Bez), g.Proz});
    }
    return liste;
}

UstGruppenTabelle UstGruppenAnlegen(const std::vector<UstTabellenZeile>& liste, double mwst) {
    UstGruppenTabelle tabelle;
    tabelle[0].name = QStringLiteral("Standard");
    tabelle[0].prozent = mwst;
    // If a number occurs twice, the later row wins; numbers not in the list keep the table's
    // initial values.
    for (const UstTabellenZeile& z : liste) {
        tabelle[std::size_t(z.nr)].name = z.name;
        tabelle[std::size_t(z.nr)].prozent = z.prozent;
    }
    return tabelle;
}

}  // namespace zk::docprint
