// Every command of the delivery-note line editor by each way that reaches
// it: its key in the input box (or in the grid while rows are marked), its
// menu item and its toolbar button. Each way runs on a freshly opened
// editor, and what the command did is looked at: a way that runs another
// command, or none, fails its case.
#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/PosZwischenablage.h"
#include "base/core/TextCatalogue.h"
#include "deliverynotes/core/tests/LiefZeilenTestProjekt.h"
#include "deliverynotes/ui/LieferscheineAnmelden.h"
#include "deliverynotes/ui/Zk4LiefErfFenster.h"
#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "deliverynotes/ui/tests/DruckAttrappe.h"
#include "documents/ui/DokumentFenster.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/ui/ZeilenEditorBefehle.h"
#include "positions/ui/tests/EditorWege.h"
#include "shell/core/tests/TestShell.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

namespace Zk4LiefErfBefehlsWegeTestDetail {

namespace S = LiefSpalten;
namespace Z = ZeilenEditorBefehle;

// The address window's stand-in: counts its openings.
class AdressFenster : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString StartMatch MEMBER startMatch)
public:
    // Static because the registry builds the window itself and the test never holds the instance.
    // The value outlives a test, so SetUp and the open step in laufen() set it back to 0.
    static inline int geoeffnet = 0;
    Q_INVOKABLE void Form_Open() { ++geoeffnet; }
    Q_INVOKABLE void Form_Unload() {}
    QString startMatch;
};

using EditorWege::Box;
using EditorWege::Gitter;
using EditorWege::Id;
using EditorWege::Knopf;
using EditorWege::Punkt;
using EditorWege::Weg;

using Frm = Zk4LiefErfFrm;

class LiefBefehlsWege : public LiefZeilenTest::Projekt {
protected:
    void SetUp() override {
        Projekt::SetUp();
        LieferscheineAnmelden(shell_);
        for (const char* name : {"Tq4RTFTextFrm", "Tq4BerFrm", "frmTBSuche"})
            shell_.dialogs().add(QString::fromLatin1(name), [] { return std::make_unique<QObject>(); });
        shell_.dialogs().add(QStringLiteral("Zk4AnReDruckenFrm"),
                             [this] { return std::make_unique<LiefZeilenTest::DruckAttrappe>(druck_); });
        shell_.dialogs().add(QStringLiteral("ADRBearbeitenFrm"),
                             [] { return std::make_unique<AdressFenster>(); });
        AdressFenster::geoeffnet = 0;
    }
    void TearDown() override {
        // The row clipboard belongs to the global current project, so copied rows could otherwise
        // reach the next test.
        zk::currentProject().gPosZwischenablage.clear();
        Projekt::TearDown();
    }

    // Opens a fresh note: lines 1 to 3 articles 1000, 2000, 3000, line 4 a text line.
    Frm* frisch() {
        // A new number per run keeps the notes of one test apart: run 1 gives "0001", run 12
        // "0012". Number and record are kept because the save case reads this very note's chain
        // back.
        nummer_ = QStringLiteral("%1").arg(++laeufe_, 4, 10, QLatin1Char('0'));
        // The line type is empty for an article and "T" for a text line. The checks count on this
        // order, with row 5 as the first free row.
        satz_ = notiz(nummer_,
                      {LiefZeilenTest::Zeile({}, QStringLiteral("1000"), QStringLiteral("KUPFERROHR"), 1),
                       LiefZeilenTest::Zeile({}, QStringLiteral("2000"), QStringLiteral("STAHLROHR"), 2),
                       LiefZeilenTest::Zeile({}, QStringLiteral("3000"), QStringLiteral("BOGEN"), 3),
                       LiefZeilenTest::Zeile(QStringLiteral("T"), QStringLiteral("DANK"))});
        zk::DokumentFenster& zeilen = zk::DokumentFensterVon<zk::fenster::LieferZeilen>::current();
        EXPECT_TRUE(zeilen.da());
        (void)zeilen.oeffnen({satz_, {}, &liste_});
        Frm* frm = Zk4LiefErfFenster::Offenes();
        if (!frm) return nullptr;
        frm->show();
        frm->activateWindow();
        // Simulated keys depend on focus, and a widget has it only in an active window, so
        // activation is awaited before the box gets the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frm));
        frm->editor().editor().setFocus();
        return frm;
    }
    static void schliessen(Frm& frm) {
        frm.close();
        // An object given to deleteLater() goes only when its deferred-delete event is handled,
        // and the test does not return to an event loop here. Sending the event by hand removes
        // the old editor before the next one opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void gehen(Frm& frm, int col, int row) { EditorWege::Gehen(frm, col, row); }
    // F6 on line `row`: the grid marks rows.
    static void markieren(Frm& frm, int row) {
        // F6 goes to the input box; afterwards the grid takes the keys. A failed ASSERT leaves
        // just this helper, so the caller carries on.
        gehen(frm, S::ArtNr, row);
        QTest::keyClick(&frm.editor().editor(), Qt::Key_F6);
        ASSERT_TRUE(frm.logik().imBlockModus()) << "rows are marked";
    }

    static QString artNr(Frm& frm, int row) { return frm.model().text(S::ArtNr, row).trimmed(); }

    // vorher brings the fresh editor into the state the command needs, pruefen looks at the
    // result. Cases whose proof is an expected window or message set that up in vorher and leave
    // pruefen empty.
    struct Fall {
        const char* befehl;
        std::vector<Weg> wege;
        std::function<void(Frm&)> vorher;
        std::function<void(Frm&)> pruefen;
    };
    // Each way on a fresh note, nothing counted yet.
    void laufen(const std::vector<Fall>& faelle) {
        EditorWege::Laufen(
            faelle, ui(),
            [this](const Fall&) {
                // The print and address checks expect exactly 1; a count left by the previous way
                // would make the second way read 2.
                druck_.aufrufe = AdressFenster::geoeffnet = 0;
                return frisch();
            },
            [](Frm& frm) { schliessen(frm); });
    }

    // The cases: the edit menu's commands, the searches, the toolbar's own.
    std::vector<Fall> bearbeitenFaelle();
    std::vector<Fall> suchFaelle();
    std::vector<Fall> knopfFaelle();

    zk::ShellCommandsScope befehle_;
    zk::DialogRegistryScope registry_;
    zk::WindowGalleryScope galerie_;
    zk::test::TestShell shell_;
    QWidget liste_;
    LiefZeilenTest::DruckProtokoll druck_;
    // GoogleTest makes a new fixture object for each test, so the numbering restarts at 1 with a
    // newly set up project.
    int laeufe_ = 0;
    QString nummer_;
    qint32 satz_ = 0;
};

using F = LiefBefehlsWege;

std::vector<LiefBefehlsWege::Fall> LiefBefehlsWege::bearbeitenFaelle() {
    const auto imKasten = EditorWege::ImKasten;
    const auto zeilen = [](int row) { return [row](Frm& f) { F::markieren(f, row); }; };
    const auto fenster = [this](int col, QString name) {
        return EditorWege::FensterAbgebrochen(ui(), col, name);
    };
    const auto nichts = [](Frm&) {};
    const auto ausgeschnitten = [](Frm& f) {
        EXPECT_EQ(artNr(f, 2), "3000") << "line 2 cut";
        ASSERT_EQ(zk::currentProject().gPosZwischenablage.zeilen.size(), 1);
        EXPECT_EQ(zk::currentProject().gPosZwischenablage.zeilen.at(0).at(1).trimmed(), "2000");
        EXPECT_FALSE(f.logik().imBlockModus());
    };
    return {
        {"cut the marked rows",
         {Gitter(Qt::CTRL | Qt::Key_X), Gitter(Qt::Key_Delete), Gitter(Qt::SHIFT | Qt::Key_Delete),
          Punkt("menBearbeiten0"), Knopf("ID_CUT"), Id(Z::kBlockAusschneiden)},
         zeilen(2),
         ausgeschnitten},
        {"copy the marked rows",
         {Gitter(Qt::CTRL | Qt::Key_C), Gitter(Qt::Key_Return), Gitter(Qt::CTRL | Qt::Key_Insert),
          Punkt("menBearbeiten1"), Knopf("ID_COPY"), Id(Z::kBlockKopieren)},
         zeilen(2),
         [](Frm& f) {
             EXPECT_EQ(artNr(f, 2), "2000") << "nothing cut";
             ASSERT_EQ(zk::currentProject().gPosZwischenablage.zeilen.size(), 1);
             EXPECT_EQ(zk::currentProject().gPosZwischenablage.zeilen.at(0).at(1).trimmed(), "2000");
             EXPECT_FALSE(f.logik().imBlockModus());
         }},
        {"back from the marked rows",
         {Gitter(Qt::Key_Escape), Id(Z::kZurueck)},
         zeilen(2),
         [](Frm& f) {
             EXPECT_FALSE(f.logik().imBlockModus());
             // The cut and copy cases listed before this one fill the clipboard, and TearDown
             // comes only after the last way, so this check also depends on the closing editor
             // having emptied it.
             EXPECT_TRUE(zk::currentProject().gPosZwischenablage.isEmpty());
             EXPECT_EQ(artNr(f, 2), "2000");
         }},
        {"paste the clipboard's rows",
         {Box(Qt::Key_F7), Punkt("menBearbeiten2"), Knopf("ID_PASTE"), Id(Z::kBlockEinfuegen)},
         [](Frm& f) {
             F::markieren(f, 1);
             QTest::keyClick(f.SS, Qt::Key_C, Qt::ControlModifier);
             F::gehen(f, S::ArtNr, 5);
         },
         [](Frm& f) {
             EXPECT_EQ(artNr(f, 5), "1000") << "line 1 pasted below the lines";
             EXPECT_EQ(artNr(f, 1), "1000");
         }},
        {"insert a row",
         {Box(Qt::ALT | Qt::Key_Insert), Punkt("menBearbeiten4"), Knopf("ID_INSERT"), Id(Z::kZeileEinfuegen)},
         imKasten(S::ArtNr, 2),
         [](Frm& f) {
             EXPECT_EQ(artNr(f, 2), "");
             EXPECT_EQ(artNr(f, 3), "2000");
         }},
        {"delete the row",
         {Box(Qt::ALT | Qt::Key_Delete), Punkt("menBearbeiten5"), Knopf("ID_DEL"), Id(Z::kZeileLoeschen)},
         imKasten(S::ArtNr, 2),
         [](Frm& f) {
             // Deleting row 1 by mistake would also put 3000 into row 2, so row 1 has to be
             // checked as well.
             EXPECT_EQ(artNr(f, 2), "3000");
             EXPECT_EQ(artNr(f, 1), "1000");
         }},
        {"copy the field above",
         {Box(Qt::Key_F4), Punkt("menBearbeiten7"), Id(Z::kFeldDarueber)},
         imKasten(S::ArtBez, 2),
         [](Frm& f) { EXPECT_EQ(f.editor().editor().text().trimmed(), "KUPFERROHR"); }},
        {"F9 on the description: its long text",
         {Box(Qt::Key_F9), Punkt("menBearbeiten9"), Knopf("ID_TXT"), Id(Z::kBerechnen), Id(Z::kLangtext)},
         fenster(S::ArtBez, QStringLiteral("Tq4RTFTextFrm")),
         nichts},
        {"F9 on the quantity: its calculation sheet",
         {Box(Qt::Key_F9), Punkt("menBearbeiten9"), Knopf("ID_MG"), Id(Z::kMenge)},
         fenster(S::Menge, QStringLiteral("Tq4BerFrm")),
         nichts},
        {"the list choice",
         {Punkt("menBearbeiten11"), Id(Z::kListenauswahl)},
         [this](Frm&) {
             // With gPreisliste empty the command answers with a message, and that message is the
             // proof. Txt() supplies its wording, so the case does not repeat the text.
             zk::currentProject().gPreisliste.clear();
             ui().expectMessage(zk::Txt(29044));
         },
         nichts},
        {"save in between",
         {Punkt("menBearbeiten13"), Id(Z::kZwischendurchSpeichern)},
         [](Frm& f) { f.model().setText(S::ArtNr, 5, QStringLiteral("5000")); },
         [this](Frm&) { EXPECT_EQ(kette(QStringLiteral("L"), nummer_, ptrPos(satz_), 139).size(), 5); }},
    };
}

std::vector<LiefBefehlsWege::Fall> LiefBefehlsWege::suchFaelle() {
    const auto nichts = [](Frm&) {};
    std::vector<Fall> faelle = EditorWege::AlsFaelle<Fall>(EditorWege::ArtikelSuchen(ui(), S::ArtNr));
    faelle.insert(faelle.end(),
                  {
                      {"the line types",
                       {Box(Qt::Key_F2), Punkt("menSuchen0"), Knopf("ID_F2"), Id(Z::kNummerSuchen)},
                       [this](Frm& f) {
                           // F2 depends on the cell: in the type column it brings up the viewer,
                           // in the article number column a search.
                           F::gehen(f, S::Typ, 1);
                           ui().expectWindow(QStringLiteral("Tq4ArrayViewerFrm"), [](QObject&) { return 0; });
                       },
                       nichts},
                      {"the text-module search",
                       {Box(Qt::Key_F2), Punkt("menSuchen2"), Id(Z::kTextbausteinSuchen)},
                       [this](Frm& f) {
                           F::gehen(f, S::ArtNr, 4);
                           ui().expectWindow(QStringLiteral("frmTBSuche"), [](QObject&) { return 0; });
                       },
                       nichts},
                  });
    return faelle;
}

std::vector<LiefBefehlsWege::Fall> LiefBefehlsWege::knopfFaelle() {
    // The whole list is compared, so a second help call or another window's name fails too; the
    // help cases therefore clear shell_.help in vorher.
    const auto hilfe = [this](Frm&) { EXPECT_EQ(shell_.help, QStringList{QStringLiteral("Zk4LiefErfFrm")}); };
    std::vector<Fall> faelle =
        EditorWege::AlsFaelle<Fall>(EditorWege::Bewegungen(S::Typ, S::ArtNr, S::ArtBez));
    faelle.insert(faelle.end(), {
                                    {"print",
                                     {Knopf("ID_PRN"), Id(Z::kDrucken)},
                                     [](Frm&) {},
                                     [this](Frm&) { EXPECT_EQ(druck_.aufrufe, 1); }},
                                    {"the address window",
                                     {Knopf("ID_ADR"), Id(Z::kAdressen)},
                                     [](Frm&) {},
                                     [](Frm&) { EXPECT_EQ(AdressFenster::geoeffnet, 1); }},
                                    {"help",
                                     {Box(Qt::Key_F1), Knopf("ID_Help"), Punkt("menHelp"), Id(Z::kHilfe)},
                                     [this](Frm&) { shell_.help.clear(); },
                                     hilfe},
                                    {"help while rows are marked",
                                     {Gitter(Qt::Key_F1)},
                                     [this](Frm& f) {
                                         // The record is cleared before the rows are marked, so a
                                         // help call made by the marking itself would show up as
                                         // an extra entry.
                                         shell_.help.clear();
                                         F::markieren(f, 1);
                                     },
                                     hilfe},
                                });
    return faelle;
}

TEST_F(LiefBefehlsWege, TheEditMenusCommandsByKeyItemButtonAndId) { laufen(bearbeitenFaelle()); }
TEST_F(LiefBefehlsWege, TheSearchMenusCommandsByKeyItemButtonAndId) { laufen(suchFaelle()); }
TEST_F(LiefBefehlsWege, TheToolbarsOwnCommandsByKeyButtonAndId) { laufen(knopfFaelle()); }

// The walks leave no row of the command table out.
TEST_F(LiefBefehlsWege, TheWalksRunEveryRowOfTheTable) {
    // Takes the ways from the same lists the three tests above walk, without walking them here. A
    // command added to the table needs a case in one of those lists, or this test fails.
    const std::vector<Weg> wege = EditorWege::AlleWege({bearbeitenFaelle(), suchFaelle(), knopfFaelle()});
    Frm* frm = frisch();
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(EditorWege::NichtGegangen(*frm, wege), std::vector<std::string>{});
    schliessen(*frm);
}

// The input box's keys of the table's commands run their rows, whatever
// the items' states (in column 1 the row items are off); its moves are
// the box's own.
TEST_F(LiefBefehlsWege, TheBoxsCommandKeysRunTheirRows) {
    Frm* frm = frisch();
    ASSERT_NE(frm, nullptr);
    // An entry gives key, column, row and the commands expected. The empty list at the end says
    // that Alt+Home runs no row of the table. F7 is tried in row 5, below the lines, and the
    // entries in S::Typ are the ones made while the row items are off.
    EditorWege::TastenZeilenPruefen(*frm, {
                                              {Qt::ALT | Qt::Key_Insert, S::ArtNr, 2, {Z::kZeileEinfuegen}},
                                              {Qt::ALT | Qt::Key_Delete, S::ArtNr, 2, {Z::kZeileLoeschen}},
                                              {Qt::Key_F7, S::ArtNr, 5, {Z::kBlockEinfuegen}},
                                              {Qt::ALT | Qt::Key_Insert, S::Typ, 2, {Z::kZeileEinfuegen}},
                                              {Qt::ALT | Qt::Key_Delete, S::Typ, 2, {Z::kZeileLoeschen}},
                                              {Qt::Key_F7, S::Typ, 5, {Z::kBlockEinfuegen}},
                                              {Qt::Key_F1, S::ArtNr, 1, {Z::kHilfe}},
                                              {Qt::ALT | Qt::Key_Home, S::ArtNr, 3, {}},
                                          });
    schliessen(*frm);
}

// The menus' captions as the table builds them (their names, separators
// and shortcuts: Zk4LiefErfFrmTest.MenuItemsCarryTheirNamesAndKeys).
TEST_F(LiefBefehlsWege, TheMenusItemsCaptions) {
    Frm* frm = frisch();
    ASSERT_NE(frm, nullptr);
    // The five entries given here start at index 9, where Langtext/Menge is menBearbeiten9;
    // BearbeitenAnfang supplies the nine before them, which makes 14 in all.
    EditorWege::MenueVergleichen(*frm, "menBearbeiten", frm->menBearbeiten,
                                 EditorWege::BearbeitenAnfang({{"Langtext/&Menge", "F9"},
                                                               {"-", ""},
                                                               {"Listenaus&wahl", ""},
                                                               {"-", ""},
                                                               {"&Zwischendurch speichern", ""}}));
    // The third item shows no key although F2 runs its search in a text line, because the shortcut
    // sits at the first item.
    EditorWege::MenueVergleichen(
        *frm, "menSuchen", frm->menSuchen,
        {{"nach &Nummern suchen", "F2"}, {"nach &Text suchen", "F3"}, {"Textbaustein &suchen", ""}});
    // The texts are gathered in the bar's order, so a moved menu fails as well as a renamed one.
    QStringList leiste;
    for (const QAction* a : frm->menu->actions()) leiste << a->text();
    EXPECT_EQ(leiste, (QStringList{"&Bearbeiten", "&Suchen", "&Fenster", "&?"}));
    schliessen(*frm);
}

}  // namespace Zk4LiefErfBefehlsWegeTestDetail

#include "Zk4LiefErfBefehlsWegeTest.moc"
