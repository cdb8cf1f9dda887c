// Reading and writing through channels when the disk fails: a failed write,
// reservation or creation leaves the file as it was; reads past the end give
// 0 bytes; the held data lock serves the operation's own I/O.
#include <cerrno>
#include <optional>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace ChannelIoTestDetail {

using StoreTest::Close;
using StoreTest::Open;
using StoreTest::Opened;
using zk::storage::IoStatus;
using Op = zk::test::FaultyFileIo::Op;

// Every test starts from the same small file in the fixture's own folder. Faults are injected in
// an inner scope that ends before the file is compared, so they hit the storage call under test
// and not the checks.
class ChannelIo : public zk::test::Fixture {
protected:
    QString file() const { return path(QStringLiteral("D.PAR")); }
    // 13 records of 256 bytes make 3328 bytes. Data begins at record 11, and records 11 to 13 are
    // filled with 'J', 'K' and 'L'.
    void SetUp() override { zk::test::WriteFile(file(), StoreTest::FileBytes(13, 256, 13, 11)); }
};

TEST_F(ChannelIo, AFailedWriteLeavesTheFileAsItWas) {
    struct Case {
        const char* what;
        int fault;  // 0 short write, else the errno of the failing write
        // Record numbers count from 1, so record 12 lies inside the file and 14 starts exactly at
        // its end. Record 15 starts at 3584, a record beyond the end, so undoing that write must
        // also remove the gap. 512 bytes at record 13 replace 256 old bytes and add 256 new ones.
        qint32 recNo;
        qsizetype bytes;
    } const cases[] = {
        {"I/O error inside", EIO, 12, 256},           {"disk full inside", ENOSPC, 12, 256},
        {"short write inside", 0, 12, 256},           {"disk full appending", ENOSPC, 14, 256},
        {"file too large appending", EFBIG, 15, 256}, {"short write across the end", 0, 13, 512},
    };
    const QByteArray before = zk::test::ReadFile(file());
    for (const Case& c : cases) {
        Opened o = Open(file(), 100);
        {
            // Opened after the channel, so that write number 1 is the first write of PutBytes and
            // not one of the open.
            zk::test::FaultyFileIoScope faults;
            if (c.fault == 0)
                faults->shortWriteAt(1);
            else
                faults->failAt(Op::Write, 1, c.fault);
            const IoStatus s = zk::storage::PutBytes(o.channel, zk::storage::RecordOffset(c.recNo, 256),
                                                     QByteArray(c.bytes, 'Q'));
            EXPECT_FALSE(s.ok()) << c.what;
            // A short write brings no errno of its own; PutBytes reports it as ENOSPC.
            EXPECT_EQ(s.err, c.fault == 0 ? ENOSPC : c.fault) << c.what;
            // Shows that the fault really struck; otherwise the case could not count as a test of
            // the rollback.
            EXPECT_GE(faults->failures(), 1) << c.what;
        }
        Close(o);
        EXPECT_EQ(zk::test::ReadFile(file()), before) << c.what;
    }
}

// A write told the file's size and the bytes it replaces trusts them only
// under the write lock the process holds over those bytes, and only when
// their length fits the size; a failed write puts back what it replaced and
// cuts the file to its old size either way.
TEST_F(ChannelIo, KnownBytesAreTrustedOnlyUnderTheHeldWriteLock) {
    const QByteArray before = zk::test::ReadFile(file());
    // The offset is 12 * 256 = 3072. The 512 bytes written there end at 3584, past the old size of
    // 3328, so the rollback has to restore one record and cut off another.
    const qint64 offset = zk::storage::RecordOffset(13, 256);  // the last record, and one beyond
    struct Case {
        const char* what;
        bool locked;
        QByteArray replaced;
        // 0 means the rollback used the caller's bytes. With 100 bytes told where 3328 - 3072 =
        // 256 are replaced, or with no lock held, PutBytes has to read the old bytes itself.
        int reads;  // of the write itself
    } const cases[] = {
        {"under the lock", true, before.mid(offset, 256), 0},
        {"under the lock, a length that does not fit", true, before.mid(offset, 100), 1},
        {"without a lock the bytes told are not used", false, QByteArray(256, 'Z'), 1},
    };
    for (const Case& c : cases) {
        Opened o = Open(file(), 100);
        {
            // Optional, so that only the locked cases hold it, yet it lives until the write is
            // over. It is taken before the fault scope opens, which keeps its own I/O out of the
            // counted reads.
            std::optional<zk::storage::StructureLock> lock;
            if (c.locked) {
                ASSERT_TRUE(lock.emplace(o.channel).ok()) << c.what;
            }
            zk::test::FaultyFileIoScope faults;
            faults->shortWriteAt(1);
            // The view does not own its bytes; they belong to the case table, which outlives the
            // call.
            const zk::storage::KnownBytes known{before.size(), QByteArrayView(c.replaced)};
            EXPECT_EQ(zk::storage::PutBytes(o.channel, offset, QByteArray(512, 'Q'), known).err, ENOSPC)
                << c.what;
            EXPECT_EQ(faults->count(Op::Read), c.reads) << c.what;
        }
        Close(o);
        // In the case without a lock, a rollback from the told bytes would leave 'Z' in record 13
        // and show up here.
        EXPECT_TRUE(zk::test::ReadFile(file()) == before) << c.what;
    }
}

TEST_F(ChannelIo, ReservationThatFailsKeepsTheSize) {
    Opened o = Open(file(), 100);
    {
        zk::test::FaultyFileIoScope faults;
        faults->failAt(Op::Allocate, 1, ENOSPC);
        EXPECT_EQ(zk::storage::ReserveChannel(o.channel, zk::storage::RecordOffset(14, 256), 256).err,
                  ENOSPC);
    }
    // A QFileInfo caches what it has read, so each size check builds a new one.
    EXPECT_EQ(QFileInfo(file()).size(), 13 * 256);
    // The same reservation succeeds once the fault is gone: record 14 ends at 14 * 256 = 3584.
    // Truncating then takes the file back to 3328.
    EXPECT_TRUE(zk::storage::ReserveChannel(o.channel, zk::storage::RecordOffset(14, 256), 256).ok());
    EXPECT_EQ(QFileInfo(file()).size(), 14 * 256);
    EXPECT_TRUE(zk::storage::TruncateChannel(o.channel, 13 * 256).ok());
    EXPECT_EQ(QFileInfo(file()).size(), 13 * 256);
    Close(o);
}

TEST_F(ChannelIo, CreationThatFailsLeavesAnEmptyFileThatANewOpenInitialises) {
    const QString p = path(QStringLiteral("N.PAR"));
    {
        zk::test::FaultyFileIoScope faults;
        // From the first write on, all writes fail, so a repeated attempt could not complete the
        // creation either.
        faults->failFrom(Op::Write, 1, ENOSPC);
        errors().expect(zk::ErrAnswer::Cancel);
        EXPECT_EQ(Open(p, 100).channel, 0);
        EXPECT_EQ(errors().seen().back().errNumber, 61);
    }
    EXPECT_EQ(QFileInfo(p).size(), 0);
    Opened o = Open(p, 100);
    // A new file has no data yet: its last record is 10, the one before the first data record 11,
    // and the reserved records take 2560 bytes.
    EXPECT_EQ(o.last, 10);
    Close(o);
    EXPECT_EQ(QFileInfo(p).size(), 10 * 256);
}

TEST_F(ChannelIo, ReadsPastTheEndGiveZeroBytes) {
    Opened o = Open(file(), 102);
    QByteArray record;
    // Starts at a value no read gives, so a count left unset is noticed.
    qint64 got = -1;
    ASSERT_TRUE(zk::storage::GetRecord(o.channel, 13, record, &got).ok());
    EXPECT_EQ(got, 256);
    EXPECT_EQ(record, QByteArray(256, 'L'));
    // The buffer's size is the number of bytes asked for. Reading starts at 3172, so 3328 - 3172 =
    // 156 bytes exist, and the other 144 must be zeroed over the 'x' filling.
    QByteArray across(300, 'x');
    ASSERT_TRUE(zk::storage::GetBytes(o.channel, 12 * 256 + 100, across, &got).ok());
    EXPECT_EQ(got, 156);
    EXPECT_EQ(across, QByteArray(156, 'L') + QByteArray(144, '\0'));
    // GetRecord sizes the buffer to the record length itself, even when nothing is read.
    record.clear();
    ASSERT_TRUE(zk::storage::GetRecord(o.channel, 20, record, &got).ok());
    EXPECT_EQ(got, 0);
    EXPECT_EQ(record, QByteArray(256, '\0'));
    // Record 12 exists, so the refusal comes from the channel's mode 102 and not from the record
    // number.
    EXPECT_EQ(zk::storage::PutRecord(o.channel, 12, QByteArray(256, 'x')).err,
              zk::storage::StoreErr::ReadOnly);
    EXPECT_EQ(zk::storage::GetRecord(49, 1, record).err, zk::storage::StoreErr::NoChannel);
    Close(o);
}

TEST_F(ChannelIo, AStructuralOperationDoesItsIoUnderItsOwnLock) {
    Opened o = Open(file(), 100);
    Opened other = Open(file(), 200);
    {
        const zk::storage::StructureLock lock(o.channel);
        ASSERT_TRUE(lock.ok());
        BIBModul01::DB_Kopfsatz header;
        EXPECT_TRUE(zk::storage::ReadHeader(o.channel, header).ok());
        // The file grows first, then record 14 is filled, and only then does the header name it as
        // the last record.
        EXPECT_TRUE(zk::storage::ReserveChannel(o.channel, zk::storage::RecordOffset(14, 256), 256).ok());
        EXPECT_TRUE(zk::storage::PutRecord(o.channel, 14, QByteArray(256, 'N')).ok());
        EXPECT_TRUE(BIBModul01::DB_PutIndex(14, o.channel));
        // Another channel and a second data lock are refused at once.
        QByteArray record;
        EXPECT_EQ(zk::storage::GetRecord(other.channel, 2, record).err, zk::storage::StoreErr::NestedLock);
        const zk::storage::ReadLock second(o.channel);
        EXPECT_EQ(second.status().err, zk::storage::StoreErr::NestedLock);
    }
    // Read after the lock's scope has ended, since within it the other channel would be refused.
    // It sees the new last record that the first channel wrote.
    qint32 last = 0;
    EXPECT_TRUE(BIBModul01::DB_GetIndex(last, other.channel));
    EXPECT_EQ(last, 14);
    Close(other);
    Close(o);
    EXPECT_EQ(zk::test::ReadFile(file()).right(256), QByteArray(256, 'N'));
}

// A record number held across user interaction follows its key.
TEST_F(ChannelIo, HeldRecordNumberIsCheckedAgainstItsKey) {
    Opened o = Open(file(), 100);
    // Records 11 .. 13 hold 'J', 'K', 'L'; keys are their first 4 bytes.
    struct Case {
        qint32 held;
        const char* key;
        qint32 found;  // 0: not found
    } const cases[] = {
        {12, "KKKK", 12}, {11, "KKKK", 12}, {13, "JJJJ", 11}, {99, "LLLL", 13},
        {0, "LLLL", 13},  {12, "XXXX", 0},  {12, "KK", 0},  // padded with blanks to the key length
    };
    for (const Case& c : cases) {
        // A copy, because the check replaces the number with the one where it found the key, or
        // with 0.
        qint32 recNo = c.held;
        EXPECT_EQ(BIBModul01::DB_SatzNrPruefen(o.channel, recNo, c.key, 0, 4), c.found > 0)
            << c.held << c.key;
        EXPECT_EQ(recNo, c.found) << c.held << c.key;
    }
    qint32 recNo = 11;
    // The new content begins with the same key, so the record can still be found by it afterwards.
    const QByteArray record = QByteArray("LLLL") + QByteArray(252, 'l');
    EXPECT_TRUE(BIBModul01::DB_SatzSchreibenGeprueft(o.channel, recNo, "LLLL", 0, 4, record));
    // The held record 11 has the key "JJJJ", so the write moves on to record 13, where "LLLL" is.
    EXPECT_EQ(recNo, 13);
    recNo = 12;
    EXPECT_FALSE(BIBModul01::DB_SatzSchreibenGeprueft(o.channel, recNo, "ZZZZ", 0, 4, record));
    Close(o);
    const QByteArray bytes = zk::test::ReadFile(file());
    EXPECT_EQ(bytes.mid(12 * 256, 256), record);
    // The refused write for "ZZZZ" left record 12 alone, and the redirected one did not touch
    // record 11, the number it was given.
    EXPECT_EQ(bytes.mid(11 * 256, 256), QByteArray(256, 'K'));
    EXPECT_EQ(bytes.mid(10 * 256, 256), QByteArray(256, 'J'));
}

}  // namespace ChannelIoTestDetail
