// Reading and overwriting single fields of records, and the check of a chain
// head kept in a header record.
#include <QDate>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace FieldAccessTestDetail {

using zk::ErrAnswer::Cancel;

constexpr qint16 kLength = 256;  // records of a .PDF file

// Each test gets its own three-record file, open for writing. Results are checked against the
// file's bytes and not only through the functions under test.
class FieldAccess : public zk::test::Fixture {
protected:
    void SetUp() override {
        file_ = path(QStringLiteral("F.PDF"));
        // Header, then record 2 filled with 'A' and record 3 with 'B'.
        zk::test::WriteFile(file_, StoreTest::FileBytes(3, kLength, 3, 2));
        opened_ = StoreTest::Open(file_, 100);
        ASSERT_GT(opened_.channel, 0);
    }
    // This also runs when an assertion in SetUp has failed, so the channel is checked before it is
    // closed.
    void TearDown() override {
        if (opened_.channel > 0) StoreTest::Close(opened_);
    }
    // Records count from 1: record 2 is bytes 256 to 511 of the file. The file is read anew on
    // each call, so a write has to have reached it to be seen.
    QByteArray record(qint32 n) const {
        return zk::test::ReadFile(file_).mid(qsizetype(n - 1) * kLength, kLength);
    }

    QString file_;
    StoreTest::Opened opened_;
};

TEST_F(FieldAccess, WritesEveryValueTypePackedAndReadsItBack) {
    // The field's length, not the value's type, decides how many bytes are written. Numbers lie
    // low byte first, so -2 becomes FE FF and a double cut to 4 bytes keeps its low half; text is
    // filled with blanks or cut. A length of 0 succeeds and writes nothing.
    struct Case {
        const char* name;
        QVariant value;
        qint16 length;
        QByteArray bytes;  // written from the field's start
    } const cases[] = {
        {"16-bit integer", QVariant::fromValue(qint16(-2)), 2, QByteArray::fromHex("feff")},
        {"32-bit integer", QVariant::fromValue(qint32(70000)), 4, zk::MKL(70000)},
        {"single", QVariant::fromValue(1.5f), 4, zk::MKS(1.5f)},
        {"double", QVariant::fromValue(-2.75), 8, zk::MKD(-2.75)},
        {"double into 4 bytes", QVariant::fromValue(-2.75), 4, zk::MKD(-2.75).left(4)},
        {"short text", QVariant(QStringLiteral("AB")), 10, QByteArray("AB        ")},
        {"long text", QVariant(QStringLiteral("ABCDEFGHIJKL")), 10, QByteArray("ABCDEFGHIJ")},
        {"Windows-1252 text", QVariant(QStringLiteral("Größe €")), 8, zk::ToAnsi(QStringLiteral("Größe € "))},
        {"True", QVariant(true), 2, QByteArray::fromHex("ffff")},
        {"False", QVariant(false), 2, QByteArray::fromHex("0000")},
        {"text into 0 bytes", QVariant(QStringLiteral("X")), 0, QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint16 offset = 17;
        // The expectation starts from the record as it stands, with the earlier cases' bytes still
        // in it, so a byte changed outside the field shows up.
        QByteArray expected = record(2);
        // Offsets count from 1, so offset 17 is index 16 of the record.
        expected.replace(offset - 1, c.bytes.size(), c.bytes);
        ASSERT_TRUE(BIBModul01::DB_WriteByte(opened_.channel, 2, kLength, offset, c.length, c.value));
        EXPECT_EQ(record(2).toHex(), expected.toHex());
        EXPECT_EQ(record(3), QByteArray(kLength, 'B'));

        // Reading returns the raw bytes as text whatever type was written. Only blanks at the end
        // are dropped; zero bytes stay, as in the field written from False.
        QString trimmed = zk::FromAnsi(expected.mid(offset - 1, c.length));
        while (trimmed.endsWith(QLatin1Char(' '))) trimmed.chop(1);
        EXPECT_EQ(BIBModul01::DB_ReadField(opened_.channel, 2, kLength, offset, c.length).toString(),
                  trimmed);
    }
    // The loop's last call was a read, yet the text still names the write before it.
    EXPECT_EQ(zk::CurrentOperation::text(),
              QStringLiteral("DB_WriteByte | Kanal = %1 | Satznummer = 2 | Satzlänge = 256 | Offset = 17")
                  .arg(opened_.channel));
}

TEST_F(FieldAccess, ReadsByBytePosition) {
    // A second channel on the same file, in another mode, must see what the first one writes.
    StoreTest::Opened bytes = StoreTest::Open(file_, 200);
    ASSERT_GT(bytes.channel, 0);
    ASSERT_TRUE(BIBModul01::DB_WriteByte(opened_.channel, 3, kLength, 5, 6, QVariant(QStringLiteral("xyz"))));
    // Record 3 of 128-byte records starts at byte 257: the field lies in record 2 of 256.
    EXPECT_EQ(BIBModul01::DB_ReadFieldBytePos(bytes.channel, 3, 128, 1, 4).toString(),
              QStringLiteral("AAAA"));
    EXPECT_EQ(BIBModul01::DB_ReadFieldBytePos(bytes.channel, 3, 256, 5, 6).toString(), QStringLiteral("xyz"));
    // Without a channel the result is an invalid value, which a caller can tell from an empty
    // field.
    EXPECT_FALSE(BIBModul01::DB_ReadFieldBytePos(0, 2, 256, 5, 6).isValid());
    StoreTest::Close(bytes);
}

// What is refused changes nothing; what the caller cannot see otherwise is reported.
TEST_F(FieldAccess, RefusalsChangeNothing) {
    const QString other = path(QStringLiteral("G.PDF"));
    zk::test::WriteFile(other, StoreTest::FileBytes(3, kLength, 3, 2));
    StoreTest::Opened readOnly = StoreTest::Open(other, 102);
    ASSERT_GT(readOnly.channel, 0);
    // Both files were built from the same arguments, so this one copy serves to check either of
    // them.
    const QByteArray before = zk::test::ReadFile(file_);
    struct Case {
        const char* name;
        qint16 channel;
        qint16 length;
        QVariant value;
        bool reported;
    } const cases[] = {
        {"record length not served", opened_.channel, 162, QVariant::fromValue(qint16(1)), false},
        {"a date", opened_.channel, kLength, QVariant(QDate(2024, 5, 1)), true},
        {"no value", opened_.channel, kLength, QVariant(), true},
        {"a 64-bit integer", opened_.channel, kLength, QVariant::fromValue(qint64(1)), true},
        {"channel open for reading only", readOnly.channel, kLength, QVariant::fromValue(qint16(1)), true},
        {"no channel", 0, kLength, QVariant::fromValue(qint16(1)), true},
    };
    // Only the unserved record length is refused silently; every other case must raise exactly one
    // report. The list of reports grows over the loop, so its growth is compared and not its size.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t seen = errors().seen().size();
        // The answer has to be waiting before the call that asks for it.
        if (c.reported) errors().expect(Cancel);
        EXPECT_FALSE(BIBModul01::DB_WriteByte(c.channel, 2, c.length, 1, 2, c.value));
        errors().verifyAllUsed();
        EXPECT_EQ(errors().seen().size(), seen + (c.reported ? 1 : 0));
        EXPECT_EQ(zk::test::ReadFile(file_), before);
        EXPECT_EQ(zk::test::ReadFile(other), before);
    }
    // Reading refuses the same unserved length and the missing channel with an invalid value.
    EXPECT_FALSE(BIBModul01::DB_ReadField(opened_.channel, 2, 162, 1, 4).isValid());
    EXPECT_FALSE(BIBModul01::DB_ReadField(0, 2, kLength, 1, 4).isValid());
    StoreTest::Close(readOnly);
}

// A head is kept from 2 up to the highest block, and 0 and negative numbers pass unchanged. With
// 40 as the highest, 40 stays while 41 becomes 0; 1 is reset too, being below the first data
// block.
TEST_F(FieldAccess, AnImpossibleChainHeadIsReset) {
    struct Case {
        qint32 stored;
        qint32 highest;
        qint32 result;
        bool reset;
    } const cases[] = {
        {1, 40, 0, true},
        {41, 40, 0, true},
        {0, 40, 0, false},
        {40, 40, 40, false},
        {2, 40, 2, false},
        {-1, 40, -1, false},
        // A number whose high byte is a blank code stays whole.
        {0x20000005, 0x7fffffff, 0x20000005, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Offset 65 lies directly behind the 64-byte file header in record 1. Each case overwrites
        // the head left by the one before.
        ASSERT_TRUE(
            BIBModul01::DB_WriteByte(opened_.channel, 1, kLength, 65, 4, QVariant::fromValue(c.stored)));
        // Stored low byte first, 0x20000005 ends in the byte 20, a blank. Fetched as text with its
        // trailing blanks dropped, it would lose that byte, so the check has to take all four
        // bytes as they are.
        const BIBModul01::ZaehlerPruefung p = BIBModul01::DB_ZaehlerPruefen(
            c.highest, opened_.channel, 1, kLength, 65, 4, QStringLiteral(" für ´Zuschlagsätze´ "));
        EXPECT_TRUE(p.gelesen);
        EXPECT_EQ(p.kopf, c.result);
        // The reset must reach the file as well as the result, and a head that is kept must not be
        // altered there.
        EXPECT_EQ(zk::CVL(record(1).mid(64, 4)), c.reset ? 0 : c.stored);
        // The warning comes back for the caller to show; the check asks nothing.
        ASSERT_EQ(p.meldung.has_value(), c.reset);
        // The message exists only after a reset, so it is looked into only then. It must carry the
        // caller's own words, which tell the user which chain is meant.
        if (c.reset) {
            EXPECT_TRUE(p.meldung->text.contains(QStringLiteral(" für ´Zuschlagsätze´ ")));
            EXPECT_EQ(p.meldung->title, zk::Txt(14270));
            EXPECT_EQ(p.meldung->style, zk::MsgStyle::vbExclamation);
        }
    }
}

}  // namespace FieldAccessTestDetail
