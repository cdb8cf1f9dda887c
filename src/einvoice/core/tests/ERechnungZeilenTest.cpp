// The lines an invoice printout collects for its e-invoice, and the unit codes.
#include <gtest/gtest.h>

#include "einvoice/core/ERechnungZeilen.h"
#include "einvoice/core/Einheiten.h"
#include "einvoice/core/tests/ERechnungTestSupport.h"

namespace ERechnungZeilenTestDetail {

using ERechnungTest::Position;

// The line takes the position as its amount was computed: its price before
// the discount, the discount and the printed amount.
TEST(ERechnungZeilen, ThePositionsPriceDiscountAndPrintedAmount) {
    // The amount is 3 × 100 less 10 % = 270. The line keeps 100 as its price and not the reduced
    // 90, so the discount must travel with it or quantity times price would give 300.
    GLTyp::PosSatz p = Position("A-1", "Ziegel", 3, "Stk", 100);
    p.Rab = 10;
    const auto zeile = zk::einvoice::PositionZuZeile(p, 270, 20);
    ASSERT_TRUE(zeile);
    EXPECT_DOUBLE_EQ(zeile->EP, 100);
    EXPECT_DOUBLE_EQ(zeile->Rab, 10);
    EXPECT_DOUBLE_EQ(zeile->Betrag, 270);
    EXPECT_EQ(zeile->ArtNr, QStringLiteral("A-1"));
    EXPECT_EQ(zeile->Text, QStringLiteral("Ziegel"));
    EXPECT_EQ(zeile->Einheit, QStringLiteral("Stk"));
    EXPECT_DOUBLE_EQ(zeile->Menge, 3);
    EXPECT_DOUBLE_EQ(zeile->UstProzent, 20);
}

// A position needs a number or a text to become a line, and blanks count as neither. One of the
// two is enough. The mark W in Wp rules a position out even when both are filled.
TEST(ERechnungZeilen, NoLineForBlankTextsOrAlternativePositions) {
    GLTyp::PosSatz alternativ = Position("A-2", "Alternative", 2, "m2", 40);
    alternativ.Wp = QStringLiteral("W");
    struct Fall {
        const char* name;
        GLTyp::PosSatz position;
        bool zeile;
    } const faelle[] = {
        {"blank number and text", Position("   ", "    ", 1, "Stk", 10), false},
        {"alternative position", alternativ, false},
        {"only a text", Position("", "Regiestunden", 4, "h", 50), true},
        {"only a number", Position("R-7", "", 1, "psch", 500), true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(zk::einvoice::PositionZuZeile(f.position, 100, 20).has_value(), f.zeile) << f.name;
}

// The count runs over the positions that have a number or a text; at most
// 999 lines, and an invoice beyond that hands over none.
TEST(ERechnungZeilen, CollectsUpTo999LinesAndStartsEmptyForEachInvoice) {
    zk::einvoice::ERechnungZeilen zeilen;
    GLTyp::PosSatz alternativ = Position("A-2", "Alternative", 2, "m2", 40);
    alternativ.Wp = QStringLiteral("W");
    // Three positions are handed over: the blank one is neither counted nor kept, the alternative
    // is counted but gives no line, the last is both. Hence a count of 2 with one line.
    zeilen.Aufnehmen(Position("", "", 1, "", 1), 1, 20);
    zeilen.Aufnehmen(alternativ, 0, 20);
    zeilen.Aufnehmen(Position("A", "Eins", 1, "Stk", 5), 5, 20);
    EXPECT_EQ(zeilen.Anzahl(), 2);
    ASSERT_EQ(zeilen.Zeilen().size(), 1u);
    EXPECT_EQ(zeilen.Zeilen()[0].Text, QStringLiteral("Eins"));

    // The count has to go back to zero together with the lines. If the 2 from above remained, the
    // limit would be passed within the next 999 positions.
    zeilen.Leeren();
    EXPECT_TRUE(zeilen.Zeilen().empty());
    for (int i = 0; i < 999; ++i) zeilen.Aufnehmen(Position("A", "x", 1, "Stk", 1), 1, 20);
    EXPECT_EQ(zeilen.Zeilen().size(), 999u);
    // The count goes on to 1000 while the collected lines are given up as a whole, so no shortened
    // invoice is handed over.
    zeilen.Aufnehmen(Position("A", "x", 1, "Stk", 1), 1, 20);
    EXPECT_EQ(zeilen.Anzahl(), 1000);
    EXPECT_TRUE(zeilen.Zeilen().empty());
}

// Blanks around the unit, a final dot and capital letters make no difference. A blank or unknown
// unit gets C62, the general code for one piece, so a line always has a code.
TEST(EinheitCode, UnitsOfTheBuildingTradesAndUnknownOnes) {
    const std::pair<const char*, const char*> faelle[] = {
        {"Stk", "H87"},  {"stk.", "H87"}, {"m", "MTR"},   {"lfm", "MTR"}, {"m2", "MTK"}, {"m²", "MTK"},
        {" qm ", "MTK"}, {"m3", "MTQ"},   {"h", "HUR"},   {"Std", "HUR"}, {"kg", "KGM"}, {"t", "TNE"},
        {"psch", "LS"},  {"PAU", "LS"},   {"Tag", "DAY"}, {"", "C62"},    {"Rl", "C62"}, {"xyz", "C62"},
    };
    // The units are read as UTF-8 because of the superscript in m²; the codes are plain ASCII.
    for (const auto& [einheit, code] : faelle)
        EXPECT_EQ(zk::einvoice::EinheitCode(QString::fromUtf8(einheit)), QLatin1String(code)) << einheit;
}

}  // namespace ERechnungZeilenTestDetail
