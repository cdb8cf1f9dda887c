// The binary search on a file whose header claims the highest record number
// (2^31 - 1): the search runs over the claimed range without its positions
// overflowing, and an insertion after the last record, which would need
// record 2^31, is refused as damaged.
#include <gtest/gtest.h>

#include "base/storage/KeyedFile.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace KeyedSearchDamageTestDetail {

class KeyedSearchDamage : public zk::test::Fixture {};

TEST_F(KeyedSearchDamage, HighestLastRecordNumberIsSearchedWithoutOverflow) {
    // Records 11 .. 13 hold 'J', 'K', 'L'; the records the header claims
    // beyond them read as 0 bytes, so a key of letters sorts after them all.
    const QString file = path(QStringLiteral("D.PAR"));
    zk::test::WriteFile(file, StoreTest::FileBytes(13, 256, 0x7FFFFFFF, 11));
    StoreTest::Opened o = StoreTest::Open(file, 102);
    ASSERT_GT(o.channel, 0);
    struct Case {
        bool forInsertion;
        bool ran;
        qint32 recNo;
    } const cases[] = {
        {false, true, 0x7FFFFFFF},  // not found: the last record
        {true, false, 0},           // record 2^31 does not exist
    };
    for (const Case& c : cases) {
        if (!c.ran) errors().expect(zk::ErrAnswer::Cancel);
        QString key = QStringLiteral("ZZZZZZZZZZ");
        qint32 last = 0;
        qint32 recNo = -1;
        bool found = true;
        EXPECT_EQ(BIBModul01::DB_Seek(key, last, 11, o.channel, recNo, found, c.forInsertion), c.ran)
            << c.forInsertion;
        EXPECT_EQ(recNo, c.recNo) << c.forInsertion;
        EXPECT_FALSE(found) << c.forInsertion;
        errors().verifyAllUsed();
    }
    StoreTest::Close(o);
}

// A delete on a file whose header claims the highest record number is refused
// as damaged; the size check must not overflow and "cut" the file to terabytes.
TEST_F(KeyedSearchDamage, DeleteOnAHeaderClaimingTooManyRecordsChangesNothing) {
    const QString file = path(QStringLiteral("D.PAR"));
    const QByteArray before = StoreTest::FileBytes(13, 256, 0x7FFFFFFF, 11);
    zk::test::WriteFile(file, before);
    errors().expect(zk::ErrAnswer::Cancel);
    qint32 recNo = 12;  // a record inside the file: everything after it would move
    EXPECT_FALSE(BIBModul01::DB_Delete(file, recNo));
    EXPECT_EQ(QFileInfo(file).size(), before.size());
    EXPECT_TRUE(zk::test::ReadFile(file) == before);
}

}  // namespace KeyedSearchDamageTestDetail
