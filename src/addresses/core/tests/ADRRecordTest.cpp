// The properties of the current record: cutting, trimming, the split VAT
// number, the postcode with country code and the dates.
#include "addresses/core/tests/AdrTestSupport.h"

namespace ADRRecordTest {

class Record : public AdrTest::AdrFixture {};

TEST_F(Record, TextPropertiesCutAndTrimAsTheirFieldsSay) {
    ADRV3Cls s;
    s.InitialisiereADRType();
    // Nam1 holds 40 characters: of 45 x the last five are dropped without an error.
    s.Nam1(QString(45, QLatin1Char('x')));
    EXPECT_EQ(s.Nam1(), QString(40, QLatin1Char('x')));
    // A short code is filled with blanks to ten on reading, as ZA is to two. Ort loses just the
    // blanks at its end, while Iban and LockFlg lose those at both ends.
    s.ReMatch(QStringLiteral("ABCDE"));
    EXPECT_EQ(s.ReMatch(), QStringLiteral("ABCDE     "));
    s.Ort(QStringLiteral("  Wien  "));
    EXPECT_EQ(s.Ort(), QStringLiteral("  Wien"));
    s.Iban(QStringLiteral("  AT12 "));
    EXPECT_EQ(s.Iban(), QStringLiteral("AT12"));
    s.ZA(QStringLiteral("B"));
    EXPECT_EQ(s.ZA(), QStringLiteral("B "));
    s.LockFlg(QStringLiteral(" ANNA"));
    EXPECT_EQ(s.LockFlg(), QStringLiteral("ANNA"));
}

TEST_F(Record, VatNumberIsSplitOverTwoFields) {
    ADRV3Cls s;
    // The first 12 characters go to UIDNr. The rest, "AB", goes to UIDNrTeil2, filled to four, and
    // reading joins both without the padding.
    s.UIDNr(QStringLiteral("ATU123456789AB"));
    EXPECT_EQ(s.Satz().UIDNr, QStringLiteral("ATU123456789"));
    EXPECT_EQ(s.Satz().UIDNrTeil2, QStringLiteral("AB  "));
    EXPECT_EQ(s.UIDNr(), QStringLiteral("ATU123456789AB"));
    // 12 + 4 leaves room for 16, so the last five of these 21 characters are lost.
    s.UIDNr(QStringLiteral("DE1234567890123456789"));
    EXPECT_EQ(s.UIDNr(), QStringLiteral("DE12345678901234"));
}

TEST_F(Record, PostcodeWithCountryCode) {
    ADRV3Cls s;
    s.PLZ(QStringLiteral("80331"));
    EXPECT_EQ(s.Kenn_PLZ(), QStringLiteral("80331"));
    s.LndKen(QStringLiteral("DE"));
    EXPECT_EQ(s.Kenn_PLZ(), QStringLiteral("DE-80331"));
}

TEST_F(Record, CustomerSinceAndAssignmentIndexes) {
    ADRV3Cls s;
    s.KdSeit(QStringLiteral("15.03.2021"));
    EXPECT_EQ(s.KdSeit(), QStringLiteral("15.03.2021"));
    // Text that is no date replaces the earlier date by 0, which reads as empty.
    s.KdSeit(QStringLiteral("kein Datum"));
    EXPECT_EQ(s.Satz().KdSeit, 0);
    EXPECT_EQ(s.KdSeit(), QString());
    s.Zuo(10, 4);
    EXPECT_EQ(s.Zuo(10), 4);
    // Indexes out of range read 0 and write nothing.
    EXPECT_EQ(s.Zuo(0), 0);
    EXPECT_EQ(s.Zuo(11), 0);
    EXPECT_FALSE(s.Zuo(11, 1));
    EXPECT_FALSE(s.Zuo(0, 1));
    EXPECT_TRUE(s.Zuo(1, 2));
    // Index 1 is array element 0 and index 10 element 9; zeros between show the refused writes
    // left nothing.
    std::array<qint16, 10> expected{};
    expected[0] = 2;
    expected[9] = 4;
    EXPECT_EQ(s.Satz().Zuo, expected);
}

}  // namespace ADRRecordTest
