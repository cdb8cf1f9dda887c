// The sums of the position grid: subtotals, grand totals, group totals of
// headings (alternative groups left out of the grand total) and the
// document total.
#include <gtest/gtest.h>

#include <vector>

#include "base/core/TextCatalogue.h"
#include "grid/core/GridModel.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/PositionSummen.h"
#include "positions/core/PositionenZeilen.h"
#include "positions/core/Preisfindung.h"
#include "testsupport/Fixture.h"

namespace {

namespace P = zk::positions;
namespace S = zk::positions::Spalte;

// One row of a case: row type, number, column 4, amount and margin.
struct Zeile {
    // An empty type marks an ordinary position. The texts are plain literals and become QStrings
    // when fuellen() writes them to the grid.
    const char* typ = "";
    const char* nr = "";
    const char* wp = "";
    double betrag = 0.0;
    double deckung = 0.0;
};
// The number "1000" makes the row a used article row; without type and number it would not count
// as used.
Zeile Pos(double betrag, double deckung = 0.0) { return {"", "1000", "", betrag, deckung}; }
// Amount and margin start at 0, so a figure found later in such a row was written by the sums.
Zeile Typ(const char* typ, const char* nr = "", const char* wp = "") { return {typ, nr, wp, 0, 0}; }

// Works on a bare grid without editor or files: fuellen() writes the cells, neuRechnen() computes,
// and the results are read back from the same grid.
class PositionSummenTest : public zk::test::Fixture {
protected:
    PositionSummenTest() {
        grid_.setMaxCols(P::kSpalten);
        grid_.setMaxRows(P::kZeilen);
    }
    // Grid rows count from 1, so the first entry goes to row 1. Only these five columns of the
    // given rows are written; rows below keep their contents, which is why tests that fill
    // repeatedly clear the grid first.
    void fuellen(const std::vector<Zeile>& zeilen) {
        int r = 0;
        for (const Zeile& z : zeilen) {
            ++r;
            grid_.setText(S::Typ, r, QString::fromLatin1(z.typ));
            grid_.setText(S::ArtNr, r, QString::fromLatin1(z.nr));
            grid_.setText(S::Wp, r, QString::fromLatin1(z.wp));
            grid_.setText(S::Betrag, r, P::ZellZahl(z.betrag));
            grid_.setText(S::Deckung, r, P::ZellZahl(z.deckung));
        }
    }
    double betrag(int row) const { return grid_.value(S::Betrag, row); }
    double deckung(int row) const { return grid_.value(S::Deckung, row); }
    // A cell whose style says nothing about italics counts as upright.
    bool kursiv(int row) const { return grid_.effectiveStyle(S::Betrag, row).italic.value_or(false); }

    // Must stay above summen_, which is constructed with this grid.
    zk::grid::GridModel grid_;
    P::PositionSummen summen_{grid_};
};

// Sums run from top to bottom. In the case "heading with number", rows 1 and 2 give 150 outside a
// group, the heading in row 3 shows its own 50, and "SG" in row 6 shows 200.
TEST_F(PositionSummenTest, SubtotalGrandTotalAndGroupTotals) {
    struct Fall {
        const char* name;
        std::vector<Zeile> zeilen;
        std::vector<std::pair<int, double>> betraege;  // row, amount shown
        double dokument;
        QString text;
    };
    // The last case shows the restarts: the heading in row 2 drops the 5, so "SZ" in row 4 shows
    // 7, while "SG" in row 5 still has 5 + 7 = 12. After it the subtotal starts again at 11, and
    // the document total stays 12 because no further "SG" follows.
    const Fall faelle[] = {
        {"subtotal and grand total",
         {Pos(100), Pos(50), Typ("SZ"), Pos(30), Typ("SG")},
         {{3, 150}, {5, 180}},
         180,
         QStringLiteral("180,00")},
        {"heading with number",
         {Pos(100), Pos(50), Typ("*", "01"), Pos(30), Pos(20), Typ("SG")},
         {{3, 50}, {6, 200}},
         200,
         QStringLiteral("200,00")},
        {"alternative group left out of the grand total",
         {Typ("*", "01", "W"), Pos(30), Pos(20), Typ("*", "02"), Pos(40), Typ("SG")},
         {{1, 50}, {4, 40}, {6, 40}},
         40,
         QStringLiteral("40,00")},
        {"subtotal after an alternative group shows its rows",
         {Typ("*", "01", "W"), Pos(30), Pos(20), Typ("SZ"), Typ("SG")},
         {{1, 50}, {4, 50}, {5, 0}},
         0,
         QStringLiteral(" ")},
        {"two sections",
         {Pos(60), Typ("SG"), Pos(40), Typ("SG")},
         {{2, 60}, {4, 40}},
         100,
         QStringLiteral("100,00")},
        // Amounts no grand-total row covers: the label says how to add one.
        {"no grand-total row", {Pos(1000), Typ("SZ")}, {{2, 1000}}, 0, zk::Txt(28305)},
        {"additional article counts, text and page break not",
         {Pos(10), {"Z", "1", "", 5, 0}, {"T", "DANK", "", 7, 0}, {"U", "", "", 9, 0}, Typ("SG")},
         {{5, 15}},
         15,
         QStringLiteral("15,00")},
        {"thousands separators",
         {Pos(1234567.5), Typ("SG")},
         {{2, 1234567.5}},
         1234567.5,
         QStringLiteral("1.234.567,50")},
        {"subtotal restarts at a heading and after a grand total",
         {Pos(5), Typ("*", "01"), Pos(7), Typ("SZ"), Typ("SG"), Pos(11), Typ("SZ")},
         {{2, 7}, {4, 7}, {5, 12}, {7, 11}},
         12,
         QStringLiteral("12,00")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Empties the whole grid, so that rows of a longer case before do not add to this one.
        grid_.clearBlock({});
        fuellen(f.zeilen);
        summen_.neuRechnen();
        for (const auto& [row, wert] : f.betraege) {
            SCOPED_TRACE(row);
            EXPECT_NEAR(betrag(row), wert, 1e-9);
        }
        EXPECT_NEAR(summen_.dokumentSumme(), f.dokument, 1e-9);
        EXPECT_EQ(summen_.summenText(), f.text);
    }
}

// Rows 2 and 3 give 40 + 10 = 50 for the heading and the subtotal. The alternative group in row 5
// shows its own 3, but the grand total in row 7 stays at 50.
TEST_F(PositionSummenTest, MarginsAreSummedAlongsideTheAmounts) {
    fuellen(
        {Typ("*", "01"), Pos(100, 40), Pos(50, 10), Typ("SZ"), Typ("*", "02", "W"), Pos(30, 3), Typ("SG")});
    summen_.neuRechnen();
    EXPECT_EQ(deckung(1), 50);
    EXPECT_EQ(deckung(4), 50);
    EXPECT_EQ(deckung(5), 3);
    EXPECT_EQ(deckung(7), 50);
}

// The "W" group ends at the next heading even if that has no number: the 40 below it counts, the
// 30 above does not. Without the mark the total becomes 30 + 40 = 70.
TEST_F(PositionSummenTest, AlternativeHeadingInItalicsAndHeadingWithoutNumberUntouched) {
    fuellen({Typ("*", "01", "W"), Pos(30), Typ("*"), Pos(40), Typ("SG")});
    // Set after fuellen(), which writes a 0 into this cell. The 99 must neither be overwritten nor
    // added to the total.
    grid_.setText(S::Betrag, 3, QStringLiteral("99"));
    summen_.neuRechnen();
    EXPECT_TRUE(kursiv(1));
    EXPECT_TRUE(grid_.effectiveStyle(S::Deckung, 1).italic.value_or(false));
    EXPECT_FALSE(kursiv(3));
    EXPECT_EQ(betrag(3), 99);  // no number: no group total written
    EXPECT_EQ(betrag(5), 40);
    // The mark taken away: no italics any more.
    grid_.setText(S::Wp, 1, QString());
    // The italics follow the mark only through this recalculation; changing the cell text alone is
    // not tested.
    summen_.neuRechnen();
    EXPECT_FALSE(kursiv(1));
    EXPECT_EQ(betrag(5), 70);
}

// Here the "W" stands on a single position, not on a heading. Quantity 5 at price 10 would be 50,
// yet the grand total stays at 100.
TEST_F(PositionSummenTest, AlternativePositionAddsNothing) {
    fuellen({Pos(100), {"", "1000", "W", 0, 0}, Typ("SG")});
    grid_.setText(S::Menge, 2, QStringLiteral("5"));
    grid_.setText(S::Preis, 2, QStringLiteral("10"));
    // Called directly, because writing cells into the grid does not calculate the row's amount.
    P::ZeilenBetrag(grid_, 2);
    summen_.neuRechnen();
    EXPECT_EQ(betrag(3), 100);
}

// A row counts as used through its type or number, not through an amount: the 500 in row 3 leaves
// row 2 as the last used one. An empty grid gives 0, and a number in the very last row is found
// too, even with blanks around it.
TEST_F(PositionSummenTest, RowsBelowTheLastUsedRowAreNotCounted) {
    fuellen({Pos(10), Typ("SG")});
    // An amount left in a row without type or number, below the last used row.
    grid_.setText(S::Betrag, 3, QStringLiteral("500"));
    EXPECT_EQ(PositionenZeilen::LetzteBenutzteZeile(grid_), 2);
    summen_.neuRechnen();
    EXPECT_EQ(betrag(2), 10);
    grid_.clearBlock({});
    EXPECT_EQ(PositionenZeilen::LetzteBenutzteZeile(grid_), 0);
    grid_.setText(S::ArtNr, P::kZeilen, QStringLiteral(" x "));
    EXPECT_EQ(PositionenZeilen::LetzteBenutzteZeile(grid_), P::kZeilen);
}

// While suspended, neuRechnen() changes neither the cells nor the stored total: both stay at 10
// although the position is now 20. After the suspension ends, the next neuRechnen() brings the
// sums up to date.
TEST_F(PositionSummenTest, SuspendedSumsStayUntilRecomputedAtTheEnd) {
    fuellen({Pos(10), Typ("SG")});
    summen_.neuRechnen();
    summen_.setAusgesetzt(true);
    grid_.setText(S::Betrag, 1, QStringLiteral("20"));
    summen_.neuRechnen();
    EXPECT_EQ(betrag(2), 10);
    EXPECT_EQ(summen_.dokumentSumme(), 10);
    summen_.setAusgesetzt(false);
    summen_.neuRechnen();
    EXPECT_EQ(betrag(2), 20);
}

// Amounts without any grand-total row leave the document without a total:
// the total label says so and how to add the row, instead of staying empty.
TEST_F(PositionSummenTest, AmountsWithoutAGrandTotalRowAreSaidInTheTotalLabel) {
    struct Fall {
        const char* name;
        std::vector<Zeile> zeilen;
        bool ohne;
    };
    // The warning needs amounts and a grid without any "SG". The 30 below the last "SG" does not
    // raise it, and neither does a document with text rows only, which has nothing to add up.
    const Fall faelle[] = {
        {"no grand total", {Pos(15), Pos(30)}, true},
        {"rows after the last grand total: its total, as printed", {Pos(15), Typ("SG"), Pos(30)}, false},
        {"grand total at the end", {Pos(15), Pos(30), Typ("SG")}, false},
        {"text rows only", {Typ("T")}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        grid_.clearBlock({});
        fuellen(f.zeilen);
        summen_.neuRechnen();
        EXPECT_EQ(summen_.ohneGesamtsumme(), f.ohne);
        // With a grand total the label must not mention the row type at all, so the second check
        // looks for SG without the quotes.
        if (f.ohne)
            EXPECT_TRUE(summen_.summenText().contains(QStringLiteral("\"SG\"")))
                << summen_.summenText().toStdString();
        else
            EXPECT_FALSE(summen_.summenText().contains(QStringLiteral("SG")));
    }
}

}  // namespace
