// The rules of the legend values: each kind of value against True, False,
// the numbers 1 to 3 and "greater than Empty"; text forms; numeric values.
#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

#include "legends/core/LegendValue.h"

namespace LegendValueTest {

using namespace zk::legends;

// Each row of the comparison table holds one value and what every comparison must return for it,
// and a single loop runs all rows through the functions. The other two tests need no table: one
// checks how truth values combine, the other how values turn into text and numbers. T, F and N
// shorten the three truth values, so that a row can tell "not equal" (F) from "no answer" (N).
constexpr Truth T = Truth::True, F = Truth::False, N = Truth::None;

// isTrue and isFalse are the results against True and False, eq1 to eq3 those against the numbers
// 1 to 3. greaterEmpty is a plain bool, so Null gives false there and not None.
struct Case {
    const char* what;
    QVariant v;
    Truth isTrue, isFalse, eq1, eq2, eq3;
    bool greaterEmpty;
};

// True compares as -1: the number -1 equals True, while 1 equals the number 1 but not True. The
// text "1" equals the number 1, yet a text without a number gives None against numbers.
TEST(LegendValue, ComparisonsOfEveryKind) {
    const Case cases[] = {
        {"True", QVariant(true), T, F, F, F, F, false},
        {"-1", QVariant(-1), T, F, F, F, F, false},
        {"1", QVariant(1), F, F, T, F, F, true},
        {"\"True\"", QVariant(QStringLiteral("True")), F, F, N, N, N, true},
        {"\"1\"", QVariant(QStringLiteral("1")), F, F, T, F, F, true},
        {"\"x\"", QVariant(QStringLiteral("x")), F, F, N, N, N, true},
        {"Empty", QVariant(), F, T, F, F, F, false},
        {"Null", QVariant::fromValue(nullptr), N, N, N, N, N, false},
        {"0", QVariant(0), F, T, F, F, F, false},
        {"False", QVariant(false), F, T, F, F, F, false},
        {"2.5", QVariant(2.5), F, F, F, F, F, true},
        {"date", QVariant(QDate(2026, 1, 2)), F, F, F, F, F, false},
        {"\" \"", QVariant(QStringLiteral(" ")), F, F, N, N, N, true},
        {"\"\"", QVariant(QString()), F, F, N, N, N, false},
        {"3", QVariant(qint64(3)), F, F, F, F, T, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(EqualsTrue(c.v), c.isTrue);
        EXPECT_EQ(EqualsFalse(c.v), c.isFalse);
        EXPECT_EQ(EqualsNumber(c.v, 1), c.eq1);
        EXPECT_EQ(EqualsNumber(c.v, 2), c.eq2);
        EXPECT_EQ(EqualsNumber(c.v, 3), c.eq3);
        EXPECT_EQ(GreaterThanEmpty(c.v), c.greaterEmpty);
    }
}

// None wins over the other operand, even where that operand alone could decide: None && False is
// None, not False, and None || True is None, not True.
TEST(LegendValue, NoTruthValueStaysWhicheverWayWritten) {
    EXPECT_EQ(!N, N);
    EXPECT_EQ(N && F, N);
    EXPECT_EQ(N || T, N);
    EXPECT_EQ(!T, F);
    EXPECT_EQ(T && F, F);
    EXPECT_EQ(F || T, T);
}

TEST(LegendValue, TextFormsAndNumericValues) {
    EXPECT_EQ(TextForm(QVariant(QStringLiteral("<#Seitentext3>")), ","), QStringLiteral("<#Seitentext3>"));
    EXPECT_EQ(TextForm(QVariant(12), ","), QStringLiteral("12"));
    // The second argument is the decimal separator: 2.5 becomes "2,5" here, and 0.1 keeps its
    // point below.
    EXPECT_EQ(TextForm(QVariant(2.5), ","), QStringLiteral("2,5"));
    EXPECT_EQ(TextForm(QVariant(0.1), "."), QStringLiteral("0.1"));
    EXPECT_EQ(TextForm(QVariant(true), ","), QStringLiteral("Wahr"));
    EXPECT_EQ(TextForm(QVariant(false), ","), QStringLiteral("Falsch"));
    EXPECT_EQ(TextForm(QVariant(QDate(2026, 1, 2)), ","), QStringLiteral("02.01.2026"));
    EXPECT_EQ(TextForm(QVariant(), ","), QString());
    EXPECT_EQ(TextForm(QVariant::fromValue(nullptr), ","), QString());

    // A text counts by the number it begins with, after leading blanks; without one it counts as
    // 0.
    EXPECT_EQ(NumericValue(QVariant(QStringLiteral("12abc"))), 12);
    EXPECT_EQ(NumericValue(QVariant(QStringLiteral("  -3.5 Monate"))), -3.5);
    EXPECT_EQ(NumericValue(QVariant(QStringLiteral("abc"))), 0);
    EXPECT_EQ(NumericValue(QVariant(QStringLiteral(""))), 0);
    EXPECT_EQ(NumericValue(QVariant(7)), 7);
    EXPECT_EQ(NumericValue(QVariant()), 0);

    // Halves go to the even neighbour: 36.5 down to 36, 37.5 up to 38.
    EXPECT_EQ(RoundEven(36.5), 36);
    EXPECT_EQ(RoundEven(37.5), 38);
    EXPECT_EQ(RoundEven(36.4), 36);
    // The result must hold more than 32 bits.
    EXPECT_EQ(RoundEven(5.0e12), 5000000000000LL);
}

}  // namespace LegendValueTest
