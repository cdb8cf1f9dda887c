// The position editor's commands over the grid and a cell editor without
// widgets: the enabling by column and row type, inserting a row, copying
// the cell above, the purchase-price columns, undo and redo.
#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <set>
#include <vector>

#include "base/core/InputSettings.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridModel.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenBefehle.h"
#include "positions/core/PositionenEingabe.h"
#include "positions/core/PositionenSpalten.h"
#include "positions/core/Preisfindung.h"
#include "positions/core/tests/PositionenTestProjekt.h"
#include "testsupport/Fixture.h"

namespace {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;

// Checks the rule by itself, without a grid: FreigabeFuer() maps column and row type to the
// toolbar mask and the two menus' items.
TEST(PositionenFreigabe, MasksAndMenuItemsByColumnAndRowType) {
    // The two sets hold only the item numbers that depend on the cell; items that are on in every
    // case are added by the loops below.
    struct Fall {
        int col;
        const char* typ;
        const char* maske;  // "" : the toolbar keeps its states
        std::set<int> bearbeiten, suchen;
    };
    // The type \" T\" with a leading blank gets the items of a text row, so blanks around the type
    // do not matter. In the article number column the type decides which search items are on; the
    // edit items stay the same there.
    const Fall faelle[] = {
        {S::Typ, "", "000|11|1111|11|0_|0_|0_|11|1", {}, {0}},
        {S::Typ, "Z", "000|11|1111|11|0_|0_|0_|11|1", {}, {0}},
        {S::ArtNr, "", "111|11|1111|11|0_|0_|0_|11|1", {0, 1, 2, 4, 5}, {0, 1, 3, 5, 6}},
        {S::ArtNr, " T", "111|11|1111|11|0_|0_|0_|11|1", {0, 1, 2, 4, 5}, {2}},
        {S::ArtNr, "Z", "111|00|1111|11|0_|0_|0_|11|1", {0, 1, 2, 4, 5}, {5}},
        {S::ArtNr, "*", "111|00|1111|11|0_|0_|0_|11|1", {0, 1, 2, 4, 5}, {}},
        {S::ArtNr, "SG", "111|00|1111|11|0_|0_|0_|11|1", {0, 1, 2, 4, 5}, {}},
        {S::ArtBez, "", "000|00|1111|00|1_|0_|0_|11|1", {9}, {}},
        {S::Wp, "", "000|00|1111|00|0_|0_|0_|11|1", {}, {}},
        {S::Sonstiges, "", "000|00|1111|00|0_|0_|0_|11|1", {}, {}},
        {S::Menge, "", "000|00|1111|00|0_|1_|0_|11|1", {9}, {}},
        {S::Preis, "", "000|00|1111|00|0_|0_|1_|11|1", {9}, {}},
        {S::Rabatt, "", "000|10|1111|00|0_|0_|0_|11|1", {}, {0}},
        {S::UstGr, "", "000|10|1111|00|0_|0_|0_|11|1", {}, {0}},
        {S::EKPreis, "", "", {}, {}},
        {S::Art, "", "", {}, {}},
    };
    // Edit items that are enabled for every column and type listed. The remaining ones, 0, 1, 2,
    // 4, 5 and 9, vary with the cell.
    const std::set<int> immer = {3, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "column " << f.col << " type '" << f.typ << "'");
        const P::BefehlsFreigabe fr = P::FreigabeFuer(f.col, QString::fromLatin1(f.typ));
        EXPECT_EQ(fr.maske, QString::fromLatin1(f.maske));
        for (int i = 0; i < 18; ++i)
            EXPECT_EQ(fr.bearbeiten[size_t(i)], f.bearbeiten.count(i) + immer.count(i) > 0)
                << "Bearbeiten " << i;
        // Search item 4 is on in every case, so the sets leave it out.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(fr.suchen[size_t(i)], f.suchen.count(i) > 0 || i == 4) << "Suchen " << i;
    }
}

// Connects grid, input box, sums, input processing and commands as the editor does, but without a
// document. Cells can be written directly or by way of the box, and only the second way runs the
// input processing.
class PositionenBefehleTest : public zk::test::Fixture {
protected:
    // The columns are set up before they are adjusted to the document kind, and the input table is
    // in place before the input counts as loaded.
    PositionenBefehleTest() {
        PositionenSpalten::Einrichten(grid_);
        PositionenSpalten::NachArtEinstellen(grid_, {1, 0, false, false});
        eingabe_.setTabelle(PositionenSpalten::EingabeTabelle());
        eingabe_.setGeladen(true);
        // Commands and input processing reach the undo store through this global access as well,
        // so it must be the same store that the tests pass in.
        zk::grid::gAllGem() = undo_;
    }
    // The global access outlives the fixture; without the reset the next test would find this
    // test's undo store.
    ~PositionenBefehleTest() override { zk::grid::gAllGem().reset(); }
    // Writes past the input processing: no amount is calculated until a value is entered or copied
    // by a command.
    void artikel(int row, const char* nr, double menge, double preis) {
        grid_.setText(S::ArtNr, row, QString::fromLatin1(nr));
        grid_.setText(S::Menge, row, P::ZellZahl(menge));
        grid_.setText(S::Preis, row, P::ZellZahl(preis));
    }
    // Moving the grid's cell does not bring the box along; boxNeuLegen() places it on the new
    // cell. Unlike gehe(), this is used to start at a cell, not to leave one with a change.
    void betreten(int col, int row) {
        grid_.setCurrentCell(col, row);
        eingabe_.boxNeuLegen();
    }
    void tippen(const QString& text) {
        box_.setText(text);
        eingabe_.setEingabeGeaendert(true);
        eingabe_.commit();
    }
    // Reads the cell text the way typed numbers are read, so an empty cell can be compared as a
    // number too.
    double zahl(int col, int row) const { return P::EingabeZahl(grid_.text(col, row)); }

    // The order of these members matters: each object below is constructed with references to
    // those above it and is destroyed before them.
    zk::grid::GridModel grid_;
    PositionenTest::Editor box_;
    P::PositionSummen summen_{grid_};
    P::PositionenEingabe eingabe_{grid_, box_, summen_};
    P::PositionenBefehle befehle_{grid_, box_, eingabe_, summen_};
    std::shared_ptr<AllGemCls> undo_ = std::make_shared<AllGemCls>();
};

// The grid keeps its size when a row is inserted, so the bottom row would fall out. The command
// therefore refuses while the last rows are in use, and B still standing in row 3 proves that
// nothing was shifted.
TEST_F(PositionenBefehleTest, InsertRowAndItsRefusals) {
    artikel(1, "A", 1, 10);
    artikel(2, "B", 2, 20);
    betreten(S::Menge, 2);
    // Inserting at row 2 leaves row 2 empty and moves B from row 2 to row 3.
    ASSERT_EQ(befehle_.zeileEinfuegen(undo_.get()), P::Einfuegen::Ja);
    EXPECT_TRUE(grid_.text(S::ArtNr, 2).isEmpty());
    EXPECT_EQ(grid_.text(S::ArtNr, 3), QStringLiteral("B"));
    EXPECT_EQ(grid_.maxRows(), P::kZeilen);

    // A price in row 998: nothing done, nothing said.
    grid_.setText(S::Preis, 998, QStringLiteral("5"));
    EXPECT_EQ(befehle_.zeileEinfuegen(undo_.get()), P::Einfuegen::PreisInLetzter);
    EXPECT_EQ(grid_.text(S::ArtNr, 3), QStringLiteral("B"));
    // Row 998 empty but row 999 used: refused, so row 999 is not lost.
    grid_.setText(S::Preis, 998, QString());
    grid_.setText(S::ArtBez, 999, QStringLiteral("Letzte"));
    EXPECT_EQ(befehle_.zeileEinfuegen(undo_.get()), P::Einfuegen::GridVoll);
    EXPECT_EQ(grid_.text(S::ArtBez, 999), QStringLiteral("Letzte"));
    EXPECT_EQ(grid_.text(S::ArtNr, 3), QStringLiteral("B"));
    // Rows above full, the last two empty: insert works.
    grid_.setText(S::ArtBez, 999, QString());
    // Row 997 is the lowest filled row here; after the insertion its text stands in row 998 and
    // row 999 is still empty.
    for (int r = 4; r <= 997; ++r) grid_.setText(S::ArtBez, r, QStringLiteral("x"));
    EXPECT_EQ(befehle_.zeileEinfuegen(undo_.get()), P::Einfuegen::Ja);
    EXPECT_EQ(grid_.text(S::ArtBez, 998), QStringLiteral("x"));
}

// Copies from the row directly above the active cell. Numbers run through the input processing,
// the description is copied as text, and a locked source cell is refused.
TEST_F(PositionenBefehleTest, CopyCellAbove) {
    artikel(1, "A", 4, 10);
    grid_.setText(S::ArtBez, 1, QStringLiteral("Fliese  "));
    artikel(2, "B", 0, 10);
    // Row 1: nothing.
    betreten(S::Menge, 1);
    // There is no row above the first, so the command reports that it did nothing.
    EXPECT_FALSE(befehle_.feldVonOben());
    // A quantity is processed as typed: the amount follows.
    betreten(S::Menge, 2);
    ASSERT_TRUE(befehle_.feldVonOben());
    EXPECT_EQ(zahl(S::Menge, 2), 4);
    // 4 copied from above times the price 10 of row 2; artikel() itself had not calculated an
    // amount.
    EXPECT_EQ(zahl(S::Betrag, 2), 40);
    // Column 3: the text copied, the box not marked changed.
    betreten(S::ArtBez, 2);
    ASSERT_TRUE(befehle_.feldVonOben());
    // The cell keeps the trailing blanks of its source while the box shows the text without them.
    // This difference must not count as an edit.
    EXPECT_EQ(grid_.text(S::ArtBez, 2), QStringLiteral("Fliese  "));
    EXPECT_EQ(box_.text(), QStringLiteral("Fliese"));
    EXPECT_FALSE(eingabe_.eingabeGeaendert());
    // A cell above that cannot be entered.
    grid_.setLocked({S::Lohn, 1, S::Lohn, 1}, true);
    // The lock sits on row 1, the source, not on the cell that is entered here.
    betreten(S::Lohn, 2);
    EXPECT_FALSE(befehle_.feldVonOben());
    EXPECT_TRUE(grid_.text(S::Lohn, 2).isEmpty());
}

// The flag goes in and out by reference: the first call turns it on and shows both columns, the
// second turns it off and hides them. A hidden column reads as width 0.
TEST_F(PositionenBefehleTest, PurchasePriceColumnsToggle) {
    bool haken = false;
    grid_.setColHidden(S::EKPreis, true);
    grid_.setColHidden(S::Deckung, true);
    betreten(S::Menge, 3);
    befehle_.ekSpaltenUmschalten(haken);
    EXPECT_TRUE(haken);
    EXPECT_GT(grid_.colWidthTwips(S::EKPreis), 0);
    EXPECT_GT(grid_.colWidthTwips(S::Deckung), 0);
    // The command moves the cell from the quantity to the article number column and keeps the row.
    EXPECT_EQ(grid_.col(), int(S::ArtNr));
    EXPECT_EQ(grid_.row(), 3);
    befehle_.ekSpaltenUmschalten(haken);
    EXPECT_FALSE(haken);
    EXPECT_EQ(grid_.colWidthTwips(S::EKPreis), 0);
    EXPECT_EQ(grid_.colWidthTwips(S::Deckung), 0);
}

// Undo works in two stages: text typed into the box but not yet stored is taken back first, and
// only the next undo reaches the last stored cell change.
TEST_F(PositionenBefehleTest, UndoBoxFirstThenCellChangeAndRedoState) {
    std::vector<bool> redo;
    // Records every change of the redo state, so the last entry tells whether redo is on.
    QObject::connect(undo_.get(), &AllGemCls::ssReDo, [&redo](bool an) { redo.push_back(an); });
    artikel(1, "A", 2, 10);
    grid_.setText(S::ArtBez, 1, QStringLiteral("Fliese"));
    betreten(S::ArtBez, 1);
    box_.setText(QStringLiteral("Platte"));
    eingabe_.gehe(S::ArtNr, 1);  // leaving the cell stores the change
    EXPECT_EQ(grid_.text(S::ArtBez, 1), QStringLiteral("Platte"));
    // Nothing to redo yet: nothing changes.
    EXPECT_FALSE(befehle_.wiederholen(*undo_));
    EXPECT_EQ(grid_.text(S::ArtBez, 1), QStringLiteral("Platte"));
    // Typing into the box: the first undo gives the box its text back.
    box_.setText(QStringLiteral("B77"));
    ASSERT_TRUE(befehle_.rueckgaengig(*undo_));
    // The article number A is the cell's own text, so only the box was changed by this step.
    EXPECT_EQ(box_.text(), QStringLiteral("A"));
    EXPECT_EQ(grid_.text(S::ArtBez, 1), QStringLiteral("Platte"));
    // The second the last stored cell change, in its cell; redo is on.
    ASSERT_TRUE(befehle_.rueckgaengig(*undo_));
    EXPECT_EQ(grid_.text(S::ArtBez, 1), QStringLiteral("Fliese"));
    EXPECT_EQ(grid_.text(S::ArtNr, 1), QStringLiteral("A"));
    // Undo also moves to the cell it restores, although the box was in the article number column.
    EXPECT_EQ(grid_.col(), int(S::ArtBez));
    // back() needs at least one entry, hence ASSERT.
    ASSERT_FALSE(redo.empty());
    EXPECT_TRUE(redo.back());
    // Redo puts the change back and the redo store is used up.
    ASSERT_TRUE(befehle_.wiederholen(*undo_));
    EXPECT_EQ(grid_.text(S::ArtBez, 1), QStringLiteral("Platte"));
    EXPECT_FALSE(redo.back());
    // A single undo can be redone once; the second attempt changes nothing.
    EXPECT_FALSE(befehle_.wiederholen(*undo_));
    EXPECT_EQ(grid_.text(S::ArtBez, 1), QStringLiteral("Platte"));
}

}  // namespace
