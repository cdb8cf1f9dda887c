// The position editor's searches in the window, opened as a list opens it:
// F2 in the article column runs the price list's article search from the
// typed number, and the chosen article is taken into the row; the menu
// items follow the column, the base-quote search waits for its window.
#include <QAction>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "positions/ui/PositionenAnmelden.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "positions/ui/tests/EditorFensterTest.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "shell/core/tests/TestShell.h"
#include "texts/core/tests/TextbausteinTestSupport.h"
#include "ui/core/DialogRegistry.h"

namespace Zk4AnReErfSuchenTestDetail {

namespace S = PositionenSpalten;
using PositionenTest::Position;

// The fixture gives both articles prices that tell them apart: 1000 costs 10 and 5, 2000 costs 0
// and 100 and is measured in M. The amounts expected below are worked out from these figures or
// deliberately differ from them.
class Suchen : public PositionenTest::EditorFensterTest {
protected:
    void SetUp() override {
        EditorFensterTest::SetUp();
        preislisteAnlegen({PlTest::Artikel(QStringLiteral("1000"), QStringLiteral("KUPFERROHR"), 10, 5),
                           PlTest::Artikel(QStringLiteral("2000"), QStringLiteral("STAHLROHR"), 0, 100, 0,
                                           QStringLiteral("M"))},
                          {{1, 10.0}});
    }
};

// The row starts with a quantity of 3 and no article, so the amount can only appear once the
// search has delivered a price.
TEST_F(Suchen, F2InTheArticleColumnTakesTheChosenArticleIntoTheRow) {
    const qint32 satz = dokument(1, QStringLiteral("A-1"), {Position({}, QString(), 3)});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    frm->editor().gehe(S::ArtNr, 1);
    EXPECT_TRUE(frm->menSuchen[0]->isEnabled());
    EXPECT_TRUE(an(*frm, "ID_F2"));
    EXPECT_FALSE(frm->menSuchen[2]->isEnabled()) << "no text row";

    zk::grid::GridCellEditor& box = frm->editor().editor();
    // The number is typed but not confirmed with Enter: F2 has to start from what stands in the
    // box, not from what the cell already holds.
    QTest::keyClicks(&box, QStringLiteral("2000"));
    QString gezeigt;
    // The callback stands in for the user. It reads the active row before pressing Enter, because
    // that is where the search placed itself from the typed number; Enter on the grid then chooses
    // this row and closes the search with its result.
    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [&gezeigt](QObject& w) {
        auto& f = static_cast<Zk4PrLiSucheFrm&>(w);
        f.show();
        const zk::grid::GridModel& g = f.SS[0]->grid();
        gezeigt = g.text(1, g.activeRow()).trimmed();
        f.SS[0]->setFocus();
        QTest::keyClick(f.SS[0], Qt::Key_Return);
        return f.result();
    });
    QTest::keyClick(&box, Qt::Key_F2);
    EXPECT_EQ(gezeigt, "2000") << "the search starts at the typed number";
    EXPECT_EQ(frm->model().text(S::ArtNr, 1).trimmed(), "2000");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "STAHLROHR");
    EXPECT_EQ(frm->model().text(S::EH, 1).trimmed(), "M");
    EXPECT_EQ(zk::positions::EingabeZahl(frm->model().text(S::Betrag, 1)), 300) << "3 x 100";
    EXPECT_EQ(box.text().trimmed(), "2000") << "the box lies over the article's number again";

    // Column 3 has no search; the base-quote search is not offered for a quote.
    frm->editor().gehe(S::ArtBez, 1);
    EXPECT_FALSE(frm->menSuchen[0]->isEnabled());
    EXPECT_FALSE(frm->menSuchen[3]->isVisible());
    schliessen(*frm);
}

// Document kind 2 is offered the base-quote search, unlike the quote in the test above. Visible
// and enabled are checked apart, since the item is shown for the kind but usable only with its
// window registered.
TEST_F(Suchen, TheBaseQuoteSearchWaitsForItsWindow) {
    const qint32 satz = dokument(2, QStringLiteral("R-1"), {Position({}, QStringLiteral("1000"), 1, 5)});
    Zk4AnReErfFrm* frm = oeffnen(2, satz);
    ASSERT_NE(frm, nullptr);
    frm->editor().gehe(S::ArtNr, 1);
    EXPECT_TRUE(frm->menSuchen[3]->isVisible());
    EXPECT_FALSE(frm->menSuchen[3]->isEnabled()) << "Zk4SucheInBasisAnbotFrm is not registered";
    EXPECT_TRUE(frm->menSuchen[5]->isEnabled());
    EXPECT_FALSE(frm->menSuchen[6]->isVisible()) << "prices from a list are for quotes";
    schliessen(*frm);
}

// The search is started from the description column, where the menu offers none, to show that a
// text row answers F2 there too and fills itself from the chosen module.
TEST_F(Suchen, F2AnywhereInATextRowRunsTheTextModuleSearch) {
    zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
    TextbausteinTest::Anlegen({{QStringLiteral("DANK"), QStringLiteral("Dank für die Anfrage"),
                                QStringLiteral("XXXXXXX"), QStringLiteral("{\\rtf1 Wir danken.}")}});
    const qint32 satz = dokument(1, QStringLiteral("A-2"), {Position(QStringLiteral("T"), QString())});
    Zk4AnReErfFrm* frm = oeffnen(1, satz);
    ASSERT_NE(frm, nullptr);
    // Column 3 has no search of its own: the key reaches the box, whose F2 is the text-module search.
    frm->editor().gehe(S::ArtBez, 1);
    EXPECT_FALSE(frm->menSuchen[0]->isEnabled());
    QString filter;
    // A plain QObject will do as the window, because the editor and the search exchange their
    // values through properties by name. Setting an undeclared one simply creates it as a dynamic
    // property.
    zk::DialogRegistry::current().add(QStringLiteral("frmTBSuche"),
                                      [] { return std::make_unique<QObject>(); });
    // The filter is the editor's input to the window and is kept for the check below; pOk and
    // pSaNr are the answer. Record 2 is the one that yields the module DANK created above.
    ui().expectWindow(QStringLiteral("frmTBSuche"), [&filter](QObject& w) {
        filter = w.property("pFilter").toString();
        w.setProperty("pOk", -1);
        w.setProperty("pSaNr", QStringLiteral("2"));
        return 1;
    });
    QTest::keyClick(&frm->editor().editor(), Qt::Key_F2);
    // The filter is seven characters wide like the module's own mask of seven X, with only the
    // first place set for this document.
    EXPECT_EQ(filter, QStringLiteral("X      "));
    EXPECT_EQ(frm->model().text(S::ArtNr, 1).trimmed(), "DANK");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), QStringLiteral("Dank für die Anfrage"));
    EXPECT_GT(zk::positions::EingabeZahl(frm->model().text(S::PtrTx, 1)), 0);
    // The key was pressed in the description column; taking the module moves the box back to the
    // article column.
    EXPECT_EQ(frm->model().col(), int(S::ArtNr));
    schliessen(*frm);
}

// The window's answer differs from the price list on purpose: article 2000 costs 100 there and is
// called STAHLROHR, while the window returns 80 and a longer name. The row must show the window's
// values, so a fresh lookup in the list would be noticed.
TEST_F(Suchen, ShiftF2TakesAPositionFromTheRegisteredBaseQuoteWindow) {
    zk::DialogRegistry::current().add(QStringLiteral("Zk4SucheInBasisAnbotFrm"),
                                      [] { return std::make_unique<QObject>(); });
    const qint32 satz = dokument(2, QStringLiteral("R-2"), {Position({}, QStringLiteral("1000"), 2, 5)});
    // The base quote is stored in the header before the editor opens; the window must receive this
    // number as its starting point.
    kopfFeldSetzen(2, satz, "BasAnb", QStringLiteral("A-9"));
    Zk4AnReErfFrm* frm = oeffnen(2, satz);
    ASSERT_NE(frm, nullptr);
    frm->editor().gehe(S::ArtNr, 1);
    EXPECT_TRUE(frm->menSuchen[3]->isEnabled());
    QString anbot;
    int kanal = 0;
    // The first two properties are what the editor passes in, the rest is the position handed
    // back. They have to be read here, while the window exists. An empty p_ZType makes the
    // position an ordinary article row.
    ui().expectWindow(QStringLiteral("Zk4SucheInBasisAnbotFrm"), [&](QObject& w) {
        anbot = w.property("VorLaAnbotNr").toString();
        kanal = w.property("ZFFKan").toInt();
        w.setProperty("Ok", true);
        w.setProperty("p_ZType", QString());
        w.setProperty("p_ArtNr", QStringLiteral("2000"));
        w.setProperty("p_ArtBez", QStringLiteral("STAHLROHR IM ANBOT"));
        w.setProperty("p_Eh", QStringLiteral("M"));
        w.setProperty("p_Lo", 0.0);
        w.setProperty("p_So", 80.0);
        w.setProperty("p_Pr", 80.0);
        w.setProperty("p_Rab", 0.0);
        w.setProperty("p_EKP", 50.0);
        w.setProperty("p_WGr", 3);
        w.setProperty("p_KoA", 4);
        return 1;
    });
    QTest::keyClick(&frm->editor().editor(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(anbot.trimmed(), "A-9");
    // The window gets the channel the editor already uses for its chains, not one of its own.
    EXPECT_EQ(kanal, frm->logik().kettenKanal().nr);
    EXPECT_EQ(frm->model().text(S::ArtNr, 1).trimmed(), "2000");
    EXPECT_EQ(frm->model().text(S::ArtBez, 1).trimmed(), "STAHLROHR IM ANBOT");
    // The quantity of 2 belongs to the row and survives the takeover, as the window returns none;
    // only the price changes, from the row's 5 to 80.
    EXPECT_EQ(zk::positions::EingabeZahl(frm->model().text(S::Betrag, 1)), 160) << "2 x 80";
    EXPECT_EQ(zk::positions::EingabeZahl(frm->model().text(S::KoA, 1)), 4);
    schliessen(*frm);
}

}  // namespace Zk4AnReErfSuchenTestDetail
