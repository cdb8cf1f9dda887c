// Number texts of the exchange in the program's locale: the common forms,
// read without copies, and every other form, read the general way, give the
// values the general way gives.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "base/core/NumberSettings.h"
#include "office/core/ExImZahlen.h"
#include "testsupport/Fixture.h"

namespace ExImZahlenTestDetail {

using zk::office::ZahlAusText;

class ExImZahlenTest : public zk::test::Fixture {
protected:
    void SetUp() override { alt_ = zk::numberSettings(); }
    void TearDown() override { zk::numberSettings() = alt_; }
    static void trenner(const QString& dezimal, const QString& tausender) {
        zk::numberSettings().gDezimalTrenner = dezimal;
        zk::numberSettings().gTausenderTrenner = tausender;
    }

private:
    zk::NumberSettings alt_;
};

struct Fall {
    const char* text;
    std::optional<double> wert;
};

void Pruefen(const std::vector<Fall>& faelle) {
    for (const Fall& f : faelle) {
        const std::optional<double> z = ZahlAusText(QString::fromUtf8(f.text));
        ASSERT_EQ(z.has_value(), f.wert.has_value()) << f.text;
        if (!z) continue;
        EXPECT_EQ(*z, *f.wert) << f.text;
        EXPECT_EQ(std::signbit(*z), std::signbit(*f.wert)) << f.text;
    }
}

TEST_F(ExImZahlenTest, GermanSeparatorsCommonAndOtherForms) {
    trenner(QStringLiteral(","), QStringLiteral("."));
    Pruefen({
        {"7", 7.0},
        {"-12,5", -12.5},
        {"1.234,5", 1234.5},
        {"1.2.3,4", 123.4},  // thousands separators dropped wherever they stand
        {"1,2.3", 1.23},     // also after the decimal separator
        {"0,1", 0.1},        // rounded to the nearest double, as the general way rounds
        {"12345678901234567890,123", 12345678901234567890.123},
        {"-0", -0.0},
        {"007", 7.0},
        {" 3,5 ", 3.5},  // blanks around: the general way
        {"+3", 3.0},
        {"1,", 1.0},
        {",5", 0.5},
        {"1,2,3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e5", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"3-", std::nullopt},
    });
}

TEST_F(ExImZahlenTest, PointAsDecimalAndNoThousandsSeparator) {
    trenner(QStringLiteral("."), QString());
    Pruefen({
        {"2.75", 2.75},
        {"-0.5", -0.5},
        {"1,5", std::nullopt},
        {"1.2.3", std::nullopt},
    });
}

}  // namespace ExImZahlenTestDetail
