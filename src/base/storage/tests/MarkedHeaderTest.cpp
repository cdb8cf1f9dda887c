// A header that carries the move marker under a record count its file
// cannot hold: no killed move leaves such a header (the journal stands
// behind the records it counts, and is written before the marker), so a
// read-only open refuses it as damaged instead of looking for a journal
// behind two billion records, and a count that fits reads the records as
// they stand.
#include <gtest/gtest.h>

#include "base/storage/ChannelIo.h"
#include "base/storage/StorageFailure.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace MarkedHeaderTestDetail {

class MarkedHeader : public zk::test::Fixture {};

TEST_F(MarkedHeader, ACountTheFileCannotHoldIsRefusedAsDamaged) {
    constexpr qint16 kLength = 256;
    struct Case {
        qint32 last;
        bool damaged;
    } const cases[] = {
        {0x7FFFFFFF, true},              // the journal would start beyond 2^31 records
        {0x7FFFFFFE, true}, {40, true},  // just beyond the 12 records of the file
        {0, true},          {-1, true},
        {12, false},  // fits: a marker without a journal, records as they stand
        {11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        const QString file = path(QStringLiteral("M%1.PAR").arg(&c - cases));
        QByteArray bytes = StoreTest::FileBytes(12, kLength, c.last, 11);
        bytes.replace(60, 4, "ZKMV");
        zk::test::WriteFile(file, bytes);
        StoreTest::CountingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        StoreTest::Opened o = StoreTest::Open(file, 102);
        if (c.damaged) {
            EXPECT_EQ(o.channel, 0);
            EXPECT_EQ(handler.count, 1);
            EXPECT_TRUE(handler.last.intErrMld.contains(QStringLiteral("beschädigt")))
                << handler.last.intErrMld.toStdString();
        } else {
            ASSERT_GT(o.channel, 0);
            QByteArray record;
            const zk::storage::IoStatus read = zk::storage::GetRecord(o.channel, 12, record);
            ASSERT_TRUE(read.ok()) << read.err;
            EXPECT_EQ(record, QByteArray(kLength, 'A' + 10));
            EXPECT_EQ(handler.count, 0);
            StoreTest::Close(o);
        }
        EXPECT_EQ(zk::test::ReadFile(file), bytes) << "a reader writes nothing";
    }
}

}  // namespace MarkedHeaderTestDetail
