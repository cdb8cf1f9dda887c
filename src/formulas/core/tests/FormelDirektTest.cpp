// The direct way of the evaluator against the rewriting it stands in for,
// the value of a number text against reading the text, and the rounding of
// the service against the program's commercial rounding.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "base/core/Rounding.h"
#include "formulas/core/FormelAuswertung.h"
#include "formulas/core/FormelCodes.h"
#include "formulas/core/FormelDirekt.h"
#include "formulas/core/tests/FormelTestFixture.h"

namespace FormelDirektTests {

using namespace FreieFormel;

class FormelDirektTest : public FormelTest::Fixture {
protected:
    void SetUp() override { still(); }
};

// Stricter than ==: 0 and -0 count as different, and a value that is not a number equals itself if
// its bits agree.
bool GleicheBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// 17 significant digits tell any two doubles apart, so a difference in the last bit shows in the
// failure message.
std::string Zeigen(double v) {
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.17g", v);
    return puffer;
}

// Formulas after the check; `direkt` tells whether the direct way takes them.
struct Fall {
    const char16_t* formel;
    bool direkt;
};
// A false does not mean that the formula is wrong: -5 and 1 + 2 have good values and are merely
// left to the rewriting. The direct way also steps back when a value on the way has no number
// text, as 999999999999999,4+0,5 does by rounding up to 1E15. Rows such as 1/3*3 show whether it
// rounds after each step: .333333333333333 times 3 is .999999999999999, not 1.
const Fall kFaelle[] = {
    {u"2*1,25+3", true},
    {u"2*(1,25+3)", true},
    {u"[1,5+0,5]*{2,6-0,24}", true},
    {u"0,1+0,2", true},
    {u"1/3", true},
    {u"(1/3)", true},
    {u"1/3*3", true},
    {u"2/3+1/3", true},
    {u"(0,76*2,01)*3", true},
    {u"10/4/5", true},
    {u"1-2-3", true},
    {u"1-2+3-4", true},
    {u"5", true},
    {u"5,50", true},
    {u"(5,50)", true},
    {u"((((2))))", true},
    {u".5*.5", true},
    {u"007*3", true},
    // Brackets whose value is negative, in every place a sign can take.
    {u"(1-3)*2", true},
    {u"2*(1-3)", true},
    {u"5-(1-3)*2", true},
    {u"5-2*(1-3)", true},
    {u"(1-3)-(4-9)", true},
    {u"2-(0-3)*(0-1)", true},
    {u"10/(1-3)/2", true},
    {u"1+(0-2)*3+(1-5)", true},
    {u"(0-1)", true},
    {u"0*(0-1)", true},
    {u"3-(3)", true},
    // Values of 16 and 17 digits and their rounding to 15.
    {u"0,1*3", true},
    {u"1,1*1,1*1,1*1,1", true},
    {u"123456789012345,5*1", true},
    {u"(123456789012345,5)+1", true},
    {u"99999999999999,95+0", true},
    {u"0,000000001*3", true},
    {u"(0,000000001/3)*3", true},
    {u"12345678901234567890*0", false},
    {u"(999999999999999,9)", false},
    {u"999999999999999,4+0,5", false},
    {u"99999999*99999999", false},
    // Powers and functions of a bracket.
    {u"2^3", true},
    {u"2^3^2", true},
    {u"2*3^2-1", true},
    {u"2^(0-1)", true},
    {u"2^(0-1)-(0-1)", true},
    {u"1,1^0,5", true},
    {u"3-(0-2)^2", false},
    {u"(0-2)^2", false},
    {u"0^(0-1)", false},
    {u"SIN(1)", true},
    {u"W(2,25)^2", true},
    {u"3*W(2,25)^2/4", true},
    {u"2-SIN(0-1)", true},
    {u"SIN(0-1)*3", true},
    {u"ARCCOT(1)*ABS(0-2)", true},
    {u"ARCSIN(0,5)+ARCCOS(0,5)+ARCTAN(1)", true},
    {u"LG(1000)+LN(2)+EXP(1)+TAN(1)+COT(1)+COS(0)", true},
    {u"ARCSIN(2)", false},
    {u"LN(0)", false},
    {u"W(0-1)", false},
    {u"COT(0)", false},
    {u"EXP(40)", false},
    {u"SINX(1)", false},
    {u"COTAN(1)", false},
    {u"SIN1", false},
    {u"SIN()", false},
    // Errors and everything else are left to the rewriting.
    {u"1/0", false},
    {u"(1/0)+2", false},
    {u"2/(1-1)", false},
    {u"-5", false},
    {u"2*-3", false},
    {u"2--3", false},

    {u"2(3)", false},
    {u"(2)(3)", false},
    {u"()", false},
    {u"(1+2", false},
    {u"1+2)", false},
    {u"1+", false},
    {u"5.", false},
    {u".", false},
    {u"1.2.3", false},
    {u"", false},
    {u"1 + 2", false},
    {u"PI*2", false},
    {u"SIN(30*AG)", false},
    {u"L*2", false},
    {u"1E5*2", false},
};

TEST_F(FormelDirektTest, TheDirectWayGivesWhatTheRewritingGives) {
    for (const Fall& f : kFaelle) {
        QString text = QString::fromUtf16(f.formel);
        qint16 pruefCode = 0;
        // Both ways work on the checked text, with its points and round brackets, so the check has
        // to come first.
        FormelPruefen(text, pruefCode);
        double direkt = -7;
        EXPECT_EQ(DirektAuswerten(text, direkt), f.direkt) << text.toStdString();
        // Success must leave the caller's code as it was, which a start at 0 alone could not tell
        // from setting it to 0.
        for (const qint16 vorher : {qint16(0), qint16(-1)}) {
            // Both results start with the same value, so the comparison also holds where neither
            // way writes one.
            double schnell = 0.5, allgemein = 0.5;
            qint16 codeSchnell = vorher, codeAllgemein = vorher;
            FormelAuswerten(text, schnell, codeSchnell);
            FormelAuswertenAllgemein(text, allgemein, codeAllgemein);
            EXPECT_TRUE(GleicheBits(schnell, allgemein))
                << text.toStdString() << ": " << Zeigen(schnell) << " " << Zeigen(allgemein);
            EXPECT_EQ(codeSchnell, codeAllgemein) << text.toStdString();
            if (f.direkt) {
                // Compared only where the direct way took the formula; after a refusal its value
                // has no meaning.
                EXPECT_TRUE(GleicheBits(direkt, allgemein)) << text.toStdString();
                EXPECT_EQ(codeAllgemein, vorher) << text.toStdString();
            }
        }
    }
}

// The number text's value by reading the text, for values of every kind.
double Gelesen(double wert, bool& hatText) {
    const QString text = ZahlAlsText(wert);
    hatText = !text.isEmpty();
    // The 0 is a filler for values without a text; callers look at hatText first.
    return hatText ? ZahlLesen(text) : 0;
}

TEST_F(FormelDirektTest, TheValueOfANumberTextIsWhatReadingTheTextGives) {
    // Values where rounding to 15 digits matters: 4.35 * 100 is 434.99999999999994 and has to
    // become 435, 12345678901234.25 is another exact tie, and 999999999999999.4 stays just inside
    // the range. Minus zero has the text "0" and so must come back as plain zero.
    const double kRand[] = {0.0,
                            -0.0,
                            1.0,
                            -2.5,
                            0.1,
                            1.0 / 3,
                            2.0 / 3,
                            123456789012345.5,  // halfway between two numbers of 15 digits
                            -123456789012345.5,
                            12345678901234.25,
                            999999999999999.4,
                            999999999999999.6,  // rounds up to 1E15: no number text
                            1e15,
                            1e-8,
                            9.99999999999999e-9,
                            0.30000000000000004,
                            1.0000000000000002,
                            4.35 * 100,
                            1e-300,
                            5e-324,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double w : kRand) {
        bool hatText = false;
        const double erwartet = Gelesen(w, hatText);
        double wert = -7;
        // ZahlTextWert has to refuse exactly the values whose text is empty, and otherwise give
        // the same bits as the way through the text.
        ASSERT_EQ(ZahlTextWert(w, wert), hatText) << Zeigen(w);
        if (hatText) {
            EXPECT_TRUE(GleicheBits(wert, erwartet)) << Zeigen(w);
        }
    }
    // Quotients and products of short decimals, as formulas give them.
    std::uint64_t zufall = 88172645463325252ULL;
    const auto naechste = [&zufall] {
        zufall ^= zufall << 13;
        zufall ^= zufall >> 7;
        zufall ^= zufall << 17;
        return zufall;
    };
    for (int i = 0; i < 20000; ++i) {
        const double a = static_cast<double>(naechste() % 1000000) / 1000;
        // The added 1 keeps b at 0.01 or more, as a is divided by it below.
        const double b = static_cast<double>(naechste() % 100000 + 1) / 100;
        // The remainder is unsigned; without the inner conversion to int, subtracting 15 from a
        // smaller one would wrap round to a huge number. The exponent runs from -15 to 14.
        const double exponent = static_cast<double>(static_cast<int>(naechste() % 30) - 15);
        // The scaled difference may be negative, and it can pass 1E15, so values without a number
        // text turn up as well.
        for (const double w : {a * b, a / b, (a - b) * std::pow(10.0, exponent)}) {
            bool hatText = false;
            const double erwartet = Gelesen(w, hatText);
            double wert = -7;
            ASSERT_EQ(ZahlTextWert(w, wert), hatText) << Zeigen(w);
            if (hatText) {
                ASSERT_TRUE(GleicheBits(wert, erwartet)) << Zeigen(w);
            }
        }
    }
}

TEST_F(FormelDirektTest, ResultsAreRoundedAsTheCommercialRoundingDoes) {
    // The powers of ten up to 1E22 are exact doubles, and the power gives them.
    double zehner = 1;
    // The repeated product stays exact this far because 5^22 is still below 2^53; 5^23 is not, so
    // the comparison could not go on to 23.
    for (int nk = 0; nk <= 22; ++nk, zehner *= 10) EXPECT_EQ(std::pow(10.0, nk), zehner) << nk;
    // 2,675 and 1,005 lie slightly below their half as doubles, so the outcome depends on how the
    // rounding treats such values. The bracketed formulas bring in negative results without a
    // leading sign.
    const char16_t* werte[] = {u"2,675",   u"1,005",     u"0,5",        u"2,5",     u"1/3",      u"2/3",
                               u"123,455", u"0,0000005", u"99999,9995", u"(0-2,5)", u"(0-1,005)"};
    for (const char16_t* w : werte) {
        QString text = QString::fromUtf16(w);
        qint16 code = 0;
        FormelPruefen(text, code);
        double roh = 0;
        // Gives the unrounded value, which RundenKaufm then rounds for the comparison.
        FormelAuswertenAllgemein(text, roh, code);
        // The places go from negative ones to beyond 22, where the powers of ten are no longer
        // exact; 22 and 23 stand on either side of that bound.
        for (const qint16 nk : {qint16(-3), qint16(-1), qint16(0), qint16(1), qint16(2), qint16(3), qint16(5),
                                qint16(15), qint16(22), qint16(23), qint16(30)}) {
            const Antwort a = rechnen(FormelAktion::Auswerten, QString::fromUtf16(w), nk);
            EXPECT_TRUE(GleicheBits(a.ergebnis, BIBModul01::RundenKaufm(roh, nk)))
                << text.toStdString() << " nk " << nk << ": " << Zeigen(a.ergebnis);
        }
    }
}

}  // namespace FormelDirektTests
