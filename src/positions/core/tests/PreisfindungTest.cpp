// The price of a taken-over article: surcharges, rounding factors and their
// bounds, discounts shown or taken off the price; and the row amount.
#include <gtest/gtest.h>

#include <random>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "grid/core/GridModel.h"
#include "positions/core/PositionSpalten.h"
#include "positions/core/Preisfindung.h"
#include "testsupport/Fixture.h"

namespace {

namespace P = zk::positions;

class Preisfindung : public zk::test::Fixture {};

// One row of the table below: `lo` and `so` go in with the surcharges zuLo and zuSo in percent and
// the rounding code `rund`; `lohn`, `sonst` and `preis` are the expected results. The first row
// adds 10 percent to 10 and 20 percent to 5, giving 11 + 6 = 17.
struct PreisFall {
    const char* name;
    double lo, so, zuLo, zuSo;
    qint16 rund;
    double lohn, sonst, preis;
};

TEST_F(Preisfindung, SurchargedPartsAreRoundedSeparatelyAndSummed) {
    // Each part is rounded by itself and the price is the sum of the rounded parts: 0.555 twice
    // gives 0.56 + 0.56 = 1.12, where rounding the sum would give 1.11. The dynamic factor follows
    // the sum, not the single part: in 1999.5 + 0.5 the sum of 2000 calls for whole numbers, so
    // 0.5 becomes 1, although alone it would keep three decimals.
    const PreisFall faelle[] = {
        {"dynamic, factor 10", 10, 5, 10, 20, 0, 11, 6, 17},
        {"dynamic wage 14.191", 12.34, 0, 15, 0, 0, 14.2, 0, 14.2},
        {"two decimals each part", 0.555, 0.555, 0, 0, 3, 0.56, 0.56, 1.12},
        {"dynamic 1234.56", 1234.56, 0, 0, 0, 0, 1235, 0, 1235},
        {"dynamic above 2000: tens", 2500.4, 0, 0, 0, 0, 2500, 0, 2500},
        {"dynamic below 1: three decimals", 0.12345, 0, 0, 0, 0, 0.123, 0, 0.123},
        {"dynamic exactly 10: two decimals", 7.125, 2.875, 0, 0, 0, 7.13, 2.88, 10.01},
        {"dynamic exactly 100: one decimal", 71.25, 28.75, 0, 0, 0, 71.3, 28.8, 100.1},
        {"dynamic exactly 2000: none", 1999.5, 0.5, 0, 0, 0, 2000, 1, 2001},
        {"no decimals", 12.5, 7.49, 0, 0, 1, 13, 7, 20},
        {"one decimal", 12.34, 0, 0, 0, 2, 12.3, 0, 12.3},
        {"three decimals", 1.23456, 0, 0, 0, 4, 1.235, 0, 1.235},
        {"negative price: three decimals", -5.12345, 0, 0, 0, 0, -5.123, 0, -5.123},
        {"rounding outside 0..4 is dynamic", 1234.56, 0, 0, 0, 7, 1235, 0, 1235},
        {"negative rounding is dynamic", 12.34, 0, 15, 0, -1, 14.2, 0, 14.2},
    };
    for (const PreisFall& f : faelle) {
        SCOPED_TRACE(f.name);
        P::Kalkulation k;
        k.zuLo = f.zuLo;
        k.zuSo = f.zuSo;
        k.rund = f.rund;
        // Group 0 and an empty group list keep discounts out of these cases.
        const P::ArtikelPreis a = P::PreisFinden(f.lo, f.so, 0, {}, k);
        EXPECT_NEAR(a.lohn, f.lohn, 1e-9);
        EXPECT_NEAR(a.sonst, f.sonst, 1e-9);
        EXPECT_NEAR(a.preis, f.preis, 1e-9);
        EXPECT_EQ(a.rabatt, 0.0);
    }
}

TEST_F(Preisfindung, DynamicBoundsBelongToTheLowerBand) {
    // The factor is what the price is multiplied by before rounding: 100 keeps two decimals, 0.1
    // rounds to tens. 10, 100 and 2000 still belong to the band below them, while 1 already opens
    // the next one. Negative prices fall into the lowest band.
    const std::pair<double, double> faelle[] = {{-3, 1000},  {0.999, 1000}, {1, 100},
                                                {10, 100},   {10.01, 10},   {100, 10},
                                                {100.01, 1}, {2000, 1},     {2000.01, 0.1}};
    for (const auto& [preis, faktor] : faelle) {
        SCOPED_TRACE(preis);
        EXPECT_EQ(P::RundungsFaktor(0, preis), faktor);
    }
    // A fixed code ignores the size of the price: code 3 keeps two decimals even at 5000. Code 5
    // lies outside 0 to 4 and falls back to the dynamic factor.
    EXPECT_EQ(P::RundungsFaktor(3, 5000), 100);
    EXPECT_EQ(P::RundungsFaktor(5, 5000), 0.1);
}

TEST_F(Preisfindung, DiscountShownOrTakenOffThePrice) {
    const QList<BIBModul01::RabattGruppe> gruppen{{1, 10.0}, {2, -5.0}};
    struct Fall {
        const char* name;
        qint16 rabJN, rabShow, gruppe;
        double preis, rabatt, lohn, sonst;
    };
    // A discount taken off the price is shared out over the wage and the
    // other part as the price is made of them.
    const Fall faelle[] = {
        {"shown", -1, -1, 1, 150, 10, 100, 50},
        {"taken off the price", -1, 0, 1, 135, 0, 90, 45},
        {"negative group is a surcharge", -1, 0, 2, 157.5, 0, 105, 52.5},
        {"group 0 gives none", -1, -1, 0, 150, 0, 100, 50},
        {"negative group number gives none", -1, 0, -1, 150, 0, 100, 50},
        {"group the list lacks gives none", -1, -1, 9, 150, 0, 100, 50},
        {"discounts off", 0, -1, 1, 150, 0, 100, 50},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        P::Kalkulation k;
        // Two fixed decimals, as dynamic rounding above 100 keeps none and would hide the halves
        // in 157.5 and 52.5.
        k.rund = 3;
        k.rabJN = f.rabJN;
        k.rabShow = f.rabShow;
        const P::ArtikelPreis a = P::PreisFinden(100, 50, f.gruppe, gruppen, k);
        EXPECT_NEAR(a.lohn, f.lohn, 1e-9);
        EXPECT_NEAR(a.sonst, f.sonst, 1e-9);
        // The parts must add up to the price, also after a discount was shared out.
        EXPECT_NEAR(a.lohn + a.sonst, a.preis, 1e-9);
        EXPECT_NEAR(a.preis, f.preis, 1e-9);
        EXPECT_NEAR(a.rabatt, f.rabatt, 1e-9);
    }
}

TEST_F(Preisfindung, RowAmountAndMarginGoIntoTheirColumns) {
    zk::grid::GridModel grid;
    grid.setMaxCols(P::kSpalten);
    grid.setMaxRows(5);
    // 3 times 10 less 10 percent is 27; the margin takes off 3 times the last argument: 27 - 6 =
    // 21.
    EXPECT_NEAR(P::ZeilenBetrag(grid, 1, QString(), 3, 10, 10, 2), 27.0, 1e-9);
    EXPECT_EQ(grid.text(P::Spalte::Betrag, 1), QStringLiteral("27"));
    EXPECT_EQ(grid.text(P::Spalte::Deckung, 1), QStringLiteral("21"));
    // A margin below zero shows; an amount of 0 shows empty.
    P::ZeilenBetrag(grid, 2, QString(), 2, 1.25, 0, 3);
    EXPECT_EQ(grid.text(P::Spalte::Betrag, 2), QStringLiteral("2,5"));
    EXPECT_EQ(grid.text(P::Spalte::Deckung, 2), QStringLiteral("-3,5"));
    EXPECT_EQ(grid.value(P::Spalte::Deckung, 2), -3.5);
    // An alternative position shows amount and margin empty.
    grid.setText(P::Spalte::Betrag, 3, QStringLiteral("5"));
    // The amount cell was filled beforehand, so an empty cell afterwards shows that it was cleared
    // and not merely left alone.
    EXPECT_EQ(P::ZeilenBetrag(grid, 3, P::kAlternativ, 3, 10, 0, 2), 0.0);
    EXPECT_TRUE(grid.text(P::Spalte::Betrag, 3).isEmpty());
    EXPECT_TRUE(grid.text(P::Spalte::Deckung, 3).isEmpty());
    // The amount mode of the project: mode 1 rounds the net unit price first.
    zk::currentProject().gRabBerArt = 1;
    // Mode 1 rounds 0.333 to 0.33 and then multiplies by 3, giving 0.99. Mode 2 multiplies first
    // and rounds 0.999 to 1.00.
    EXPECT_NEAR(P::ZeilenBetrag(grid, 4, QString(), 3, 0.333, 0, 0), 0.99, 1e-9);
    zk::currentProject().gRabBerArt = 2;
    EXPECT_NEAR(P::ZeilenBetrag(grid, 4, QString(), 3, 0.333, 0, 0), 1.0, 1e-9);
}

TEST_F(Preisfindung, CellNumbersReadBackAsTheSameValue) {
    zk::grid::GridModel grid;
    grid.setMaxCols(P::kSpalten);
    grid.setMaxRows(1);
    for (const double v : {1234567.125, 0.001, -42.5, 14.2, 1e-8}) {
        SCOPED_TRACE(v);
        grid.setText(P::Spalte::Preis, 1, P::ZellZahl(v));
        EXPECT_NEAR(grid.value(P::Spalte::Preis, 1), v, 1e-12);
    }
    EXPECT_TRUE(P::ZellZahl(0).isEmpty());
    // Ten decimals could still show 5e-10, yet it comes out empty like 0; 1e-9 does get a text, as
    // the next test shows.
    EXPECT_TRUE(P::ZellZahl(5e-10).isEmpty());
}

// A cell's text is the value rounded to ten decimals as Qt's fixed notation
// rounds it, without trailing zeros, with the session's decimal separator;
// also for the values exactly halfway between two such texts.
TEST_F(Preisfindung, CellNumbersAreTheValueRoundedToTenDecimals) {
    // The reference text. Zeros go before the point, so 12.5000000000 becomes 12.5 and
    // -3.0000000000 becomes -3; stripping stops at the point, which keeps the zeros of a number
    // like 100.
    const auto qt = [](double v) {
        QString t = QString::number(v, 'f', 10);
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
        return t.replace(u'.', u',');
    };
    // A nullptr text means that the value is compared with the reference above instead of a
    // written-out text.
    const struct {
        double wert;
        const char* text;
    } faelle[] = {
        {12.5, "12,5"},
        {-3.0, "-3"},
        {1.0 / 3.0, "0,3333333333"},
        {2.0 / 3.0, "0,6666666667"},
        {1e20, "100000000000000000000"},
        {1e-9, "0,000000001"},
        {0.00048828125, nullptr},   // 2^-11: halfway at the tenth decimal
        {-5.00146484375, nullptr},  // 10245 * 2^-11, negative
        {7.0 / 2048.0 + 1000.0, nullptr},
        {0.1 + 0.2, "0,3"},
        {123456.789, "123456,789"},
    };
    // The expected texts and the reference use a comma, so the separator is fixed here.
    zk::numberSettings().gDezimalTrenner = QStringLiteral(",");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        EXPECT_EQ(P::ZellZahl(f.wert), f.text ? QString::fromLatin1(f.text) : qt(f.wert));
    }
    // Amounts as a quantity times a price give: the same texts as Qt's.
    std::mt19937_64 zufall(4711);
    std::uniform_real_distribution<double> menge(0, 1000), preis(-500, 5000);
    for (int i = 0; i < 20000; ++i) {
        const double v = std::round(menge(zufall) * 1000) / 1000 * (std::round(preis(zufall) * 100) / 100);
        // Tiny values and 0, as from a price of 0, have an empty cell text, while the reference
        // would give "0".
        if (std::abs(v) < 1e-9) continue;
        ASSERT_EQ(P::ZellZahl(v), qt(v)) << v;
    }
    for (int i = 0; i < 20000; ++i) {
        // A whole number divided by a power of two is exact in binary, so real ties occur: an odd
        // number over 2^11 has eleven decimals ending in 5, halfway between two ten-decimal texts.
        const double v = std::ldexp(double(zufall() % (1u << 30)) + 1, -int(zufall() % 40));
        // ASSERT stops at the first mismatch instead of reporting thousands.
        ASSERT_EQ(P::ZellZahl(v), qt(v)) << v;
    }
}

}  // namespace
