// The check, the evaluator and the number text, through action 1 as every
// caller uses them and directly where a step shows better on its own.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/tests/FormelTestFixture.h"

namespace {

using namespace FreieFormel;

class FormelAuswertungTest : public FormelTest::Fixture {
protected:
    // The overflow test sets zustand().still back to false for itself, because it looks at the
    // messages shown.
    void SetUp() override { still(); }
};

struct Fall {
    const char16_t* formel;
    double ergebnis;
    qint16 code;
};

// Powers are worked from the left: 2^3^2 is 8^2 = 64 and not 2^9. A leading minus binds closer
// than the power, so -2^2 is 4, but in 3-2^2 the minus is an operator and the result is -1. Blank
// text and text that is only a comment give 0 without an error, and 1/3 shows the rounding to two
// decimals when no number of places is given.
TEST_F(FormelAuswertungTest, PrecedenceSignsCommasBlanksAndBrackets) {
    const Fall faelle[] = {
        {u"5+3", 8, 0},        {u"2,5*2", 5, 0},           {u"2+3*4", 14, 0},        {u"(2+3)*4", 20, 0},
        {u"10-2-3", 5, 0},     {u"6/2*3", 9, 0},           {u"2^3^2", 64, 0},        {u"-2^2", 4, 0},
        {u"3-2^2", -1, 0},     {u"2*-3", -6, 0},           {u"2--3", 5, 0},          {u"5+-3", 2, 0},
        {u"1 000+1", 1001, 0}, {u"[2+3]*{1+1}", 10, 0},    {u"((2))", 2, 0},         {u"-(2+3)", -5, 0},
        {u"2**3", 8, 0},       {u"(-2)^3", -8, 0},         {u"5.*2", 10, 0},         {u"", 0, 0},
        {u"   ", 0, 0},        {u"; nur Kommentar", 0, 0}, {u"5+3 ;note", 8, 0},     {u"5 'note' +3", 8, 0},
        {u"1,25", 1.25, 0},    {u"-.5*2", -1, 0},          {u"2*(3+(4-1))/3", 4, 0}, {u"+5", 5, 0},
        {u"10/4", 2.5, 0},     {u"1/3", 0.33, 0},
    };
    for (const Fall& f : faelle) {
        const auto a = rechnen(FormelAktion::Auswerten, QString::fromUtf16(f.formel));
        EXPECT_EQ(a.code, f.code) << QString::fromUtf16(f.formel).toStdString();
        EXPECT_DOUBLE_EQ(a.ergebnis, f.ergebnis) << QString::fromUtf16(f.formel).toStdString();
    }
}

TEST_F(FormelAuswertungTest, ConstantsAndFunctionsWithTheirDomains) {
    const double pi = 4 * std::atan(1.0);
    struct Genau {
        const char16_t* formel;
        double ergebnis;
        qint16 code;
    };
    // Angles are in radians; AG turns degrees into radians and AR turns them back, hence
    // SIN(30*AG) = 0.5 and ARCTAN(1)*AR = 45. The error rows pair each code with its cause: 12 for
    // a logarithm of zero or less, 13 for a root of a negative value, 15 for a division by zero,
    // 18 for an argument outside the function's domain. A negative base fails only with a broken
    // exponent here; (-2)^3 above gives -8.
    const Genau faelle[] = {
        {u"SIN(30*AG)", 0.5, 0},
        {u"ARCTAN(1)*AR", 45, 0},
        {u"W(16)", 4, 0},
        {u"LG(1000)", 3, 0},
        {u"ARCSIN(1)", pi / 2, 0},
        {u"ARCSIN(-1)", -pi / 2, 0},
        {u"ARCCOS(-1)", pi, 0},
        {u"ARCCOS(1)", 0, 0},
        {u"ARCCOT(1)", pi / 4, 0},
        {u"ABS(-3)", 3, 0},
        {u"EXP(0)", 1, 0},
        {u"LN(EXP(2))", 2, 0},
        {u"COS(0)+TAN(0)", 1, 0},
        {u"COT(PI/4)", 1, 0},
        {u"SIN(2)^2", std::sin(2.0) * std::sin(2.0), 0},
        {u"ARCSIN(2)", 0, 18},
        {u"COT(0)", 0, 18},
        {u"LN(0)", 0, 12},
        {u"LG(-1)", 0, 12},
        {u"W(-4)", 0, 13},
        {u"(-8)^(1/3)", 0, 13},
        {u"1/0", 0, 15},
        {u"1/(2-2)", 0, 15},
        {u"(2+3", 0, 11},
        {u"()", 0, 11},
        {u")(", 0, 16},
        {u"(2)(3)", 0, 16},
        {u"*5", 0, 14},
        {u"2(3)", 0, 16},
    };
    for (const Genau& f : faelle) {
        // Nine decimals keep the rounding of the result well below the tolerance of 1e-7, so that
        // a deviation comes from the function itself.
        const auto a = rechnen(FormelAktion::Auswerten, QString::fromUtf16(f.formel), 9);
        EXPECT_EQ(a.code, f.code) << QString::fromUtf16(f.formel).toStdString();
        EXPECT_NEAR(a.ergebnis, f.ergebnis, 1e-7) << QString::fromUtf16(f.formel).toStdString();
    }
}

TEST_F(FormelAuswertungTest, FunctionWithoutBracketIsRecordedAndTheEvaluationGoesOn) {
    // The code is set, yet the value is worked out as the sine of -5, which is 0.9589 and rounds
    // to 0.96. A caller therefore cannot take a result other than 0 as a sign of success.
    auto a = rechnen(FormelAktion::Auswerten, QStringLiteral("SIN-5"));
    EXPECT_EQ(a.code, FormelCode::FunktionOhneKlammer);
    EXPECT_DOUBLE_EQ(a.ergebnis, 0.96);
    // SIN5 is one undefined name.
    EXPECT_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("SIN5")).code, FormelCode::NameUnbekannt);
}

TEST_F(FormelAuswertungTest, CheckCodesAndTheNormalisedText) {
    struct Pruefung {
        const char16_t* eingabe;
        qint16 code;
        const char16_t* text;
    };
    // The third column is the text as the check leaves it: upper case, decimal points, round
    // brackets, and blanks in place of a quoted comment or a point without digits. 'x' becomes
    // three blanks, so what follows keeps its position. A semicolon cuts the text before the
    // quotes are matched, which is why 'a;b' ends as an open comment with code 17. An underscore
    // passes in the name before the equals sign (x_1=4) but gives code 3 behind it (a=b_c) or
    // without one.
    const Pruefung faelle[] = {
        {u"5+", 19, u"5+"},
        {u"(5+)", 19, u"(5+)"},
        {u"5*/2", 10, u"5*/2"},
        {u"5+/", 10, u"5+/"},
        {u"1.2.3", 20, u"1.2.3"},
        {u"5+.+3", 21, u"5+ +3"},
        {u"5'comment", 17, u"5'COMMENT"},
        {u"5<6", 3, u"5<6"},
        {u"a=b_c", 3, u"A=B_C"},
        {u"2(3)", 16, u"2(3)"},
        {u"5 'a;b' +3", 17, u"5 'A"},
        {u"l*[b+1]", 0, u"L*(B+1)"},
        {u"x_1=4", 0, u"X_1=4"},
        {u"5.*2", 0, u"5 *2"},
        {u"ä*ß", 0, u"Ä*ß"},
        {u"2,5 'x' *2", 0, u"2.5     *2"},
        // Blanks at the end: only the last character looks at them.
        {u"5+   ", 0, u"5+   "},
        {u"(5+)   ", 19, u"(5+)   "},
        {u"5.   ", 0, u"5.   "},
        {u"5.*2  ", 0, u"5 *2  "},
        {u"a=b_c   ", 3, u"A=B_C   "},
        {u"1.2.3  ", 20, u"1.2.3  "},
        {u"2(3)   ", 16, u"2(3)   "},
        {u"x_1   ", 3, u"X_1   "},
        {u"5 +.+3   ", 21, u"5 + +3   "},
        {u"  ", 0, u"  "},
        {u"3*(2,5+1)   ;Rest", 0, u"3*(2.5+1)   "},
        {u"1\n+2  ", 0, u"1+2  "},
    };
    for (const Pruefung& f : faelle) {
        // The check rewrites the text in place, so each row works on its own copy.
        QString text = QString::fromUtf16(f.eingabe);
        qint16 code = 0;
        FormelPruefen(text, code);
        EXPECT_EQ(code, f.code) << QString::fromUtf16(f.eingabe).toStdString();
        EXPECT_EQ(text, QString::fromUtf16(f.text)) << QString::fromUtf16(f.eingabe).toStdString();
    }
}

struct Zahl {
    double wert;
    const char* text;
};

TEST_F(FormelAuswertungTest, NumberTextRule) {
    // From 0.0001 upwards the zero before the point is left out; below that it is written, and the
    // value is spelt out without an exponent. The text is empty for values that are not finite and
    // from 1E15 on, also where only the rounding to 15 digits gets there, as with
    // 999999999999999.9. Minus zero loses its sign.
    const Zahl faelle[] = {
        {0.5, ".5"},
        {-0.25, "-.25"},
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {0.00001, "0.00001"},
        {0.000015, "0.000015"},
        {-0.000015, "-0.000015"},
        {0.0001, ".0001"},
        {1.0 / 3, ".333333333333333"},
        {123456789012345.0, "123456789012345"},
        {2.5e-10, "0.00000000025"},
        {1e15, ""},
        {-1e15, ""},
        {999999999999999.9, ""},
        {HUGE_VAL, ""},
        {std::nan(""), ""},
    };
    for (const Zahl& f : faelle) EXPECT_EQ(ZahlAlsText(f.wert), QString::fromLatin1(f.text)) << f.wert;
    // The sum is 0.30000000000000004 as a double; the 17th digit falls away in the text.
    EXPECT_EQ(ZahlAlsText(0.1 + 0.2), QStringLiteral(".3"));
    // Every intermediate value holds 15 significant digits.
    EXPECT_DOUBLE_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("0,1+0,2"), 15).ergebnis, 0.3);
}

// The 15-digit rule by way of printf, to hold the number text against.
QString NachPrintf(double wert) {
    if (!std::isfinite(wert) || std::fabs(wert) >= 1e15) return {};
    if (wert == 0) return QStringLiteral("0");
    char puffer[400];
    std::snprintf(puffer, sizeof puffer, "%.15g", wert);
    QString text = QString::fromLatin1(puffer);
    // printf changes to an exponent in two cases: below 1E-4, and when rounding to 15 digits
    // reaches 1E15. The second has no number text, so it returns empty. A value just below 1E-4
    // that rounds up to it prints as 0.0001 and does not come in here.
    if (text.contains(u'e')) {
        if (std::fabs(wert) >= 1e-4) return {};
        std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(wert));
        const QString s = QString::fromLatin1(puffer);
        const qsizetype e = s.indexOf(u'e');
        // Takes the digit before the point and the 14 behind it. 2.5e-10 prints as
        // 2.50000000000000e-10, which leaves the digits 25; the exponent -10 then puts nine zeros
        // between the point and them.
        QString ziffern = s.left(1) + s.mid(2, e - 2);
        while (ziffern.size() > 1 && ziffern.endsWith(u'0')) ziffern.chop(1);
        const int exponent = s.mid(e + 1).toInt();
        return (wert < 0 ? QStringLiteral("-0.") : QStringLiteral("0.")) + QString(-exponent - 1, u'0') +
               ziffern;
    }
    // Reached only by texts without an exponent; the small values have returned above with their
    // leading zero kept.
    if (text.startsWith(u"0."))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."))
        text.remove(1, 1);
    return text;
}

// Short values take a quicker way to their text and back than long ones:
// both ways give the same texts and values, on either side of each bound.
TEST_F(FormelAuswertungTest, NumberTextAndReadingAgreeOnEveryWay) {
    // 0.1234567890123456 has 16 digits and is rounded in the last one. 0.00009999999999999999
    // rounds up to 0.0001 and with that also changes to the form without the leading zero.
    const Zahl faelle[] = {
        {0.1234567890123456, ".123456789012346"},
        {1234567890.123456, "1234567890.12346"},
        {123456789012.5, "123456789012.5"},
        {0.00009999999999999999, ".0001"},
        {0.00012345678901234567, ".000123456789012346"},
        {-4.35, "-4.35"},
    };
    for (const Zahl& f : faelle) EXPECT_EQ(ZahlAlsText(f.wert), QString::fromLatin1(f.text)) << f.wert;
    // The smallest normal and subnormal values.
    EXPECT_EQ(ZahlAlsText(2.2250738585072014e-308),
              QStringLiteral("0.") + QString(307, u'0') + QStringLiteral("22250738585072"));
    EXPECT_EQ(ZahlAlsText(5e-324),
              QStringLiteral("0.") + QString(323, u'0') + QStringLiteral("494065645841247"));

    std::uint64_t zustand = 88172645463325252ull;  // xorshift, the same values on every run
    auto naechste = [&zustand] {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        return zustand;
    };
    for (int i = 0; i < 8000; ++i) {
        double wert = 0;
        const std::uint64_t z = naechste();
        // Four kinds in turn: any bit pattern, including infinities and values that are not
        // numbers; up to eight digits divided by a power of ten up to 1E22; products with
        // sevenths, which have long fractions; and the double just below a power of ten, where
        // rounding to 15 digits carries through every place.
        switch (i % 4) {
            // Copies the bits, as a converted integer would never give subnormal or infinite
            // values.
            case 0: std::memcpy(&wert, &z, sizeof wert); break;
            case 1:
                wert = static_cast<double>(z % 100000000) / std::pow(10.0, static_cast<double>(z % 23));
                break;
            case 2:
                wert = (static_cast<double>(z % 100000) / 100) * (static_cast<double>((z >> 20) % 1000) / 7);
                break;
            default: wert = std::nextafter(std::pow(10.0, static_cast<double>(z % 36) - 20), 0.0); break;
        }
        const QString text = ZahlAlsText(wert);
        ASSERT_EQ(text, NachPrintf(wert)) << wert;
        // An empty text stands for no value, so there is nothing to read back. Otherwise the
        // reading has to match strtod exactly, not just closely.
        if (!text.isEmpty()) {
            ASSERT_EQ(ZahlLesen(text), std::strtod(text.toLatin1().constData(), nullptr)) << wert;
        }
    }

    // Reading: 2^53 units and powers beyond 1E22 are read the long way.
    EXPECT_EQ(ZahlLesen(u"9007199254740993"), 9007199254740992.0);
    // 2^53 + 1 in the line above has no double of its own and falls to the even neighbour 2^53;
    // 2^53 - 1 is exact.
    EXPECT_EQ(ZahlLesen(u"9007199254740991"), 9007199254740991.0);
    EXPECT_EQ(ZahlLesen(u"1E22"), 1e22);
    // 1E22 is the last power of ten that a double holds exactly, so 1E23 already depends on
    // correct rounding.
    EXPECT_EQ(ZahlLesen(u"1E23"), 1e23);
    EXPECT_EQ(ZahlLesen(u"123456789012345678E-3"), 123456789012345.678);
    EXPECT_EQ(ZahlLesen(u"-0.1"), -0.1);
    EXPECT_EQ(ZahlLesen(u"4.35D-22"), 4.35e-22);
    // Minus zero compares equal to zero, so only the sign bit can show that the sign was read.
    EXPECT_TRUE(std::signbit(ZahlLesen(u"-0")));
}

// Leading blanks are skipped and reading stops at the first character that does not fit, so ".5*3"
// gives 0.5 and an E without digits is ignored. D serves as an exponent letter like E. Text
// without a number gives 0, and too large an exponent gives infinity instead of an error.
TEST_F(FormelAuswertungTest, NumericReadingTakesTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(ZahlLesen(QStringLiteral("  -1.5E2xyz")), -150);
    EXPECT_DOUBLE_EQ(ZahlLesen(QStringLiteral("2D3")), 2000);
    EXPECT_DOUBLE_EQ(ZahlLesen(QStringLiteral(".5*3")), 0.5);
    EXPECT_DOUBLE_EQ(ZahlLesen(QStringLiteral("1E")), 1);
    EXPECT_DOUBLE_EQ(ZahlLesen(QStringLiteral("abc")), 0);
    EXPECT_TRUE(std::isinf(ZahlLesen(QStringLiteral("1E400"))));
    EXPECT_DOUBLE_EQ(ZahlLesen(QStringLiteral("1E-400")), 0);
}

// A value beyond the number text ends the evaluation with code 23 and 0,
// and the evaluator itself shows nothing.
TEST_F(FormelAuswertungTest, OverflowIsRefusedWithItsCodeAndResultZero) {
    // With the quiet setting on, the check for shown messages at the end would prove nothing.
    zustand().still = false;
    const char16_t* faelle[] = {u"1000000*1000000000+5",
                                u"10^400",
                                u"0^-1",
                                u"EXP(1000)",
                                u"1E15",
                                u"(1000000*1000000000)+5",
                                u"1E400",
                                u"999999999999999+1"};
    for (const char16_t* f : faelle) {
        // Starts at -1 so that a 0 afterwards shows that the evaluator wrote it.
        double ergebnis = -1;
        qint16 code = 0;
        QString text = QString::fromUtf16(f);
        FormelPruefen(text, code);
        FormelAuswerten(text, ergebnis, code);
        EXPECT_EQ(code, FormelCode::Ueberlauf) << QString::fromUtf16(f).toStdString();
        if (QStringView(f).startsWith(u'(')) continue;  // a failed bracket: the outer level goes on
        EXPECT_EQ(ergebnis, 0) << QString::fromUtf16(f).toStdString();
    }
    EXPECT_TRUE(ui().shownMessages().empty());
    EXPECT_DOUBLE_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("999999999999998+1"), 0).ergebnis,
                     999999999999999.0);
}

TEST_F(FormelAuswertungTest, LimitsAreRefusedBeforeAnythingIsDone) {
    // One character over the limit. The check must set the code and hand the text back unchanged,
    // neither shortened nor normalised.
    QString lang(kMaxTextLaenge + 1, u'1');
    qint16 code = 0;
    QString geprueft = lang;
    FormelPruefen(geprueft, code);
    EXPECT_EQ(code, FormelCode::TextZuLang);
    EXPECT_EQ(geprueft, lang);
    auto a = rechnen(FormelAktion::Auswerten, lang, 2, 7);
    EXPECT_EQ(a.code, FormelCode::TextZuLang);
    EXPECT_EQ(a.ergebnis, 0);

    // One level over the limit is refused, while exactly kMaxKlammerTiefe levels, tried below,
    // still evaluate; the bound itself is allowed.
    const QString tief = QString(kMaxKlammerTiefe + 1, u'(') + u'1' + QString(kMaxKlammerTiefe + 1, u')');
    a = rechnen(FormelAktion::Auswerten, tief);
    EXPECT_EQ(a.code, FormelCode::KlammernZuTief);
    EXPECT_EQ(a.ergebnis, 0);
    const QString gerade = QString(kMaxKlammerTiefe, u'(') + u'1' + QString(kMaxKlammerTiefe, u')');
    a = rechnen(FormelAktion::Auswerten, gerade);
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.ergebnis, 1);
}

}  // namespace
