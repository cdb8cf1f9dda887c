// The frame of a document print run, on the display list: which rows print,
// what each document starts with, where the finished document goes, the
// blank-error list after the run, and runs that print nothing.
#include <gtest/gtest.h>

#include <QDir>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DruckAuswahlListe.h"
#include "printengine/core/PrintEngine.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4DruckenClsTestDetail {

namespace A = modZk4_01::DokumentArt;
using zk::docprint::Zk4DruckenCls;
using zk::test::KoerperAufzeichnung;
using zk::test::TestDokument;

class DruckLauf : public zk::test::Fixture {
protected:
    DruckLauf() {
        zk::currentProject().gProjekt = projekt;
        zk::folderSettings().glTmpPf = folder();
    }
    // `art`'s documents 0001..0004 in the project and the list; `koerper` prints them.
    void anlegen(qint16 art, std::vector<TestDokument> dokumente = {{"0001"}, {"0002"}, {"0003"}, {"0004"}}) {
        zk::test::DokumenteAnlegen(projekt, art, dokumente);
        QStringList nummern;
        for (const TestDokument& d : dokumente) nummern << d.nr;
        zk::test::ListeFuellen(liste, nummern);
        for (qint16 k : {A::Anbot, A::Rechnung, A::Bestellung, A::Lieferschein, A::Auftrag})
            druck.setKoerper(k, koerper);
    }
    void markieren(std::initializer_list<int> zeilen) {
        for (int z : zeilen) liste.setMarked(z, true);
    }
    void ablageEin() {
        zk::currentProject().gDokuSysAktiv = true;
        zk::currentProject().gDokuSysZielordner = ziel;
        QDir().mkpath(ziel);
    }
    QStringList abgelegt(const QString& match) const {
        return QDir(ziel + QLatin1Char('/') + match).entryList(QDir::Files, QDir::Name);
    }

    QString projekt = path(QStringLiteral("BAU"));
    QString ziel = path(QStringLiteral("Kundendokumente"));
    zk::grid::GridModel liste;
    std::shared_ptr<KoerperAufzeichnung> koerper = std::make_shared<KoerperAufzeichnung>(2);
    zk::print::PrintOutputSlot::Scope<zk::test::AusgabeAufzeichnung> ausgabe;
    Zk4DruckenCls druck;
};

// Marked rows print in row order, hidden and unmarked ones not; each
// document begins on a page of its own, counts its pages from 1 and knows
// the page that ended the one before.
TEST_F(DruckLauf, MarkedVisibleRowsPrintIntoOneDocumentEachOnItsOwnPages) {
    anlegen(A::Anbot);
    markieren({1, 2, 4});
    liste.setRowHidden(2, true);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);

    ASSERT_EQ(koerper->aufrufe.size(), 2u);
    const zk::test::KoerperAufruf& erster = koerper->aufrufe[0];
    const zk::test::KoerperAufruf& zweiter = koerper->aufrufe[1];
    EXPECT_EQ(erster.nr, "0001");
    EXPECT_EQ(zweiter.nr, "0004");
    EXPECT_EQ(zweiter.index, 1u);  // row 4, the second row the run took
    EXPECT_EQ(erster.seite, 1);
    EXPECT_EQ(zweiter.seite, 3);
    EXPECT_EQ(erster.pageCounter, 1);
    EXPECT_EQ(zweiter.pageCounter, 1);
    EXPECT_FALSE(erster.firstPagePending);  // the first page took it
    EXPECT_FALSE(zweiter.firstPagePending);
    EXPECT_EQ(erster.legendeWert6.toInt(), 0);
    EXPECT_EQ(zweiter.legendeWert6.toInt(), 2);
    EXPECT_EQ(druck.PageCounter, 2);
    EXPECT_EQ(druck.Dokumente(), 2);

    const zk::print::PrintDocument& doc = druck.PP()->Document();
    EXPECT_EQ(doc.title, QStringLiteral("Anbote"));
    EXPECT_EQ(doc.pages.size(), 4u);
    EXPECT_FALSE(druck.PP()->IsDocumentOpen());
    EXPECT_TRUE(ausgabe->gezeigt.empty());  // kept: neither shown nor printed
    EXPECT_TRUE(ausgabe->gedruckt.empty());
}

// The columns at each document's start: the left column at 0 only without
// article numbers and without the setting ZkLiRa; the amount column of
// quotes and orders 3 short of the body's width, of invoices at it.
TEST_F(DruckLauf, ColumnsFollowTheArticleNumberOptionTheSettingAndTheKind) {
    struct Fall {
        qint16 art;
        bool artikelNummern;
        int zkLiRa;
        double spalte1, spalte4;
    };
    const Fall faelle[] = {
        {A::Anbot, true, 0, 300, 1697},      {A::Anbot, false, 0, 0, 1697},
        {A::Anbot, false, 1, 300, 1697},     {A::Auftrag, false, 0, 0, 1697},
        {A::Rechnung, true, 0, 300, 1700},   {A::Lieferschein, false, 0, 0, 0},
        {A::Lieferschein, false, 1, 300, 0}, {A::Bestellung, true, 0, 300, 0},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        const QString nr = QStringLiteral("F%1").arg(++n);
        zk::test::DokumenteAnlegen(projekt, f.art, {{nr, "KUNDE1", 16800, f.artikelNummern}});
        zk::test::ListeFuellen(liste, {nr});
        liste.setMarked(1, true);
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkLiRa"), f.zkLiRa);
        auto k = std::make_shared<KoerperAufzeichnung>();
        druck.setKoerper(f.art, k);
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), f.art, true, false, false);
        ASSERT_EQ(k->aufrufe.size(), 1u);
        EXPECT_EQ(k->aufrufe[0].spalte1, f.spalte1);
        EXPECT_EQ(k->aufrufe[0].spalte4, f.spalte4);
        EXPECT_EQ(druck.PP()->Document().pages.size(), 1u);
    }
}

// Where the finished document goes, as the caller chose.
TEST_F(DruckLauf, TheDocumentGoesToTheViewerThePrinterOrIsKept) {
    anlegen(A::Rechnung);
    markieren({2});
    struct Fall {
        bool vorschau, sichtbar;
        int gezeigt, gedruckt;
    };
    for (const Fall& f : {Fall{true, true, 1, 0}, Fall{false, true, 0, 1}, Fall{true, false, 0, 0}}) {
        ausgabe->gezeigt.clear();
        ausgabe->gedruckt.clear();
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Rechnung, f.vorschau, f.sichtbar, false);
        EXPECT_EQ(int(ausgabe->gezeigt.size()), f.gezeigt);
        EXPECT_EQ(int(ausgabe->gedruckt.size()), f.gedruckt);
        EXPECT_EQ(druck.PP()->OutputMode(), f.sichtbar ? (f.vorschau ? -1 : 0) : 3);
    }
}

// A number missing from the header file: the kind's message, the row is
// skipped, and a run in which nothing printed starts no document.
TEST_F(DruckLauf, AMissingNumberIsReportedPerKindAndSkipped) {
    struct Fall {
        qint16 art;
        const char* meldung;
    };
    const Fall faelle[] = {{A::Anbot, "Angebot ´0099´ nicht gefunden !"},
                           {A::Rechnung, "Rechnung ´0099´ nicht gefunden !"},
                           {A::Bestellung, "Bestellung ´0099´ nicht gefunden !"},
                           {A::Lieferschein, "Lieferschein ´0099´ nicht gefunden !"},
                           {A::Auftrag, "Auftrag ´0099´ nicht gefunden !"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        zk::test::DokumenteAnlegen(projekt, f.art, {{QStringLiteral("K%1").arg(f.art)}});
        zk::test::ListeFuellen(liste, {QStringLiteral("0099")});
        liste.setMarked(1, true);
        auto k = std::make_shared<KoerperAufzeichnung>();
        druck.setKoerper(f.art, k);
        ui().expectMessage(QString::fromUtf8(f.meldung));
        druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), f.art, true, true, false);
        EXPECT_TRUE(k->aufrufe.empty());
        EXPECT_EQ(druck.Dokumente(), 0);
        EXPECT_TRUE(druck.PP()->Document().pages.empty());
        EXPECT_TRUE(ausgabe->gezeigt.empty());
    }
}

// One engine object over several runs (filing all marked documents): a run
// whose row is not found files nothing, least of all the previous run's
// document under its number.
TEST_F(DruckLauf, ARunThatPrintsNothingFilesNothing) {
    ablageEin();
    anlegen(A::Anbot);
    zk::test::ListeFuellen(liste, {"0002", "0099"});
    liste.setMarked(1, true);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);
    ASSERT_EQ(abgelegt("KUNDE1").size(), 1);
    liste.setMarked(1, false);
    liste.setMarked(2, true);
    ui().expectMessage(QStringLiteral("´0099´ nicht gefunden"));
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);
    EXPECT_EQ(abgelegt("KUNDE1").size(), 1);
    EXPECT_EQ(koerper->aufrufe.size(), 1u);
}

// No marked row: the files are opened and closed (the fixture checks no
// channel is left open), nothing starts, nothing is filed or shown.
TEST_F(DruckLauf, NoMarkedRowPrintsAndFilesNothing) {
    ablageEin();
    anlegen(A::Auftrag);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Auftrag, true, true, false);
    EXPECT_TRUE(koerper->aufrufe.empty());
    EXPECT_TRUE(druck.PP()->Document().pages.empty());
    EXPECT_TRUE(ausgabe->gezeigt.empty());
    EXPECT_TRUE(QDir(ziel).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// Another kind number prints nothing.
TEST_F(DruckLauf, AnotherKindPrintsNothing) {
    anlegen(A::Anbot);
    markieren({1});
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Termin, true, true, false);
    EXPECT_TRUE(koerper->aufrufe.empty());
    EXPECT_TRUE(druck.PP()->Document().pages.empty());
}

// The blanks met in a run are listed after the last document, in the order
// met, in the blank-error window; the next run starts with an empty list.
TEST_F(DruckLauf, BlanksAreListedAfterTheRun) {
    class Fenster : public QObject, public zk::docprint::LueckenFehlerAnzeige {
    public:
        void SetLueckenErrorRow(const QString& n, const QString& a, const QString& b, qint32 z) override {
            zeilen << QStringLiteral("%1|%2|%3|%4").arg(n, a, b).arg(z);
        }
        QStringList zeilen;
    };
    zk::DialogRegistryScope registry;
    registry->add(QStringLiteral("Zk4LueckenFehlerFrm"), [] { return std::make_unique<Fenster>(); });
    anlegen(A::Anbot);
    markieren({1, 3});
    koerper->zusatz = [](Zk4DruckenCls& d) {
        d.Luecke.artikelNr = QStringLiteral("ART-") + d.Luecke.nummer;
        d.Luecke.bezeichnung = QStringLiteral("Fliesen <$> cm");
        d.Luecke.zeile = 7;
        d.LueckeGefunden();
    };
    QStringList gezeigt;
    ui().expectWindow(QStringLiteral("Zk4LueckenFehlerFrm"), [&](QObject& w) {
        gezeigt = dynamic_cast<Fenster&>(w).zeilen;
        return 1;
    });
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);
    EXPECT_EQ(gezeigt, (QStringList{"0001|ART-0001|Fliesen <$> cm|7", "0003|ART-0003|Fliesen <$> cm|7"}));
    EXPECT_TRUE(druck.Lueckenfehler().empty());

    koerper->zusatz = {};
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false,
                        false);  // no window expected
}

// Filing after the run: one PDF in the customer's folder under the filing
// name; several documents in one print document are refused with a message.
TEST_F(DruckLauf, TheDocumentOfAOneDocumentRunIsFiledAsPdf) {
    ablageEin();
    anlegen(A::Anbot, {{"0001", "MEIER", 16800}, {"0002", "HUBER", 16801}});
    markieren({2});
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);
    const QStringList dateien = abgelegt("HUBER");
    ASSERT_EQ(dateien.size(), 1);
    EXPECT_TRUE(dateien.at(0).contains(QStringLiteral("_0002_")));
    EXPECT_TRUE(dateien.at(0).endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(zk::test::ReadFile(ziel + QStringLiteral("/HUBER/") + dateien.at(0)).startsWith("%PDF"));
    // The working file went with its private folder.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("zk4-ablage-*")}, QDir::Dirs).isEmpty());

    markieren({1});
    ui().expectMessage(QStringLiteral("Bei einem Mehrfachausdruck"));
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, false, false);
    EXPECT_TRUE(abgelegt("MEIER").isEmpty());
    EXPECT_EQ(abgelegt("HUBER").size(), 1);
}

// An invoice with a second address is filed under both, and in a serial
// print printed once, from the chosen paper bin.
TEST_F(DruckLauf, ASecondAddressIsFiledTooAndTheSerialPrintPrintsOnce) {
    ablageEin();
    anlegen(A::Rechnung, {{"R001", "MEIER", 16800, true, "BAUHERR"}});
    markieren({1});
    druck.WartungRechnungenDrucken(true);
    druck.PaperBin(2);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Rechnung, true, true, false);
    EXPECT_EQ(abgelegt("MEIER").size(), 1);
    EXPECT_EQ(abgelegt("BAUHERR").size(), 1);
    EXPECT_EQ(ausgabe->gezeigt.size(), 1u);
    EXPECT_EQ(ausgabe->schaechte, std::vector<int>{2});
}

// Without the link nothing is filed and nothing printed by the filing step;
// a blank address code files nothing either.
TEST_F(DruckLauf, WithoutTheLinkOrWithoutAnAddressNothingIsFiled) {
    anlegen(A::Anbot, {{"0001", "MEIER"}, {"0002", ""}});
    markieren({1});
    druck.WartungRechnungenDrucken(true);
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, true, false);
    EXPECT_TRUE(ausgabe->gedruckt.empty());
    EXPECT_FALSE(QDir(ziel).exists());

    ablageEin();
    liste.setMarked(1, false);
    markieren({2});
    druck.Zk4DruckStart(modZk4_01::MarkierteDokumente(liste), A::Anbot, true, true, false);
    EXPECT_TRUE(QDir(ziel).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(ausgabe->gedruckt.empty());
}

TEST_F(DruckLauf, SavingAndQuittingBeforeAnyRunDoNothing) {
    Zk4DruckenCls neu;
    EXPECT_FALSE(neu.PPSaveDocumentAsPDF(path(QStringLiteral("x.pdf"))));
    neu.PPQuit();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.pdf"))));
    EXPECT_EQ(neu.PP(), nullptr);
}

}  // namespace Zk4DruckenClsTestDetail
