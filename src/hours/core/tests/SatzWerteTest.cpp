// The cell values of the further kinds: the zero rule, whole numbers with
// their failures, dates, yes/no codes, capitals and widths.
#include <gtest/gtest.h>

#include "base/core/QuickPak.h"
#include "hours/core/SatzWerte.h"
#include "testsupport/Fixture.h"

namespace SatzWerteTestDetail {

using zk::hours::IntegerAusZahl;
using zk::hours::Nullregel;
using zk::hours::TagAusDatum;

class SatzWerteTest : public zk::test::Fixture {};

TEST_F(SatzWerteTest, ZeroRuleRewritesTheCell) {
    struct Fall {
        QString zelle, danach;
        double zahl;
    };
    const Fall faelle[] = {
        {QString(), QStringLiteral("0"), 0.0},
        {QStringLiteral("   "), QStringLiteral("0"), 0.0},
        {QStringLiteral("abc"), QStringLiteral("0"), 0.0},
        {QStringLiteral("1.234,5"), QStringLiteral("1.234,5"), 1234.5},
        {QStringLiteral("-0,125"), QStringLiteral("-0,125"), -0.125},
        {QStringLiteral("1e5"), QStringLiteral("0"), 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zelle.toStdString());
        QString w = f.zelle;
        EXPECT_DOUBLE_EQ(Nullregel(w), f.zahl);
        EXPECT_EQ(w, f.danach);
    }
}

TEST_F(SatzWerteTest, IntegersRoundHalvesToEvenAndFailOutsideTheirRange) {
    struct Fall {
        double zahl;
        std::optional<qint16> ganz;
    };
    const Fall faelle[] = {
        {12.5, 12},
        {13.5, 14},
        {-2.5, -2},
        {32767.0, 32767},
        {32767.5, std::nullopt},
        {-32768.0, -32768},
        {-32768.6, std::nullopt},
        {40000.0, std::nullopt},
        {0.49, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zahl);
        EXPECT_EQ(IntegerAusZahl(f.zahl), f.ganz);
    }
    EXPECT_EQ(IntegerAusZahl(std::numeric_limits<double>::infinity()), std::nullopt);
}

// A date text is read as a date: a valid one keeps its day number, also
// 01.01.1980 (day 0); only a text that is no date takes today's.
TEST_F(SatzWerteTest, DatesKeepTheirDayNumberAndOnlyNoDateTakesToday) {
    const qint16 heute = static_cast<qint16>(zk::Date2Num());
    struct Fall {
        QString zelle;
        std::optional<qint16> tag;
    };
    const Fall faelle[] = {
        {QStringLiteral("15.03.2024"), static_cast<qint16>(zk::EDate2Num(QStringLiteral("15.03.2024")))},
        {QStringLiteral("01.01.1980"), 0},
        {QStringLiteral("2.1.1980"), 1},
        {QString(), heute},
        {QStringLiteral("abc"), heute},
        {QStringLiteral("31.02.2024"), heute},
        {QStringLiteral("01.01.2100"), std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zelle.toStdString());
        EXPECT_EQ(TagAusDatum(f.zelle), f.tag);
    }
    EXPECT_GT(zk::EDate2Num(QStringLiteral("15.03.2024")), 0);
    EXPECT_EQ(zk::hours::DatumText(0), QString());
    EXPECT_EQ(zk::hours::DatumText(zk::EDate2Num(QStringLiteral("15.03.2024"))),
              QStringLiteral("15.03.2024"));
}

TEST_F(SatzWerteTest, YesNoCodesCapitalsAndWidths) {
    struct Fall {
        QString zelle;
        qint16 code;
    };
    const Fall faelle[] = {
        {QStringLiteral("J"), 1},  {QStringLiteral("j"), 1}, {QStringLiteral("n"), 0},
        {QStringLiteral("J "), 2}, {QString(), 2},           {QStringLiteral("ja"), 2},
    };
    for (const Fall& f : faelle) EXPECT_EQ(zk::hours::JaNeinCode(f.zelle), f.code) << f.zelle.toStdString();
    EXPECT_EQ(zk::hours::SatzGross(QStringLiteral("straße äöü")), QStringLiteral("STRAßE ÄÖÜ"));
    EXPECT_EQ(zk::hours::AufBreite(QStringLiteral("abcdef"), 4), QStringLiteral("abcd"));
    EXPECT_EQ(zk::hours::AufBreite(QStringLiteral(" ab"), 4), QStringLiteral(" ab "));
}

TEST_F(SatzWerteTest, BitsAreNumberedFromTheHighestBitOfTheFirstByte) {
    QByteArray feld(4, '\0');
    zk::hours::SatzBitSetzen(feld, 0, true);
    zk::hours::SatzBitSetzen(feld, 21, true);
    EXPECT_EQ(static_cast<unsigned char>(feld[0]), 0x80);
    EXPECT_EQ(static_cast<unsigned char>(feld[2]), 0x04);
    EXPECT_TRUE(zk::hours::SatzBit(feld, 21));
    EXPECT_FALSE(zk::hours::SatzBit(feld, 20));
}

}  // namespace SatzWerteTestDetail
