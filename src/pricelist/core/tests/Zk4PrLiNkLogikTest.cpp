// The decimals of a whole price list.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "pricelist/core/Zk4PrLiNkLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "testsupport/FaultyFileIo.h"

namespace Zk4PrLiNkLogikTest {

using Nachkomma = PlTest::ListeTest;

// Checks how a new number of decimals is applied to a complete list: opening, rounding the stored
// prices, and writing the header after the articles. That order makes the header the sign of a
// finished run, because it holds the old number until the articles are done. The tests compare the
// file itself, read back through the fixture's helpers, with what the dialog logic reports. A list
// held by an editor is refused at opening.
TEST_F(Nachkomma, AListHeldForWritingOpensNoDialog) {
    // Another copy of the program asks for the list an editor holds.
    EXPECT_FALSE(oeffnetNebenEinemEditor([&] { return Zk4PrLiNkLogik().oeffnen(prefix()); }));
}

TEST_F(Nachkomma, DecimalsReRoundEveryPriceAndTheHeaderComesLast) {
    // The values sit on or near a rounding edge. -0.125 is expected as -0.12, whereas std::round,
    // which takes halves away from zero, would lead to -0.13.
    QList<GLTyp::PLSatz> artikel{PlTest::Artikel(QStringLiteral("A1"), QStringLiteral("x"), 12.345, 12.344),
                                 PlTest::Artikel(QStringLiteral("A2"), QStringLiteral("y"), -0.125, 1.0005)};
    artikel[0].LiPrLief = 3.3333;
    artikel[0].EKPreis = 2.9999;
    artikel[0].Datum = 1234;
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 3));
    {
        Zk4PrLiNkLogik nk;
        ASSERT_TRUE(nk.oeffnen(prefix()));
        EXPECT_EQ(nk.nachkomma(), 3);
        const QByteArray vorher = zmp();
        EXPECT_TRUE(nk.uebernehmen(3));  // the same number writes nothing
        EXPECT_EQ(zmp(), vorher);
        EXPECT_TRUE(nk.uebernehmen(2));
        // Only the decimals of the header (bytes 113-114) and the four prices
        // of each article (bytes 125-156) change.
        const QByteArray nachher = zmp();
        ASSERT_EQ(nachher.size(), vorher.size());
        // Records are 220 bytes long, so i / 220 is the record counted from 0 and i % 220 the
        // offset in it. Byte 345, for example, is offset 125 of record 1, the first price byte of
        // the first article.
        for (int i = 0; i < nachher.size(); ++i) {
            const int satz = i / 220, stelle = i % 220;
            const bool darf = satz == 0 ? (stelle == 113 || stelle == 114) : (stelle >= 125 && stelle <= 156);
            if (!darf) {
                EXPECT_EQ(nachher[i], vorher[i]) << "record " << satz + 1 << ", byte " << stelle;
            }
        }
        // The loop only permits changes in the price bytes; this makes sure that the first
        // article's prices really did change.
        EXPECT_NE(nachher.mid(220 + 125, 32), vorher.mid(220 + 125, 32));
    }
    EXPECT_EQ(kopf().Nachkomma, 2);
    // Besides the file, the settings of the current project follow, so prices are shown with the
    // new decimals at once.
    EXPECT_EQ(zk::currentProject().gPrLiNk, 2);
    EXPECT_EQ(zk::currentProject().gFmtPreisLeer, QStringLiteral("#,0.00;;\\ \\"));
    const GLTyp::PLSatz a1 = satz(2), a2 = satz(3);
    EXPECT_DOUBLE_EQ(a1.Lo, 12.35);
    EXPECT_DOUBLE_EQ(a1.So, 12.34);
    EXPECT_DOUBLE_EQ(a1.LiPrLief, 3.33);
    EXPECT_DOUBLE_EQ(a1.EKPreis, 3.0);
    EXPECT_EQ(a1.Datum, 1234);  // the other fields stay
    EXPECT_EQ(a1.ArtBez.trimmed(), artikel[0].ArtBez);
    EXPECT_DOUBLE_EQ(a2.Lo, -0.12);
    EXPECT_DOUBLE_EQ(a2.So, 1.0);

    // 2 back to 3 keeps the values; a header of 0 decimals opens at 2.
    {
        Zk4PrLiNkLogik nk;
        ASSERT_TRUE(nk.oeffnen(prefix()));
        EXPECT_TRUE(nk.uebernehmen(3));
    }
    // Digits lost by rounding do not return: 12.345 became 12.35 and stays so with three decimals.
    EXPECT_DOUBLE_EQ(satz(2).Lo, 12.35);
    EXPECT_EQ(kopf().Nachkomma, 3);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 0));
    Zk4PrLiNkLogik nk;
    ASSERT_TRUE(nk.oeffnen(prefix()));
    EXPECT_EQ(nk.nachkomma(), 2);
}

TEST_F(Nachkomma, ARunBrokenOffByAWriteErrorKeepsTheOldDecimalsAndIsDoneAgain) {
    QList<GLTyp::PLSatz> artikel;
    for (int i = 0; i < 5; ++i)
        artikel << PlTest::Artikel(QStringLiteral("A%1").arg(i), QStringLiteral("x"), 1.2345 + i);
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 3));
    Zk4PrLiNkLogik nk;
    ASSERT_TRUE(nk.oeffnen(prefix()));
    {
        zk::test::FaultyFileIoScope io;
        // Writes fail from the third on. Record 2 is already rounded by then, record 4 is not, and
        // the header has not had its turn.
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 3, EIO);
        errors().expect(0);
        EXPECT_FALSE(nk.uebernehmen(2));
    }
    EXPECT_EQ(kopf().Nachkomma, 3);
    // The object must keep the old number too. If it already held 2, the repeated call would count
    // as "the same number" and write nothing.
    EXPECT_EQ(nk.nachkomma(), 3);
    EXPECT_DOUBLE_EQ(satz(2).Lo, 1.23);
    EXPECT_DOUBLE_EQ(satz(4).Lo, 3.2345);  // not reached
    // Running again over a half converted list does no harm, since a rounded price such as 1.23
    // rounds to itself.
    EXPECT_TRUE(nk.uebernehmen(2));
    EXPECT_EQ(kopf().Nachkomma, 2);
    for (int n = 2; n <= 6; ++n) EXPECT_DOUBLE_EQ(satz(n).Lo, std::round((1.2345 + n - 2) * 100) / 100) << n;
}

}  // namespace Zk4PrLiNkLogikTest
