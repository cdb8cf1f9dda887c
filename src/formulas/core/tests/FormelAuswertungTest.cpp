// The check, the evaluator and the number text, through action 1 as every
// caller uses them and directly where a step shows better on its own.
#include <cmath>

#include <gtest/gtest.h>

#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/tests/FormelTestFixture.h"

namespace {

using namespace FreieFormel;

class FormelAuswertungTest : public FormelTest::Fixture {
protected:
    void SetUp() override { still(); }
};

struct Fall {
    const char16_t* formel;
    double ergebnis;
    qint16 code;
};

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
        const auto a = rechnen(FormelAktion::Auswerten, QString::fromUtf16(f.formel), 9);
        EXPECT_EQ(a.code, f.code) << QString::fromUtf16(f.formel).toStdString();
        EXPECT_NEAR(a.ergebnis, f.ergebnis, 1e-7) << QString::fromUtf16(f.formel).toStdString();
    }
}

TEST_F(FormelAuswertungTest, FunctionWithoutBracketIsRecordedAndTheEvaluationGoesOn) {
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
    };
    for (const Pruefung& f : faelle) {
        QString text = QString::fromUtf16(f.eingabe);
        qint16 code = 0;
        FormelPruefen(text, code);
        EXPECT_EQ(code, f.code) << QString::fromUtf16(f.eingabe).toStdString();
        EXPECT_EQ(text, QString::fromUtf16(f.text)) << QString::fromUtf16(f.eingabe).toStdString();
    }
}

TEST_F(FormelAuswertungTest, NumberTextRule) {
    struct Zahl {
        double wert;
        const char* text;
    };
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
    EXPECT_EQ(ZahlAlsText(0.1 + 0.2), QStringLiteral(".3"));
    // Every intermediate value holds 15 significant digits.
    EXPECT_DOUBLE_EQ(rechnen(FormelAktion::Auswerten, QStringLiteral("0,1+0,2"), 15).ergebnis, 0.3);
}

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
    QString lang(kMaxTextLaenge + 1, u'1');
    qint16 code = 0;
    QString geprueft = lang;
    FormelPruefen(geprueft, code);
    EXPECT_EQ(code, FormelCode::TextZuLang);
    EXPECT_EQ(geprueft, lang);
    auto a = rechnen(FormelAktion::Auswerten, lang, 2, 7);
    EXPECT_EQ(a.code, FormelCode::TextZuLang);
    EXPECT_EQ(a.ergebnis, 0);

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
