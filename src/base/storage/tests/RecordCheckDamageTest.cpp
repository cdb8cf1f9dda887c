// The check of a held record number on a file whose header claims more
// records than the file holds: the search for the key ends at the file's
// last whole record, so it neither runs on through two billion missing
// records nor finds a key in the 0 bytes beyond the end.
#include <gtest/gtest.h>

#include "base/storage/RecordCheck.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace RecordCheckDamageTestDetail {

class RecordCheckDamage : public zk::test::Fixture {};

TEST_F(RecordCheckDamage, KeySearchEndsAtTheLastRecordInTheFile) {
    // Records 11 .. 13 hold 'J', 'K', 'L'; the header claims 2^31 - 1 records,
    // the last one cut short.
    const QString file = path(QStringLiteral("D.PAR"));
    QByteArray bytes = StoreTest::FileBytes(13, 256, 0x7FFFFFFF, 11);
    bytes += QByteArray(100, 'M');
    zk::test::WriteFile(file, bytes);
    StoreTest::Opened o = StoreTest::Open(file, 102);
    ASSERT_GT(o.channel, 0);
    struct Case {
        qint32 held;
        QByteArray key;
        qint32 found;  // 0: not found
    } const cases[] = {
        {0, "LLLL", 13},
        {11, "XXXX", 0},                // absent: the pass ends at record 13
        {0, QByteArray(4, '\0'), 0},    // the 0 bytes beyond the end are no record
        {0, "MMMM", 0},                 // nor is the partial record at the end
        {200, QByteArray(4, '\0'), 0},  // a held number beyond the end
    };
    for (const Case& c : cases) {
        qint32 recNo = c.held;
        EXPECT_EQ(BIBModul01::DB_SatzNrPruefen(o.channel, recNo, c.key, 0, 4), c.found > 0) << c.held;
        EXPECT_EQ(recNo, c.found) << c.held;
    }
    StoreTest::Close(o);
}

}  // namespace RecordCheckDamageTestDetail
