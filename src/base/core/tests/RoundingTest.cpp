/*
 * Checks rounding to a count of decimals, division with a guard against tiny divisors, and the
 * splitting of prices into parts. The count comes from a text, from a number or from the size of
 * the value. Defaults and switches come from the number settings and the project of the session,
 * so the tests set those before they call. The tests on parts expect the rounded parts to add up
 * to the rounded total, with one part taking the difference.
 */
#include <gtest/gtest.h>

#include "base/core/Rounding.h"
#include "base/core/Session.h"

namespace {

using namespace BIBModul01;

class Rounding : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one opens its own session
    // before it changes a setting.
    zk::SessionScope session_;
};

// Negative counts round before the point: 1250 with "-2" is 12.5 hundreds, which become 13 and so
// 1300. Text behind a leading number is ignored, and text without a number counts as 0.
TEST_F(Rounding, ByDecimalsText) {
    struct Case {
        double wert;
        const char* nk;
        double expected;
    } const cases[] = {
        {2.345, "2", 2.35},  // stored just below the half, the bias rounds it up
        {2.344, "2", 2.34},
        {2.345, "", 2.35},  // empty text: the default decimals (2 after start)
        {1.5, "0", 2},
        {2.5, "0", 3},  // commercial, not to even
        {1234.5678, "3", 1234.568},
        {1234.5678, "-2", 1200},
        {1250, "-2", 1300},
        {1499, "-3", 1000},
        {0.123456789, "8", 0.12345679},
        {1.25, "16", 1.25},
        {2.345, "d", 2},  // lower-case "d" is no number: 0 decimals
        {2.345, "x", 2},
        {2.345, " 2", 2.35},       // blanks before the number
        {2.34567, "2.5", 2.35},    // 2.5 rounds to the even 2
        {2.34567, "3.5", 2.3457},  // 3.5 rounds to the even 4
        {2.34567, "1abc", 2.3},
        // Outside the factor table: 10 to the power n up to 16, the ends beyond.
        {0.123456789012, "10", 0.123456789},
        {0.123456789012, "12", 0.123456789012},
        {123456.0, "-5", 123000},
        {1.25, "40", 1.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(RundenNachText(c.wert, QString::fromUtf8(c.nk)), c.expected)
            << c.wert << " \"" << c.nk << "\"";
}

// "D" takes fewer decimals the larger the value is. 2.0 already gets 1 decimal, but 150, 1000,
// 10000 and 100000 still belong to the step below them. The unrounded value decides: 149.96 gets 1
// decimal although it rounds to 150.0.
TEST_F(Rounding, BySize) {
    struct Case {
        double wert;
        int nk;
        double expected;
    } const cases[] = {
        {1.2345, 2, 1.23},    {1.999, 2, 2.0},      {2.0, 1, 2.0},      {149.96, 1, 150.0},
        {150.0, 1, 150.0},    {150.04, 0, 150.0},   {999.5, 0, 1000.0}, {1000.0, 0, 1000.0},
        {1000.4, -1, 1000},   {10000, -1, 10000},   {12345, -2, 12300}, {100000, -2, 100000},
        {123456, -3, 123000}, {-12345, -2, -12300},  // by magnitude, sign kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NachkommastellenAusText(c.wert, QStringLiteral("D")), c.nk) << c.wert;
        EXPECT_DOUBLE_EQ(RundenNachText(c.wert, QStringLiteral("D")), c.expected) << c.wert;
    }
}

TEST_F(Rounding, DefaultDecimalsFollowTheSession) {
    EXPECT_EQ(zk::numberSettings().gRundungNk, 2);
    // An empty text reads the setting at each call, so the change works at once.
    zk::numberSettings().gRundungNk = 3;
    EXPECT_DOUBLE_EQ(RundenNachText(2.34567, QString()), 2.346);
    zk::numberSettings().gRundungNk = 0;
    EXPECT_DOUBLE_EQ(RundenNachText(2.5, QString()), 3);
}

TEST_F(Rounding, NegativeHalvesFollowTheSwitch) {
    struct Case {
        double wert;
        double off;  // towards zero
        double on;   // away from zero
    } const cases[] = {
        {-2.345, -2.34, -2.35}, {-2.344, -2.34, -2.34}, {-2.346, -2.35, -2.35},
        {-0.005, 0.0, -0.01},   {0.0, 0.0, 0.0},        {2.345, 2.35, 2.35},
    };
    for (const Case& c : cases) {
        zk::numberSettings().gLVRundungNegativ = 0;
        EXPECT_DOUBLE_EQ(RundenNachText(c.wert, QStringLiteral("2")), c.off) << c.wert;
        EXPECT_DOUBLE_EQ(RundenKaufm(c.wert, 2), c.off) << c.wert;
        zk::numberSettings().gLVRundungNegativ = 1;
        EXPECT_DOUBLE_EQ(RundenNachText(c.wert, QStringLiteral("2")), c.on) << c.wert;
        // Takes the power of ten itself: 100 stands for two decimals.
        EXPECT_DOUBLE_EQ(RundenFaktor(c.wert, 100), c.on) << c.wert;
    }
}

TEST_F(Rounding, KaufmTakesAnyDecimals) {
    EXPECT_DOUBLE_EQ(RundenKaufm(1.23456789012, 10), 1.2345678901);
    // 1234567 is 123.4567 ten-thousands, which round down to 123.
    EXPECT_DOUBLE_EQ(RundenKaufm(1234567, -4), 1230000);
    EXPECT_DOUBLE_EQ(RundenKaufm(2.345, 2), 2.35);
}

TEST_F(Rounding, SafeDivision) {
    // A divisor of 0.00001 counts as zero, whatever its sign, and the answer is a qint16 0.
    // 0.000011 below is just large enough to divide.
    EXPECT_EQ(SichereDivision(1.0, 0.00001), QVariant::fromValue<qint16>(0));
    EXPECT_EQ(SichereDivision(1.0, -0.00001).typeId(), QMetaType::Short);
    EXPECT_EQ(SichereDivision(5, 0), QVariant::fromValue<qint16>(0));
    EXPECT_DOUBLE_EQ(SichereDivision(1.1, 0.000011).toDouble(), 100000.0);
    EXPECT_DOUBLE_EQ(SichereDivision(7, -2).toDouble(), -3.5);
    // Number texts are converted before dividing.
    EXPECT_DOUBLE_EQ(SichereDivision(QStringLiteral("9"), QStringLiteral("4.5")).toDouble(), 2.0);
}

// Each component total is rounded on its own, so their sum can miss the total. The largest
// component in use takes the difference. In the third row 0.99 + 1.01 + 1.01 = 3.01 against 3.00,
// so component 2 drops to 1.00. With one component in use the first drops to 0.98 instead,
// although the others are larger.
TEST_F(Rounding, PriceComponentTotalsAddUpToTheTotal) {
    struct Case {
        qint16 anteile;
        double menge, a1, a2, a3, a4;
        double einheit, s1, s2, s3, s4, gesamt;
    } const cases[] = {
        // 1.01 + 1.01 + 0.99 = 3.01 against 3.00: component 1 takes -0.01.
        {0, 3, 0.335, 0.335, 0.33, 0, 1.0, 1.00, 1.01, 0.99, 0, 3.00},
        {4, 3, 0.335, 0.335, 0.33, 0, 1.0, 1.00, 1.01, 0.99, 0, 3.00},  // equal largest: the first
        {4, 3, 0.33, 0.335, 0.335, 0, 1.0, 0.99, 1.00, 1.01, 0, 3.00},  // largest is component 2
        {1, 3, 0.33, 0.335, 0.335, 0, 1.0, 0.98, 1.01, 1.01, 0, 3.00},  // only component 1 in use
        {2, 2, 1.5, 2.25, 0, 0, 3.75, 3.00, 4.50, 0, 0, 7.50},          // no difference
    };
    for (const Case& c : cases) {
        zk::currentProject().gLVPreisAnteile = c.anteile;
        // The starting -1 shows an output that was never written, even where 0 is expected.
        double einheit = -1, s1 = -1, s2 = -1, s3 = -1, s4 = -1, gesamt = -1;
        PreisAnteileRechnen(c.menge, c.a1, c.a2, c.a3, c.a4, einheit, s1, s2, s3, s4, gesamt);
        SCOPED_TRACE(testing::Message()
                     << "components " << c.anteile << ", " << c.a1 << "/" << c.a2 << "/" << c.a3);
        EXPECT_DOUBLE_EQ(einheit, c.einheit);
        EXPECT_DOUBLE_EQ(s1, c.s1);
        EXPECT_DOUBLE_EQ(s2, c.s2);
        EXPECT_DOUBLE_EQ(s3, c.s3);
        EXPECT_DOUBLE_EQ(s4, c.s4);
        EXPECT_DOUBLE_EQ(gesamt, c.gesamt);
        // The rule behind the correction: the printed parts must add up to the printed total.
        EXPECT_DOUBLE_EQ(s1 + s2 + s3 + s4, gesamt);
    }
}

TEST_F(Rounding, UnitPriceUsesTheProjectDecimals) {
    zk::currentProject().gProjNk = 3;
    double einheit, s1, s2, s3, s4, gesamt;
    // The unit price 1.2345 becomes 1.235 with three decimals. The totals keep two: 2 * 1.235 =
    // 2.47.
    PreisAnteileRechnen(2, 1.2345, 0, 0, 0, einheit, s1, s2, s3, s4, gesamt);
    EXPECT_DOUBLE_EQ(einheit, 1.235);
    EXPECT_DOUBLE_EQ(s1, 2.47);
    EXPECT_DOUBLE_EQ(gesamt, 2.47);
}

// Each part is converted and rounded, then compared with the rounded conversion of their sum; the
// first part takes the difference. With "*" 1.5 four parts of 2 make 8 against 6, so the first
// falls from 2 to 0. The multiplier acts on the sum alone and not on the parts.
TEST_F(Rounding, ConvertedPartsKeepTheirSum) {
    struct Case {
        const char* op;
        double faktor;
        const char* nk;
        double multiplikator;
        double in[4];
        double out[4];
        double summe, ergebnis;
    } const cases[] = {
        // 3 / 3 = 1.00, the parts 0.33 + 0.33 + 0.33 = 0.99: the first takes 0.01.
        {"/", 3, "2", 1, {1, 1, 1, 0}, {0.34, 0.33, 0.33, 0}, 1.00, 1.00},
        {"/", 3, "2", 2.5, {1, 2, 1, 0}, {0.33, 0.67, 0.33, 0}, 1.33, 3.33},  // 1.33 × 2.5 = 3.325
        {"*", 1.5, "0", 1, {1, 1, 1, 1}, {0, 2, 2, 2}, 6, 6},  // 1.5 rounds to 2 each: 8 against 6
        {"+", 3, "2", 2, {1.234, 2, 0, 0}, {1.234, 2, 0, 0}, 3.234, 6.47},  // unchanged, result rounded
        {"/", 0, "2", 1, {1, 2, 3, 4}, {0, 0, 0, 0}, 0, 0},                 // no division by zero
    };
    for (const Case& c : cases) {
        // The parts are changed in place, so the call gets a copy and the table row stays as it
        // is.
        double a[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        double summe = -1, ergebnis = -1;
        AnteileVerrechnen(QString::fromUtf8(c.op), c.faktor, QString::fromUtf8(c.nk), c.multiplikator, a[0],
                          a[1], a[2], a[3], summe, ergebnis);
        SCOPED_TRACE(testing::Message() << c.op << " " << c.faktor << " " << c.in[0] << "/" << c.in[1]);
        for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(a[i], c.out[i]) << "part " << i + 1;
        EXPECT_DOUBLE_EQ(summe, c.summe);
        EXPECT_DOUBLE_EQ(ergebnis, c.ergebnis);
    }
}

}  // namespace
