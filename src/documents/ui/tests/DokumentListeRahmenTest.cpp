// The frame of the document lists over a small list of its own: the files
// closed however the list goes, the layout saved only from the active list,
// the project followed at activation, the refresh of a row or of the list,
// the toolbar's moves, the header sort, the keys and the blank walk.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/ui/DokumentListeRahmen.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "testsupport/Fixture.h"
#include "ui/core/DialogRegistry.h"

namespace DokumentListeRahmenTestDetail {

// A list of quotes with two columns, number and title; it records the
// commands its keys and edit items run.
class ProbeListe : public DokumentListeRahmen {
public:
    ProbeListe() : DokumentListeRahmen(Einrichtung()) {
        setObjectName(QStringLiteral("ProbeListe"));
        namespace L = zk::liste;
        BefehleSetzen({
            {.id = L::kAnlegen,
             .ort = L::Bearbeiten("a"),
             .text = QStringLiteral("&anlegen"),
             .tasten = {L::Taste(Qt::ALT | Qt::Key_Insert)},
             .tun = [this] { befehle.push_back(L::kAnlegen); }},
            {.id = L::kKopieren,
             .ort = L::Bearbeiten("a"),
             .text = QStringLiteral("&kopieren"),
             .tasten = {L::KuerzelImmer(Qt::Key_F4)},
             .tasteZeigen = true,
             .tun = [this] { befehle.push_back(L::kKopieren); }},
            {.id = L::kPositionen,
             .ort = L::Bearbeiten("b"),
             .text = QStringLiteral("An&bot"),
             .tasten = {L::Kuerzel(Qt::Key_F9), L::JedeUmschaltung(Qt::Key_Return)},
             .tasteZeigen = true,
             .tun = [this] { befehle.push_back(L::kPositionen); }},
            {.id = L::kLuecken,
             .tasten = {L::Taste(Qt::CTRL | Qt::Key_L)},
             .tun = [this] { befehle.push_back(L::kLuecken); }},
            {.id = L::kSchlucken, .tasten = {L::Taste(Qt::CTRL | Qt::Key_F9)}},
        });
        // Create ends a running blank walk, by whichever way it comes.
        std::vector<zk::BefehlsZeile> zeilen = befehlsTabelle().zeilen();
        L::Voranstellen(zeilen, {L::kAnlegen}, [this] { LueckenBeenden(); });
        BefehleSetzen(std::move(zeilen));
        BearbeitenMenueAufbauen(punkte);
        TabellenMenueAufbauen();
        std::vector<zk::grid::ToolbarZeile> t(1);
        const char* keys[] = {"ID_HOME", "ID_PGUP", "ID_PGDN", "ID_END", "ID_X"};
        for (int i = 0; i < 5; ++i)
            t.push_back(zk::grid::ToolbarZeileVon(i + 1, QString::fromLatin1(keys[i]), QString(), 0, 9,
                                                  QString(), 0));
        ToolbarAufbauen(t);
        resize(500, 300);
        geoeffnet = Form_Load();
    }
    static Einrichtung Einrichtung() {
        DokumentListeRahmen::Einrichtung e;
        e.art = modZk4_01::DokumentArt::Anbot;
        e.titel = QStringLiteral("Probe");
        e.spalten = {{QStringLiteral("Nr."), 10}, {QStringLiteral("Titel"), 20, SpaltenArt::Text, true}};
        e.mehrzahl = QStringLiteral("Anbote");
        e.luecken = Zk4LueckenSerachCls::Art::Anbot;
        return e;
    }
    void ZeileAnzeigen(qint32 satzNr, int row) override {
        QByteArray b(GLTyp::AnbotKopf::kSize, '\0');
        (void)zk::storage::GetRecord(KopfKanal(), satzNr, b);
        const GLTyp::AnbotKopf k = GLTyp::AnbotKopf::fromBytes(b);
        SS().setText(1, row, k.Nr.trimmed());
        SS().setText(2, row, k.Tit.trimmed());
        ++gefuellt;
        gezeigt.push_back(row);
    }
    std::optional<ZeilenBereich> ZeilenJetzt() override { return nurZeilen; }
    bool NeuesDokument(const zk::KopfFuellen&) override { return false; }
    void ToolbarKlick(const QString& key) override { andere << key; }
    // The key events the grid itself got.
    bool eventFilter(QObject* watched, QEvent* e) override {
        const bool genommen = DokumentListeRahmen::eventFilter(watched, e);
        if (watched == SSFeld && e->type() == QEvent::KeyPress && !genommen)
            gitter.push_back(static_cast<QKeyEvent*>(e)->keyCombination());
        return genommen;
    }

    bool geoeffnet = false;
    int gefuellt = 0;
    std::vector<int> gezeigt;                // the rows ZeileAnzeigen was asked for
    std::optional<ZeilenBereich> nurZeilen;  // what ZeilenJetzt answers
    QAction* punkte[4] = {};
    std::vector<zk::BefehlsId> befehle;
    std::vector<QKeyCombination> gitter;
    QStringList andere;
};

// A list set up from the kind's description whose toolbar keys run from its key table.
class TabellenListe : public DokumentListeRahmen {
public:
    TabellenListe()
        : DokumentListeRahmen(EinrichtungVon(modZk4_01::DokumentArt::Auftrag, QStringLiteral("Tabelle"),
                                             QStringLiteral("QM_Zk_Auftrag"), kSpalten)) {
        ToolbarAufbauen(std::vector<DokumentListeRegeln::Symbol>{{1, "ID_A", 9, "A"}, {2, "ID_B", 9, "B"}});
        BefehleSetzen(
            {{.id = zk::liste::kAnlegen, .knopf = "ID_A", .tun = [this] { klicks << "A"; }},
             {.id = zk::liste::kKopieren, .knopf = "ID_B", .tun = [this] { klicks << "B"; }}});
        geoeffnet = Form_Load();
    }
    static constexpr std::array<DokumentListeRegeln::Spalte, 2> kSpalten{
        {{"Nr.", 10, false, false, false}, {" SaNr", 5, false, true, false}}};
    void ZeileAnzeigen(qint32, int) override {}
    bool NeuesDokument(const zk::KopfFuellen&) override { return false; }

    bool geoeffnet = false;
    QStringList klicks;
};

class DokumentListeRahmenTest : public zk::test::Fixture {
protected:
    // Quotes "0001" .. into `projekt`, titled "<prefix> <n>".
    void anbote(const QString& projekt, int anzahl, const QString& titel) {
        for (int i = 1; i <= anzahl; ++i)
            einfuegen(projekt, QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                      titel + QStringLiteral(" %1").arg(i));
    }
    void einfuegen(const QString& projekt, QString nr, const QString& titel) {
        QString datei = projekt + QStringLiteral(".Z5A"), folge = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0, fk = 0;
        qint32 letzter = 0, fi = 0, satz = 0;
        bool offen = false, fOffen = false, done = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, fk, fi, fOffen));
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, nr, 100, kanal, letzter, satz, done) && done);
        GLTyp::AnbotKopf k;
        k.Nr = nr;
        k.Tit = titel;
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        BIBModul01::DB_Close(fk, fOffen);
        BIBModul01::DB_Close(kanal, offen);
    }
    // Writes `nr` and `titel` over record `satz` of `projekt`.Z5A.
    void ueberschreiben(const QString& projekt, qint32 satz, const QString& nr, const QString& titel) {
        QString datei = projekt + QStringLiteral(".Z5A");
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool offen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        GLTyp::AnbotKopf k;
        k.Nr = nr;
        k.Tit = titel;
        EXPECT_TRUE(zk::storage::PutRecord(kanal, satz, k.toBytes()).ok());
        BIBModul01::DB_Close(kanal, offen);
    }
    static void aktivieren(QWidget& w) {
        QEvent e(QEvent::WindowActivate);
        QApplication::sendEvent(&w, &e);
    }
    QStringList spalte(ProbeListe& l, int c) {
        QStringList out;
        for (int r = 1; r <= l.SS().maxRows(); ++r) out << l.SS().text(c, r);
        return out;
    }
    bool kanalOffen(qint16 k) { return k > 0 && channels().isOpen(k); }

    QString a = path(QStringLiteral("A"));
    QString b = path(QStringLiteral("B"));
};

TEST_F(DokumentListeRahmenTest, LoadsEveryRowWithTheLastOneActiveAndMarked) {
    anbote(a, 3, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    ASSERT_TRUE(l.geoeffnet);
    EXPECT_EQ(spalte(l, 1), (QStringList{"0001", "0002", "0003"}));
    EXPECT_EQ(l.SS().activeRow(), 3);
    EXPECT_EQ(l.SS().markedRows(), std::vector<int>{3});
    EXPECT_EQ(l.SortFolge(), 2);
    EXPECT_EQ(l.SS().text(1, 0), QStringLiteral("Nr."));
    EXPECT_NE(Zk4LueckenSerachCls::Aktuell(), nullptr) << "the list made the walk object";
}

// A list that fills its rows as they come into view names the rows a load
// shows now: only they are asked for, cut to the rows there are; without a
// name every row is.
TEST_F(DokumentListeRahmenTest, ALoadShowsOnlyTheRowsTheListNames) {
    anbote(a, 6, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    ASSERT_TRUE(l.geoeffnet);
    EXPECT_EQ(l.gezeigt, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const std::vector<std::pair<DokumentListeRahmen::ZeilenBereich, std::vector<int>>> faelle{
        {{2, 4}, {2, 3, 4}},
        {{5, 40}, {5, 6}},
        {{0, 1}, {1}},
        {{7, 9}, {}},
    };
    for (const auto& [bereich, zeilen] : faelle) {
        l.nurZeilen = bereich;
        l.gezeigt.clear();
        l.ListeLaden();
        EXPECT_EQ(l.gezeigt, zeilen) << bereich.erste << ".." << bereich.letzte;
        EXPECT_EQ(l.SS().maxRows(), 6) << "the rows are counted all the same";
    }
}

// A list closed while another window is active closes its files all the
// same (they would keep the project from being deleted or packed); only the
// active list saves its layout.
TEST_F(DokumentListeRahmenTest, ClosingClosesTheFilesAlwaysAndSavesTheLayoutOnlyWhenActive) {
    anbote(a, 2, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    QMdiArea flaeche;
    flaeche.resize(800, 600);
    flaeche.show();
    const auto oeffnen = [&] {
        auto* l = new ProbeListe;
        l->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* r = flaeche.addSubWindow(l);
        r->show();
        return l;
    };
    QMdiSubWindow* anderes = flaeche.addSubWindow(new QWidget);
    anderes->show();

    ProbeListe* erste = oeffnen();
    const qint16 kopf = erste->KopfKanal(), folge = erste->FolgeKanal();
    erste->SS().setColWidth(2, 31);
    flaeche.setActiveSubWindow(anderes);
    ASSERT_FALSE(erste->istAktiv());
    erste->close();
    EXPECT_FALSE(kanalOffen(kopf));
    EXPECT_FALSE(kanalOffen(folge));

    ProbeListe* zweite = oeffnen();
    EXPECT_EQ(zweite->SS().colWidth(2), 20) << "the inactive list saved no layout";
    zweite->SS().setColWidth(2, 27);
    flaeche.setActiveSubWindow(flaeche.subWindowList().last());
    ASSERT_TRUE(zweite->istAktiv());
    zweite->close();
    QCoreApplication::processEvents();

    ProbeListe* dritte = oeffnen();
    EXPECT_EQ(dritte->SS().colWidth(2), 27) << "the active list saved its layout";
    EXPECT_TRUE(kanalOffen(dritte->KopfKanal()));
    delete dritte->parentWidget();
    EXPECT_EQ(Zk4LueckenSerachCls::Aktuell(), nullptr) << "the walk object goes with the list";
}

// At activation a list whose project is no longer the current one closes
// its files, opens the current project's and loads again.
TEST_F(DokumentListeRahmenTest, ActivationFollowsAnotherCurrentProject) {
    anbote(a, 2, QStringLiteral("Alt"));
    anbote(b, 3, QStringLiteral("Neu"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    const qint16 alt = l.KopfKanal();
    aktivieren(l);
    EXPECT_EQ(spalte(l, 2), (QStringList{"Alt 1", "Alt 2"})) << "same project: nothing reloaded";

    zk::currentProject().gProjekt = b;
    l.setListeAktualisieren(true);
    aktivieren(l);
    EXPECT_EQ(l.logik().projekt(), b);
    EXPECT_EQ(spalte(l, 2), (QStringList{"Neu 1", "Neu 2", "Neu 3"}));
    EXPECT_EQ(l.KopfLetzter(), 8);
    EXPECT_EQ(l.SS().activeRow(), 1);
    EXPECT_FALSE(l.logik().listeAktualisieren());
    QString datei;
    BIBModul01::DB_KanalInfo(l.KopfKanal(), &datei);
    EXPECT_EQ(datei.trimmed(), b + QStringLiteral(".Z5A"));
    EXPECT_TRUE(alt == l.KopfKanal() || !kanalOffen(alt));
}

// With the refresh mark: the active row alone when the file kept its count,
// the whole list after another desk's insert, and the whole list when the
// row's document is no longer found.
TEST_F(DokumentListeRahmenTest, RefreshOnActivation) {
    anbote(a, 3, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    l.ZeileAktivieren(2);

    ueberschreiben(a, 7, QStringLiteral("0002"), QStringLiteral("Geändert"));
    ueberschreiben(a, 8, QStringLiteral("0003"), QStringLiteral("Auch geändert"));
    aktivieren(l);
    EXPECT_EQ(l.SS().text(2, 2), QStringLiteral("Bau 2")) << "no mark, no refresh";

    l.setListeAktualisieren(true);
    aktivieren(l);
    EXPECT_EQ(spalte(l, 2), (QStringList{"Bau 1", "Geändert", "Bau 3"})) << "the active row alone";

    einfuegen(a, QStringLiteral("0000"), QStringLiteral("Von nebenan"));
    l.setListeAktualisieren(true);
    aktivieren(l);
    EXPECT_EQ(spalte(l, 1), (QStringList{"0000", "0001", "0002", "0003"}));
    EXPECT_EQ(spalte(l, 2).last(), QStringLiteral("Auch geändert"));

    l.ZeileAktivieren(2);  // "0001" at record 7
    ueberschreiben(a, 7, QStringLiteral("0001A"), QStringLiteral("Umbenannt"));
    ui().expectMessage(QStringLiteral("Angebot ´0001´ nicht gefunden !"));
    l.setListeAktualisieren(true);
    aktivieren(l);
    EXPECT_EQ(l.SS().text(1, 2), QStringLiteral("0001A")) << "the list was loaded again";
}

// A list in the main window's area refreshes when its frame becomes the
// active child window again, as after its header window closed (the main
// window itself stays the active window meanwhile).
TEST_F(DokumentListeRahmenTest, RefreshWhenItsChildWindowIsActivatedAgain) {
    anbote(a, 2, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    QMdiArea flaeche;
    flaeche.resize(800, 600);
    flaeche.show();
    flaeche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&flaeche));
    auto* l = new ProbeListe;
    QMdiSubWindow* rahmen = flaeche.addSubWindow(l);
    rahmen->show();
    QMdiSubWindow* anderes = flaeche.addSubWindow(new QWidget);
    anderes->show();
    flaeche.setActiveSubWindow(anderes);
    QCoreApplication::processEvents();

    ueberschreiben(a, 7, QStringLiteral("0002"), QStringLiteral("Geändert"));
    l->ZeileAktivieren(2);
    l->setListeAktualisieren(true);
    flaeche.setActiveSubWindow(rahmen);
    QCoreApplication::processEvents();
    EXPECT_EQ(l->SS().text(2, 2), QStringLiteral("Geändert"));
    EXPECT_FALSE(l->logik().listeAktualisieren());
}

// The moving buttons move the active row directly; other buttons reach the list.
TEST_F(DokumentListeRahmenTest, ToolbarMovesTheGrid) {
    anbote(a, 40, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    l.show();
    QCoreApplication::processEvents();
    emit l.ToBa1->itemClicked(QStringLiteral("ID_HOME"));
    EXPECT_EQ(l.SS().activeRow(), 1);
    emit l.ToBa1->itemClicked(QStringLiteral("ID_PGDN"));
    const int seite = l.SS().activeRow();
    EXPECT_GT(seite, 1);
    emit l.ToBa1->itemClicked(QStringLiteral("ID_PGUP"));
    EXPECT_EQ(l.SS().activeRow(), 1);
    emit l.ToBa1->itemClicked(QStringLiteral("ID_END"));
    EXPECT_EQ(l.SS().activeRow(), 40);
    EXPECT_TRUE(l.SS().rowFullyVisible(40));
    emit l.ToBa1->itemClicked(QStringLiteral("ID_PGDN"));
    EXPECT_EQ(l.SS().activeRow(), 40);
    emit l.ToBa1->itemClicked(QStringLiteral("ID_X"));
    EXPECT_EQ(l.andere, QStringList{"ID_X"});
}

// A header click sorts by its column, descending first, then alternating.
TEST_F(DokumentListeRahmenTest, HeaderClicksAlternate) {
    anbote(a, 3, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    emit l.SSFeld->headerClicked(1);
    EXPECT_EQ(spalte(l, 1), (QStringList{"0003", "0002", "0001"}));
    emit l.SSFeld->headerClicked(2);
    EXPECT_EQ(spalte(l, 2), (QStringList{"Bau 1", "Bau 2", "Bau 3"}));
    EXPECT_EQ(l.SS().markedCount(), 1);
}

// A key of the grid runs the row of the command table that names it: its
// keys with the shift state compared whole (Ctrl+Alt+Insert is no
// Alt+Insert) or under any shift state, its edit item's shortcut while the
// item is enabled; a swallowed key runs nothing, any other key goes on to
// the grid. The entry points by key combination and by edit item find the same rows.
TEST_F(DokumentListeRahmenTest, KeysRunTheRowsOfTheCommandTable) {
    anbote(a, 2, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    l.show();
    l.SSFeld->setFocus();
    namespace L = zk::liste;
    using B = std::vector<zk::BefehlsId>;
    QTest::keyClick(l.SSFeld, Qt::Key_F4);
    QTest::keyClick(l.SSFeld, Qt::Key_F9);
    QTest::keyClick(l.SSFeld, Qt::Key_Insert, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(l.SSFeld, Qt::Key_Insert, Qt::AltModifier);
    QTest::keyClick(l.SSFeld, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(l.SSFeld, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(l.befehle, (B{L::kKopieren, L::kPositionen, L::kAnlegen, L::kPositionen}));
    l.punkte[3]->setEnabled(false);
    l.punkte[1]->setEnabled(false);
    QTest::keyClick(l.SSFeld, Qt::Key_F9);
    QTest::keyClick(l.SSFeld, Qt::Key_F4);
    EXPECT_EQ(l.befehle.back(), L::kKopieren) << "F4 runs whatever its item's state, F9 not";
    EXPECT_EQ(l.befehle.size(), 5u);
    std::erase_if(l.gitter, [](QKeyCombination k) {
        return k.key() == Qt::Key_Shift || k.key() == Qt::Key_Control || k.key() == Qt::Key_Alt;
    });
    EXPECT_EQ(l.gitter, (std::vector<QKeyCombination>{Qt::CTRL | Qt::ALT | Qt::Key_Insert,
                                                      QKeyCombination(Qt::Key_F9)}));
    l.befehle.clear();
    EXPECT_TRUE(l.TasteAusfuehren(Qt::ALT | Qt::Key_Insert));
    EXPECT_FALSE(l.TasteAusfuehren(Qt::Key_A)) << "left to the grid";
    l.menBA_Click(3);
    l.menBA_Click(2);  // a separator
    EXPECT_TRUE(l.BefehlAusfuehren(L::kKopieren));
    EXPECT_FALSE(l.BefehlAusfuehren(L::kDrucken));
    EXPECT_EQ(l.befehle, (B{L::kAnlegen, L::kPositionen, L::kKopieren}));
    EXPECT_TRUE(l.punkte[2]->isSeparator());
    EXPECT_EQ(l.punkte[3]->objectName(), QStringLiteral("menBA_3"));
}

// In a list of the blank walk every key but L ends a running walk (a
// modifier key too, as it comes as a key of its own); Ctrl+L runs its row.
// A row that ends the walk ends it by its edit item too; another row not.
TEST_F(DokumentListeRahmenTest, EveryKeyButLEndsTheBlankWalk) {
    anbote(a, 2, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    ProbeListe l;
    l.show();
    l.SSFeld->setFocus();
    Zk4LueckenSerachCls* walk = Zk4LueckenSerachCls::Aktuell();
    ASSERT_NE(walk, nullptr);
    walk->StartSearch();
    QTest::keyClick(l.SSFeld, Qt::Key_L);
    EXPECT_TRUE(walk->aktiv());
    QTest::keyClick(l.SSFeld, Qt::Key_Down);
    EXPECT_FALSE(walk->aktiv());
    walk->StartSearch();
    QTest::keyClick(l.SSFeld, Qt::Key_F4);
    EXPECT_FALSE(walk->aktiv());
    walk->StartSearch();
    QTest::keyClick(l.SSFeld, Qt::Key_Shift);
    EXPECT_FALSE(walk->aktiv());
    QTest::keyClick(l.SSFeld, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(l.befehle.back(), zk::liste::kLuecken);
    walk->StartSearch();
    l.menBA_Click(3);
    EXPECT_TRUE(walk->aktiv());
    l.menBA_Click(0);
    EXPECT_FALSE(walk->aktiv());
}

// The table menu's sums window waits for its window; the item is enabled once it is registered.
TEST_F(DokumentListeRahmenTest, SumsItemWaitsForItsWindow) {
    anbote(a, 1, QStringLiteral("Bau"));
    zk::currentProject().gProjekt = a;
    zk::DialogRegistryScope dialoge;
    {
        ProbeListe l;
        EXPECT_FALSE(l.menTabellePunkte[5]->isEnabled());
    }
    dialoge->add(QStringLiteral("Zk4StatistikFrm"), [] { return std::make_unique<QObject>(); });
    ProbeListe l;
    ASSERT_TRUE(l.menTabellePunkte[5]->isEnabled());
    ui().expectWindow(QStringLiteral("Zk4StatistikFrm"), [&](QObject& o) {
        EXPECT_EQ(o.property("pAktion").toInt(), 1);
        EXPECT_EQ(o.property("pSS").value<QObject*>(), &l.SS());
        return 1;
    });
    l.menTabelle_Click(5);
    EXPECT_EQ(l.SS().markedRows(), std::vector<int>{1});
}

// The kind's description names the window and the word of the marked-rows
// sum; a toolbar key runs the row of the command table that names it,
// another key nothing.
TEST_F(DokumentListeRahmenTest, TheKindsDescriptionAndTheToolbarKeys) {
    zk::currentProject().gProjekt = a;
    TabellenListe l;
    ASSERT_TRUE(l.geoeffnet);
    EXPECT_EQ(l.objectName(), QStringLiteral("Zk4AuftragsListeFrm"));
    EXPECT_EQ(l.windowTitle(), QStringLiteral("Tabelle"));
    EXPECT_EQ(DokumentListeRahmen::EinrichtungVon(modZk4_01::DokumentArt::Auftrag, {}, {}).mehrzahl,
              QStringLiteral("Aufträge"));
    EXPECT_TRUE(l.SS().colHidden(2)) << "the record-number column";
    emit l.ToBa1->itemClicked(QStringLiteral("ID_B"));
    emit l.ToBa1->itemClicked(QStringLiteral("ID_C"));
    emit l.ToBa1->itemClicked(QStringLiteral("ID_A"));
    EXPECT_EQ(l.klicks, (QStringList{"B", "A"}));
}

}  // namespace DokumentListeRahmenTestDetail
