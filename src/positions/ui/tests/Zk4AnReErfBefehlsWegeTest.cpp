// Every command of the position editor by each way that reaches it: its
// key in the input box (or in the grid while rows are marked), its menu
// item and its toolbar button. Each way runs on a freshly opened editor,
// and what the command did is looked at: a way that runs another command,
// or none, fails its case.
#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "base/core/TextCatalogue.h"
#include "formulas/core/FormelZustand.h"
#include "formulas/ui/FormelnAnmelden.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "positions/ui/Zk4AnReErfBefehle.h"
#include "positions/ui/Zk4AnReErfFensterNamen.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "positions/ui/tests/EditorWege.h"
#include "positions/ui/tests/NebenfensterAttrappen.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "shell/hooks/ShellCommands.h"

namespace Zk4AnReErfBefehlsWegeTestDetail {

namespace S = PositionenSpalten;
namespace Z = ZeilenEditorBefehle;
namespace B = Zk4AnReErfBefehle;
using PositionenTest::Position;

using EditorWege::Box;
using EditorWege::Gitter;
using EditorWege::Id;
using EditorWege::Knopf;
using EditorWege::Punkt;
using EditorWege::Weg;

class BefehlsWege : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, because the following lines register windows and
        // formulas in the shell and registry it provides.
        EditorFensterTest::SetUp();
        FormelnAnmelden(shell_);
        preislisteAnlegen({PlTest::Artikel(QStringLiteral("1010"), QStringLiteral("ROHR"), 10, 5)}, {});
        zk::currentProject().gProjWaehrung = QStringLiteral("EUR");
        // A bare QObject is enough for these three: the cases only wait for a window of that name
        // and never use its members.
        for (const QString& name : {QStringLiteral("Tq4RTFTextFrm"), QStringLiteral("frmTBSuche"),
                                    Zk4AnReErfFensterNamen::kBasisanbot})
            registry_->add(name, [] { return std::make_unique<QObject>(); });
        // Registering the dialog is also what makes printing available: with no print dialog
        // registered, the editor leaves ID_PRN disabled, and the print case could not click it.
        registry_->add(Zk4AnReErfFensterNamen::kDrucken,
                       [] { return std::make_unique<PositionenTest::DruckDialog>(); });
        registry_->add(QStringLiteral("ADRBearbeitenFrm"),
                       [] { return std::make_unique<PositionenTest::AdressFenster>(); });
        PositionenTest::AdressFenster::geoeffnet = 0;
        // DruckDialog::exec() runs this callback, so a print command counts only when it really
        // gets as far as showing the dialog.
        PositionenTest::DruckDialog::beimZeigen = [this] { ++gedruckt_; };
        zk::ShellCommands::current().add(QStringLiteral("Call02Bas.TextbausteineOeffnen"),
                                         [this](int) { ++textbausteine_; });
    }
    void TearDown() override {
        // The callback is static but captures this fixture. It has to be emptied before the
        // fixture is destroyed, or a dialog shown in a later test would call into a dead object.
        PositionenTest::DruckDialog::beimZeigen = nullptr;
        // The clipboard belongs to the current project, not to the editor, so rows copied or cut
        // here would still be there for the next test.
        zk::currentProject().gPosZwischenablage.clear();
        EditorFensterTest::TearDown();
    }

    // Opens a fresh document of kind `aktion`: rows 1 to 3 articles 1010
    // ROHR, 1020 MUFFE, 1030 BOGEN, row 4 a text row.
    Zk4AnReErfFrm* frisch(qint16 aktion) {
        QList<GLTyp::PosSatz> zeilen;
        const char* nr[3] = {"1010", "1020", "1030"};
        const char* bez[3] = {"ROHR", "MUFFE", "BOGEN"};
        for (int i = 0; i < 3; ++i) {
            // Quantities 1, 2 and 3 at price 10 keep the rows distinguishable by amount as well as
            // by number: row 2 comes to 20, row 3 to 30.
            GLTyp::PosSatz p = Position({}, QString::fromLatin1(nr[i]), i + 1, 10);
            p.ArtBez = QString::fromLatin1(bez[i]);
            zeilen << p;
        }
        zeilen << Position(QStringLiteral("T"), QStringLiteral("X1"));
        // The counter runs on through all ways of a test (W-1, W-2, ...), so a check that looks up
        // a saved document by its number cannot hit the document of an earlier way.
        nummer_ = QStringLiteral("W-%1").arg(++laeufe_);
        satz_ = dokument(aktion, nummer_, zeilen);
        Zk4AnReErfFrm* frm = oeffnen(aktion, satz_);
        // A failed opening is passed on as null; the tests calling this directly assert on it
        // before they touch the window.
        if (!frm) return nullptr;
        frm->show();
        frm->activateWindow();
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function returning
        // void. The wait matters since Qt gives focus and shortcuts to the active window only.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm));
        frm->editor().editor().setFocus();
        return frm;
    }

    static void gehen(Zk4AnReErfFrm& frm, int col, int row) { EditorWege::Gehen(frm, col, row); }
    // `text` typed into column `col` of row 1 and taken by Enter.
    static void tippen(Zk4AnReErfFrm& frm, int col, const QString& text) {
        gehen(frm, col, 1);
        zk::grid::GridCellEditor& box = frm.editor().editor();
        // Selecting everything first makes the typed text replace the cell's content; otherwise
        // RINNE could be added to ROHR instead of taking its place.
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
    }
    // F6 on row `row`: the grid marks rows.
    static void markieren(Zk4AnReErfFrm& frm, int row) {
        gehen(frm, S::ArtNr, row);
        QTest::keyClick(&frm.editor().editor(), Qt::Key_F6);
        // A hidden input box is how these tests recognise row marking. The assertion leaves only
        // this helper: a caller carries on after it, with the failure recorded.
        ASSERT_FALSE(frm.editor().editor().isVisible()) << "rows are marked";
    }

    // Trimmed, so that padding does not matter and an empty row compares equal to "".
    static QString artNr(Zk4AnReErfFrm& frm, int row) { return frm.model().text(S::ArtNr, row).trimmed(); }

    // One command together with the ways that must all have the same effect. `vorher` brings the
    // freshly opened editor into the state the command needs, then the way runs, then `pruefen`
    // looks at the result. The lists below fill the members by position, so their order must not
    // change.
    struct Fall {
        const char* befehl;
        // The document kind handed to frisch(): 1 for nearly all cases, 2 for the search in the
        // base quote.
        qint16 aktion;
        std::vector<Weg> wege;
        std::function<void(Zk4AnReErfFrm&)> vorher;
        std::function<void(Zk4AnReErfFrm&)> pruefen;
    };
    // Each way on a fresh document of the case's kind, nothing counted yet.
    void laufen(const std::vector<Fall>& faelle) {
        EditorWege::Laufen(
            faelle, ui(),
            [this](const Fall& f) {
                // Reset before every way, not once per case: print has two ways, and without this
                // the second would find a count of 2 where the check expects 1.
                gedruckt_ = textbausteine_ = PositionenTest::AdressFenster::geoeffnet = 0;
                return frisch(f.aktion);
            },
            [](Zk4AnReErfFrm& frm) { schliessen(frm); });
    }

    // The cases: the edit menu's commands, the searches, the toolbar's own.
    std::vector<Fall> bearbeitenFaelle();
    std::vector<Fall> suchFaelle();
    std::vector<Fall> knopfFaelle();

    FreieFormel::FormelZustandScope formeln_;
    PositionenTest::GrueneKnopfbilder bilder_;
    // Carries the check mark's state from a case's preparation to its check, both of which run on
    // the same editor.
    bool vorher_ = false;
    int gedruckt_ = 0;
    int textbausteine_ = 0;
    int laeufe_ = 0;
    // Number and record of the document opened last; the save case needs both to find the
    // positions in the file.
    QString nummer_;
    qint32 satz_ = 0;
};

using F = BefehlsWege;
using Frm = Zk4AnReErfFrm;

// The closures capture this fixture, so a list must not outlive it. Building a list opens no
// editor and sets no expectation; that happens when a preparation runs.
std::vector<BefehlsWege::Fall> BefehlsWege::bearbeitenFaelle() {
    const auto imKasten = EditorWege::ImKasten;
    // The row is captured by value, because the returned closure is called long after this
    // function has ended.
    const auto zeilen = [](int row) { return [row](Frm& f) { F::markieren(f, row); }; };
    const auto fenster = [this](int col, QString name) {
        return EditorWege::FensterAbgebrochen(ui(), col, name);
    };
    // For cases whose preparation already announces the window or message to come: meeting that
    // announcement is the test, and the rows need no further look.
    const auto nichts = [](Frm&) {};
    return {
        {"cut the marked rows",
         1,
         {Gitter(Qt::CTRL | Qt::Key_X), Punkt("menBearbeiten0"), Knopf("ID_CUT"), Id(Z::kBlockAusschneiden)},
         zeilen(2),
         [this](Frm& f) {
             // With 1020 gone from row 2, the row below moves up, so 1030 now stands there.
             EXPECT_EQ(artNr(f, 2), "1030") << "row 2 cut";
             ASSERT_EQ(zk::currentProject().gPosZwischenablage.zeilen.size(), 1);
             // Index 1 within a clipboard row is the article number; the row cut was 1020.
             EXPECT_EQ(zk::currentProject().gPosZwischenablage.zeilen.at(0).at(1).trimmed(), "1020");
         }},
        {"copy the marked rows",
         1,
         {Gitter(Qt::CTRL | Qt::Key_C), Gitter(Qt::Key_Return), Gitter(Qt::CTRL | Qt::Key_Insert),
          Punkt("menBearbeiten1"), Knopf("ID_COPY"), Id(Z::kBlockKopieren)},
         zeilen(2),
         [this](Frm& f) {
             // Sets copying apart from cutting: the clipboard holds the same row in both cases,
             // but here 1020 must still be in place.
             EXPECT_EQ(artNr(f, 2), "1020") << "nothing cut";
             ASSERT_EQ(zk::currentProject().gPosZwischenablage.zeilen.size(), 1);
             EXPECT_EQ(zk::currentProject().gPosZwischenablage.zeilen.at(0).at(1).trimmed(), "1020");
             EXPECT_TRUE(f.editor().editor().isVisible()) << "back to cell editing";
         }},
        {"back from the marked rows",
         1,
         {Gitter(Qt::Key_Escape), Id(Z::kZurueck)},
         zeilen(2),
         [](Frm& f) {
             EXPECT_TRUE(f.editor().editor().isVisible()) << "back to cell editing";
             // Leaving by Escape must not copy on the way out, although Return in the same state
             // does.
             EXPECT_TRUE(zk::currentProject().gPosZwischenablage.isEmpty());
             EXPECT_EQ(artNr(f, 2), "1020");
         }},
        {"paste the clipboard's rows",
         1,
         {Box(Qt::Key_F7), Punkt("menBearbeiten2"), Knopf("ID_PASTE"), Id(Z::kBlockEinfuegen)},
         [](Frm& f) {
             F::markieren(f, 1);
             // Sent to the grid and not to the input box, which is hidden while rows are marked.
             QTest::keyClick(f.SS, Qt::Key_C, Qt::ControlModifier);
             // The document has four rows, so row 5 is the first free one; pasting there moves
             // none of the existing rows.
             F::gehen(f, S::ArtNr, 5);
         },
         [this](Frm& f) {
             EXPECT_EQ(artNr(f, 5), "1010") << "row 1 pasted below the positions";
             EXPECT_EQ(artNr(f, 1), "1010");
         }},
        {"insert a row",
         1,
         {Box(Qt::ALT | Qt::Key_Insert), Punkt("menBearbeiten4"), Knopf("ID_INSERT"), Id(Z::kZeileEinfuegen)},
         imKasten(S::ArtNr, 2),
         [this](Frm& f) {
             // The new row goes in before the active one: row 2 becomes empty and 1020 moves from
             // row 2 to row 3.
             EXPECT_EQ(artNr(f, 2), "");
             EXPECT_EQ(artNr(f, 3), "1020");
         }},
        {"delete the row",
         1,
         {Box(Qt::ALT | Qt::Key_Delete), Punkt("menBearbeiten5"), Knopf("ID_DEL"), Id(Z::kZeileLoeschen)},
         imKasten(S::ArtNr, 2),
         [this](Frm& f) {
             // Row 1 is checked too, to show that the deletion took the active row and only the
             // rows after it moved up.
             EXPECT_EQ(artNr(f, 2), "1030");
             EXPECT_EQ(artNr(f, 1), "1010");
         }},
        {"copy the field above",
         1,
         {Box(Qt::Key_F4), Punkt("menBearbeiten7"), Id(Z::kFeldDarueber)},
         imKasten(S::ArtBez, 2),
         [](Frm& f) { EXPECT_EQ(f.model().text(S::ArtBez, 2).trimmed(), "ROHR"); }},
        {"F9 on the description: its long text",
         1,
         {Box(Qt::Key_F9), Punkt("menBearbeiten9"), Knopf("ID_TXT"), Id(Z::kBerechnen), Id(Z::kLangtext)},
         fenster(S::ArtBez, QStringLiteral("Tq4RTFTextFrm")),
         nichts},
        {"F9 on the quantity: its calculation",
         1,
         {Box(Qt::Key_F9), Punkt("menBearbeiten9"), Knopf("ID_MG"), Id(Z::kMenge)},
         fenster(S::Menge, QStringLiteral("Tq4BermGlVarsFrm")),
         nichts},
        {"F9 on the price: its calculation sheet",
         1,
         {Box(Qt::Key_F9), Punkt("menBearbeiten9"), Knopf("ID_PR"), Id(B::kPreis)},
         fenster(S::Preis, QStringLiteral("Tq4BerFrm")),
         nichts},
        {"the purchase-price columns",
         1,
         {Punkt("menBearbeiten11"), Id(B::kEkSpalten)},
         [this](Frm& f) {
             // The command is a toggle, so the state found is remembered instead of assuming the
             // columns start hidden or shown.
             vorher_ = f.menBearbeiten[11]->isChecked();
             // Check mark and column width must agree beforehand, or the comparison after the
             // switch would prove nothing. A width above zero counts as shown.
             ASSERT_EQ(f.model().colWidthTwips(S::EKPreis) > 0, vorher_);
         },
         [this](Frm& f) {
             EXPECT_NE(f.menBearbeiten[11]->isChecked(), vorher_) << "switched";
             EXPECT_NE(f.model().colWidthTwips(S::EKPreis) > 0, vorher_);
         }},
        {"the list choice",
         1,
         {Punkt("menBearbeiten13"), Id(Z::kListenauswahl)},
         [this](Frm&) {
             // With no current price list the command answers with a catalogue message, which is
             // enough to show that this way reached it.
             zk::currentProject().gPreisliste.clear();
             ui().expectMessage(zk::Txt(28303));
         },
         nichts},
        {"the global variables",
         1,
         {Punkt("menBearbeiten15"), Id(B::kGlobaleVariablen)},
         [this](Frm&) { ui().expectWindow(QStringLiteral("GlobVarsDefFrm"), [](QObject&) { return 0; }); },
         nichts},
        {"save in between",
         1,
         {Punkt("menBearbeiten17"), Id(Z::kZwischendurchSpeichern)},
         [](Frm& f) { f.model().setText(S::ArtNr, 5, QStringLiteral("1050")); },
         [this](Frm&) {
             // Four rows from frisch() plus the 1050 added in row 5 make five records. They are
             // read from the file while the editor is still open, so closing it cannot have saved
             // them.
             EXPECT_EQ(kette(QStringLiteral("A"), nummer_, kopfZahl(1, satz_, "PtrPos"), 139).size(), 5);
         }},
    };
}

std::vector<BefehlsWege::Fall> BefehlsWege::suchFaelle() {
    const auto nichts = [](Frm&) {};
    // Starts from the article searches shared through EditorWege, run on kind 1, and appends the
    // searches particular to this editor.
    std::vector<Fall> faelle =
        EditorWege::AlsFaelle<Fall>(EditorWege::ArtikelSuchen(ui(), S::ArtNr), qint16(1));
    faelle.insert(
        faelle.end(),
        {
            {"the text-module search",
             1,
             {Box(Qt::SHIFT | Qt::Key_F2), Box(Qt::Key_F2), Punkt("menSuchen2"), Id(Z::kTextbausteinSuchen)},
             [this](Frm& f) {
                 // Row 4 is the text row. The row type decides what F2 searches for: on an article
                 // row it is the article search.
                 F::gehen(f, S::ArtNr, 4);
                 ui().expectWindow(QStringLiteral("frmTBSuche"), [](QObject&) { return 0; });
             },
             nichts},
            {"the search in the base quote",
             2,
             {Box(Qt::SHIFT | Qt::Key_F2), Punkt("menSuchen3"), Id(B::kBasisanbot)},
             [this](Frm& f) {
                 // Shift+F2 again, but in a document of kind 2 and on the free row 5, where it
                 // must lead to the base quote and not to the text modules.
                 F::gehen(f, S::ArtNr, 5);
                 ui().expectWindow(Zk4AnReErfFensterNamen::kBasisanbot, [](QObject&) { return 0; });
             },
             nichts},
            {"prices searched and replaced",
             1,
             {Punkt("menSuchen5"), Id(B::kPreiseErsetzen)},
             [this](Frm& f) {
                 // Row 5 lies below the four positions, so the command refuses with this message
                 // and no price changes; the refusal shows that it ran.
                 F::gehen(f, S::ArtNr, 5);
                 ui().expectMessage(QStringLiteral("Sie befinden sich auf keiner Positionszeile!"));
             },
             nichts},
            {"prices from a price list",
             1,
             {Punkt("menSuchen6"), Id(B::kPreiseAusListe)},
             [this](Frm& f) {
                 F::gehen(f, S::ArtNr, 1);
                 // The file question is answered without a file, so the command ends there and no
                 // price list has to exist on disk.
                 ui().expectFile(std::nullopt);
             },
             nichts},
        });
    return faelle;
}

std::vector<BefehlsWege::Fall> BefehlsWege::knopfFaelle() {
    std::vector<Fall> faelle =
        EditorWege::AlsFaelle<Fall>(EditorWege::Bewegungen(S::Typ, S::ArtNr, S::ArtBez), qint16(1));
    faelle.insert(
        faelle.end(),
        {
            {"print",
             1,
             {Knopf("ID_PRN"), Id(Z::kDrucken)},
             [](Frm&) {},
             [this](Frm&) { EXPECT_EQ(gedruckt_, 1); }},
            {"the address window",
             1,
             {Knopf("ID_ADR"), Id(Z::kAdressen)},
             [](Frm&) {},
             [](Frm& f) {
                 EXPECT_EQ(PositionenTest::AdressFenster::geoeffnet, 1);
                 ASSERT_TRUE(PositionenTest::AdressFenster::letztes);
                 PositionenTest::AdressFenster::letztes->Form_Unload();
                 // Unloading emits OnFormUnload; after that signal the editor has to be usable
                 // again.
                 EXPECT_TRUE(f.isEnabled());
             }},
            {"the text-module library",
             1,
             {Knopf("ID_TXTBST"), Id(B::kTextbausteine)},
             [](Frm&) {},
             [this](Frm&) { EXPECT_EQ(textbausteine_, 1); }},
            {"undo",
             1,
             {Knopf("ID_UNDO"), Id(B::kRueckgaengig)},
             [](Frm& f) { F::tippen(f, S::ArtBez, QStringLiteral("RINNE")); },
             [](Frm& f) { EXPECT_EQ(f.model().text(S::ArtBez, 1).trimmed(), "ROHR"); }},
            {"redo",
             1,
             {Knopf("ID_REDO"), Id(B::kWiederholen)},
             [](Frm& f) {
                 F::tippen(f, S::ArtBez, QStringLiteral("RINNE"));
                 // Redo needs something undone first: ROHR becomes RINNE, undo brings ROHR back,
                 // and the way under test must then restore RINNE.
                 klick(f, "ID_UNDO");
             },
             [](Frm& f) { EXPECT_EQ(f.model().text(S::ArtBez, 1).trimmed(), "RINNE"); }},
            {"help",
             1,
             {Box(Qt::Key_F1), Knopf("ID_Help"), Punkt("menHelp"), Id(Z::kHilfe)},
             [this](Frm&) { shell_.help.clear(); },
             [this](Frm&) { EXPECT_EQ(shell_.help, QStringList{QStringLiteral("Zk4AnReErfFrm")}); }},
        });
    return faelle;
}

TEST_F(BefehlsWege, TheEditMenusCommandsByKeyItemButtonAndId) { laufen(bearbeitenFaelle()); }
TEST_F(BefehlsWege, TheSearchMenusCommandsByKeyItemButtonAndId) { laufen(suchFaelle()); }
TEST_F(BefehlsWege, TheToolbarsOwnCommandsByKeyButtonAndId) { laufen(knopfFaelle()); }

// The input box's keys of the table's commands run their rows; its moves
// are the box's own.
TEST_F(BefehlsWege, TheBoxsCommandKeysRunTheirRows) {
    Zk4AnReErfFrm* frm = frisch(1);
    ASSERT_NE(frm, nullptr);
    // An entry gives the key, the column and row it is pressed in, and the command ids expected.
    // The empty list for Alt+Home says that this key belongs to no command and stays a move of the
    // box.
    EditorWege::TastenZeilenPruefen(*frm, {
                                              {Qt::ALT | Qt::Key_Insert, S::ArtNr, 2, {Z::kZeileEinfuegen}},
                                              {Qt::ALT | Qt::Key_Delete, S::ArtNr, 2, {Z::kZeileLoeschen}},
                                              {Qt::Key_F7, S::ArtNr, 5, {Z::kBlockEinfuegen}},
                                              {Qt::Key_F1, S::ArtNr, 1, {Z::kHilfe}},
                                              {Qt::ALT | Qt::Key_Home, S::ArtNr, 3, {}},
                                          });
    schliessen(*frm);
}

// The walks leave no row of the command table out.
TEST_F(BefehlsWege, TheWalksRunEveryRowOfTheTable) {
    // The lists are only gathered here, not run. A row added to the command table without a way in
    // one of the three lists turns up in the result below and fails the test.
    const std::vector<Weg> wege = EditorWege::AlleWege({bearbeitenFaelle(), suchFaelle(), knopfFaelle()});
    Zk4AnReErfFrm* frm = frisch(1);
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(EditorWege::NichtGegangen(*frm, wege), std::vector<std::string>{});
    schliessen(*frm);
}

// The menus as the table builds them: captions, separators, shortcuts, the
// check mark of the purchase-price columns, the separators of hidden items
// hidden with them.
TEST_F(BefehlsWege, TheMenusItemsCaptionsSeparatorsAndShortcuts) {
    Zk4AnReErfFrm* frm = frisch(1);
    ASSERT_NE(frm, nullptr);
    // BearbeitenAnfang supplies the leading items and the captions given here continue from index
    // 9: 9 is the long text, 11 the purchase-price columns, 13 the list choice, 15 the global
    // variables, 17 the save. The cases above address items by these numbers, so an inserted item
    // shifts them as well.
    EditorWege::MenueVergleichen(
        *frm, "menBearbeiten", frm->menBearbeiten,
        EditorWege::BearbeitenAnfang({{"Langtext/&Menge/Preis", "F9"},
                                      {"-", ""},
                                      {"&Spalten EK-Preis u. Deckungsbeitrag ein/aus", ""},
                                      {"-", ""},
                                      {"Listenaus&wahl", ""},
                                      {"-", ""},
                                      {"Globale &Variablen definieren", ""},
                                      {"-", ""},
                                      {"&Zwischendurch speichern", ""}}));
    // Counted from 0, with the separator at 4; menSuchen5 and menSuchen6 in the search cases are
    // therefore the two price commands.
    EditorWege::MenueVergleichen(*frm, "menSuchen", frm->menSuchen,
                                 {{"nach &Nummern suchen", "F2"},
                                  {"nach &Text suchen", "F3"},
                                  {"Textbaustein &suchen", ""},
                                  {"Suche in &Basisanbot", "Shift+F2"},
                                  {"-", ""},
                                  {"&Preise suchen + ersetzen", ""},
                                  {"Preise aus Preisliste ersetzen", ""}});
    EXPECT_TRUE(frm->menBearbeiten[11]->isCheckable());
    QStringList leiste;
    // Reads the menu bar's own captions in order; the ampersands are part of the text and mark the
    // access keys.
    for (const QAction* a : frm->menu->actions()) leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"&Bearbeiten", "&Suchen", "&Fenster", "&?"}));
    schliessen(*frm);

    // An order has neither the global variables nor the purchase-price
    // columns: their items and the separators before them go.
    frm = frisch(6);
    ASSERT_NE(frm, nullptr);
    // 10 and 14 are separators, 11 and 15 the items after them. Hiding them in pairs leaves 9, 12,
    // 13, 16, 17, so no two separators meet.
    for (int i : {10, 11, 14, 15}) EXPECT_FALSE(frm->menBearbeiten[i]->isVisible()) << i;
    // isVisible() on an action reports its own setting, so the menu need not be open for this
    // check.
    for (int i : {9, 12, 13, 16, 17}) EXPECT_TRUE(frm->menBearbeiten[i]->isVisible()) << i;
    schliessen(*frm);
}

}  // namespace Zk4AnReErfBefehlsWegeTestDetail
