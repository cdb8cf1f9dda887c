// Deleting a record through the caller's open write channel: the result is
// DB_Delete's, the caller keeps its channel and its write lock, a failure
// leaves the file as it was, and a channel that cannot write is refused.
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelDelete.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace ChannelDeleteTest {

using zk::test::ReadFile;
using zk::test::WriteFile;

class ChannelDelete : public zk::test::Fixture {
protected:
    const KeyedTest::Layout l{220, 2, 1, 14};
    QString file() const { return path(QStringLiteral("Liste.ZMP")); }
    // Opens the file as an editor holds it (mode 103).
    qint16 oeffnen(qint16 modus = 103) {
        QString p = file();
        qint16 kanal = 0;
        qint32 last = 0;
        bool warOffen = false;
        EXPECT_TRUE(BIBModul01::DB_Open(p, modus, kanal, last, warOffen));
        return kanal;
    }
};

TEST_F(ChannelDelete, TheSameResultAsByNameAndTheWriteLockStays) {
    const QByteArray records = KeyedTest::FileOf(l, KeyedTest::EvenValues(40));  // records 2..41
    const QString vergleich = path(QStringLiteral("Vergleich.ZMP"));
    WriteFile(vergleich, records);
    qint32 nr = 7;
    ASSERT_TRUE(BIBModul01::DB_Delete(vergleich, nr));

    WriteFile(file(), records);
    qint16 kanal = oeffnen();
    // Deleting by name needs the file the editor holds: refused.
    errors().expect(zk::ErrAnswer::Cancel);
    qint32 nrName = 7;
    EXPECT_FALSE(BIBModul01::DB_Delete(file(), nrName));
    EXPECT_EQ(ReadFile(file()), records);

    qint32 last = 0;
    nr = 7;
    ASSERT_TRUE(BIBModul01::DB_DeleteOnChannel(kanal, nr, last));
    EXPECT_EQ(last, 40);
    EXPECT_EQ(ReadFile(file()), ReadFile(vergleich));
    // The editor still holds the write lock: another copy cannot take the list.
    const QString p = file();
    EXPECT_EQ(StoreTest::InChild([p] {
                  QString q = p;
                  qint16 k = 0;
                  qint32 la = 0;
                  bool w = false;
                  return BIBModul01::DB_Open(q, 103, k, la, w) && k > 0 ? 1 : 0;
              }),
              0);
    // And reads through its channel see the moved records.
    QByteArray satz(220, '\0');
    ASSERT_TRUE(zk::storage::GetRecord(kanal, 7, satz).ok());
    EXPECT_EQ(satz.mid(1, 14), KeyedTest::KeyOf(14, 14));
    BIBModul01::DB_Close(kanal, false);
}

TEST_F(ChannelDelete, AFailedMoveLeavesTheFileAndAReadOnlyChannelIsRefused) {
    const QByteArray records = KeyedTest::FileOf(l, KeyedTest::EvenValues(40));
    WriteFile(file(), records);
    qint16 kanal = oeffnen();
    {
        zk::test::FaultyFileIoScope io;
        io->failAt(zk::test::FaultyFileIo::Op::Write, 1, EIO);
        errors().expect(zk::ErrAnswer::Cancel);
        qint32 nr = 3, last = 0;
        EXPECT_FALSE(BIBModul01::DB_DeleteOnChannel(kanal, nr, last));
    }
    EXPECT_EQ(ReadFile(file()), records);
    qint32 nr = 3, last = 0;
    EXPECT_TRUE(BIBModul01::DB_DeleteOnChannel(kanal, nr, last));  // the channel works on
    EXPECT_EQ(last, 40);
    BIBModul01::DB_Close(kanal, false);

    const QByteArray vorher = ReadFile(file());
    qint16 lesen = oeffnen(102);
    errors().expect(zk::ErrAnswer::Cancel);
    nr = 3;
    EXPECT_FALSE(BIBModul01::DB_DeleteOnChannel(lesen, nr, last));
    EXPECT_EQ(ReadFile(file()), vorher);
    BIBModul01::DB_Close(lesen, false);
    errors().expect(zk::ErrAnswer::Cancel);
    EXPECT_FALSE(BIBModul01::DB_DeleteOnChannel(33, nr, last));  // no channel
}

}  // namespace ChannelDeleteTest
