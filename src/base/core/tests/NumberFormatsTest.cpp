#include <gtest/gtest.h>

#include "base/core/NumberFormats.h"
#include "testsupport/Fixture.h"

namespace NumberFormatsTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class NumberFormats : public zk::test::Fixture {};

TEST_F(NumberFormats, ProgramStartsWithTwoDecimalsAndNoBillOfQuantitiesFormats) {
    const zk::Session& s = zk::session();
    EXPECT_EQ(s.gProjNk, 2);
    EXPECT_EQ(s.gFmtBetragLeer, U("#,0.00;;\\ \\"));
    EXPECT_EQ(s.gFmtPreis, U("#,0.00"));
    EXPECT_EQ(s.gFmtLVBetragLeer, QString());
    EXPECT_EQ(s.gLVBez1, QString());
}

TEST_F(NumberFormats, G_InitZahlenFormateBuildsEveryFormatFromItsDecimals) {
    zk::Session& s = zk::session();
    s.gProjNk = 0;
    s.gPrLiNk = 3;
    s.gLVStdNk = 0;
    s.gLVPosNk = 3;
    s.gLVAbrNk = 2;
    s.gLVRechenNk = 4;
    s.gLVNkZusatz = 0;
    BIBModul01::G_InitZahlenFormate();
    EXPECT_EQ(s.gFmtBetrag, U("#,0"));
    EXPECT_EQ(s.gFmtBetragLeer, U("#,0;;\\ \\"));
    EXPECT_EQ(s.gFmtPreis, U("#,0.000"));
    EXPECT_EQ(s.gFmtPreisLeer, U("#,0.000;;\\ \\"));
    EXPECT_EQ(s.gFmtLVBetrag, U("#,0"));
    EXPECT_EQ(s.gFmtLVBetragLeer, U("#,0;;\\ \\"));
    EXPECT_EQ(s.gFmtLVPreisLeer, U("#,0;;\\ \\"));
    EXPECT_EQ(s.gFmtLVZusatzLeer, U("#,0.000;;\\ \\"));
    EXPECT_EQ(s.gFmtK7Leer, U("#,0.00;;\\ \\"));
    EXPECT_EQ(s.gFmtLVRechenLeer, U("#,0.0000;;\\ \\"));
    EXPECT_EQ(s.gFmtLVNkZusatzLeer, U("#,0.;;\\ \\"));

    s.gProjNk = 2;
    s.gLVStdNk = 3;
    BIBModul01::G_InitZahlenFormate();
    EXPECT_EQ(s.gFmtBetragLeer, U("#,0.00;;\\ \\"));
    EXPECT_EQ(s.gFmtLVBetrag, U("#,0.000"));
}

}  // namespace NumberFormatsTest
