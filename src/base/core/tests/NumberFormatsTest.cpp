/*
 * Checks the number format texts that are built from decimal counts kept in the project and in the
 * number settings. The first test reads the starting values. The second sets the counts, calls
 * G_InitZahlenFormate and reads the texts back from the same shared objects, so the counts have to
 * be set before the call.
 */
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberFormats.h"
#include "base/core/NumberSettings.h"
#include "testsupport/Fixture.h"

namespace NumberFormatsTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class NumberFormats : public zk::test::Fixture {};

TEST_F(NumberFormats, ProgramStartsWithTwoDecimalsAndNoBillOfQuantitiesFormats) {
    EXPECT_EQ(zk::currentProject().gProjNk, 2);
    // Without the C++ escapes the text ends in two semicolons, a backslash, a blank and a
    // backslash.
    EXPECT_EQ(zk::currentProject().gFmtBetragLeer, U("#,0.00;;\\ \\"));
    EXPECT_EQ(zk::currentProject().gFmtPreis, U("#,0.00"));
    // Still empty here; G_InitZahlenFormate fills it in the next test.
    EXPECT_EQ(zk::numberSettings().gFmtLVBetragLeer, QString());
    EXPECT_EQ(zk::currentProject().gLVBez1, QString());
}

TEST_F(NumberFormats, G_InitZahlenFormateBuildsEveryFormatFromItsDecimals) {
    zk::currentProject().gProjNk = 0;
    zk::currentProject().gPrLiNk = 3;
    zk::numberSettings().gLVStdNk = 0;
    zk::numberSettings().gLVPosNk = 3;
    zk::numberSettings().gLVAbrNk = 2;
    zk::numberSettings().gLVRechenNk = 4;
    zk::numberSettings().gLVNkZusatz = 0;
    BIBModul01::G_InitZahlenFormate();
    EXPECT_EQ(zk::currentProject().gFmtBetrag, U("#,0"));
    EXPECT_EQ(zk::currentProject().gFmtBetragLeer, U("#,0;;\\ \\"));
    EXPECT_EQ(zk::currentProject().gFmtPreis, U("#,0.000"));
    EXPECT_EQ(zk::currentProject().gFmtPreisLeer, U("#,0.000;;\\ \\"));
    EXPECT_EQ(zk::numberSettings().gFmtLVBetrag, U("#,0"));
    EXPECT_EQ(zk::numberSettings().gFmtLVBetragLeer, U("#,0;;\\ \\"));
    EXPECT_EQ(zk::numberSettings().gFmtLVPreisLeer, U("#,0;;\\ \\"));
    EXPECT_EQ(zk::numberSettings().gFmtLVZusatzLeer, U("#,0.000;;\\ \\"));
    EXPECT_EQ(zk::numberSettings().gFmtK7Leer, U("#,0.00;;\\ \\"));
    EXPECT_EQ(zk::numberSettings().gFmtLVRechenLeer, U("#,0.0000;;\\ \\"));
    // With 0 decimals this text keeps its point, whereas gFmtBetragLeer above drops it.
    EXPECT_EQ(zk::numberSettings().gFmtLVNkZusatzLeer, U("#,0.;;\\ \\"));

    // Changed counts reach the texts through another call. gProjNk 2 gives gFmtBetragLeer two
    // zeros and gLVStdNk 3 gives gFmtLVBetrag three.
    zk::currentProject().gProjNk = 2;
    zk::numberSettings().gLVStdNk = 3;
    BIBModul01::G_InitZahlenFormate();
    EXPECT_EQ(zk::currentProject().gFmtBetragLeer, U("#,0.00;;\\ \\"));
    EXPECT_EQ(zk::numberSettings().gFmtLVBetrag, U("#,0.000"));
}

}  // namespace NumberFormatsTest
