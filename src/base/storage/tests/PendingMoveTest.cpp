// A copy killed inside a journaled write of a move leaves the move pending
// (MoveJournal.h): the header carries the marker, the write's range is cut at
// a 4096-byte boundary and the journal stands beyond the records. Whatever
// comes before the next writer finishes it must show or leave the records as
// that finish leaves them: reads through a read-only channel opened before the
// kill or after it, searches, a record written by number into the cut range,
// and the structural changes that do not open the file anew (a sort, a
// header rewrite, a chain write), which finish the move first.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "base/storage/tests/ChainTestSupport.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/RawFileCheck.h"
#include "base/storage/tests/StoreView.h"
#include "testsupport/Fixture.h"

namespace PendingMoveTest {

using Geometry = StoreTest::FileGeometry;

// After the pwrite or the store into the header page that sets the move marker, cuts the next pwrite (the
// write over the records) at its middle 4096-byte boundary and kills the process.
class CutAfterMarker : public zk::storage::FileIo {
public:
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        if (armed_) {
            constexpr off_t kPage = 4096;
            const off_t first = (offset / kPage + 1) * kPage;
            const off_t last = ((offset + off_t(count) - 1) / kPage) * kPage;
            const off_t cut = first <= last ? first + (last - first) / kPage / 2 * kPage : offset;
            if (cut > offset) FileIo::pwrite(fd, buffer, size_t(cut - offset), offset);
            ::kill(::getpid(), SIGKILL);
        }
        armed_ = offset == 60 && count == 4 && std::memcmp(buffer, "ZKMV", 4) == 0;
        return FileIo::pwrite(fd, buffer, count, offset);
    }
    // The marker of a structural change goes by a store into the header page
    // where the channel has one (its only 4-byte store of "ZKMV").
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        const int err = FileIo::writeMapped(fd, to, from, count);
        armed_ = err == 0 && count == 4 && std::memcmp(from, "ZKMV", 4) == 0;
        return err;
    }

private:
    bool armed_ = false;
};

class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

// Runs `change` in a child with its own channel table under CutAfterMarker;
// true when the child was killed.
bool KilledInsideTheMove(const std::function<void()>& change) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        {
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            PatientHandler handler;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::NoUserInteraction nobody;
            const zk::InteractionSlot::Borrow useNobody(nobody);
            const zk::ProcessWide<zk::storage::FileIo>::Scope<CutAfterMarker> cutter;
            change();
        }
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool Marked(const QByteArray& file) { return file.mid(60, 4) == QByteArray("ZKMV"); }

// A file of address records with a move left pending by a front insertion,
// and the same file as the finish of that move leaves it.
class PendingMove : public zk::test::Fixture {
protected:
    const Geometry g{".ADR", 896, 3, 51, 0, 10};
    const KeyedTest::Layout layout{g.length, g.first, g.keyOffset, g.keyLength};

    void SetUp() override {
        file = path(QStringLiteral("DATEN.ADR"));
        zk::test::WriteFile(file, KeyedTest::FileOf(layout, KeyedTest::EvenValues(40)));
    }

    // Kills a copy inside the move of a front insertion; `left` is what it
    // leaves, `finished` what the finish of the move makes of it.
    void leavePendingMove() {
        ASSERT_TRUE(KilledInsideTheMove([&] {
            StoreTest::Opened o = StoreTest::Open(file, 100);
            QString key = QString::fromLatin1(KeyedTest::KeyOf(1, g.keyLength));
            qint32 last = 0, recNo = 0;
            bool done = false;
            (void)BIBModul01::DB_InsertKey(file, key, g.kind, o.channel, last, recNo, done);
            StoreTest::Close(o);
        }));
        left = zk::test::ReadFile(file);
        ASSERT_TRUE(Marked(left));
        const QString copy = path(QStringLiteral("KOPIE.ADR"));
        // The finish of the move alone, through a channel open before, under
        // the structure lock: the twin the insertion left stays for the next
        // writer.
        zk::test::WriteFile(copy, KeyedTest::FileOf(layout, KeyedTest::EvenValues(40)));
        StoreTest::Opened writer = StoreTest::Open(copy, 100);
        zk::test::WriteFile(copy, left);
        {
            const zk::storage::StructureLock lock(writer.channel);
            ASSERT_TRUE(lock.ok());
            ASSERT_TRUE(zk::storage::FinishPendingMove(writer.channel, copy));
        }
        StoreTest::Close(writer);
        finished = zk::test::ReadFile(copy);
        ASSERT_FALSE(Marked(finished));
        // The kill did cut the records: what stands in the file is not what the finish leaves.
        ASSERT_FALSE(StoreTest::SameRecords(left, finished, g.length, g.first));
    }

    QString file;
    QByteArray left;
    QByteArray finished;
};

TEST_F(PendingMove, ReadersSeeTheRecordsAsTheFinishLeavesThem) {
    enum class Reader { ReadOnlyBefore, ReadOnlyAfter, WritableBefore };
    for (const Reader reader : {Reader::ReadOnlyBefore, Reader::ReadOnlyAfter, Reader::WritableBefore}) {
        SCOPED_TRACE(int(reader));
        SetUp();
        StoreTest::Opened o;
        if (reader != Reader::ReadOnlyAfter)
            o = StoreTest::Open(file, reader == Reader::ReadOnlyBefore ? 102 : 100);
        leavePendingMove();
        if (reader == Reader::ReadOnlyAfter) o = StoreTest::Open(file, 102);
        ASSERT_GT(o.channel, 0);
        const QByteArray view = StoreTest::ViewThroughStore(o.channel, g.length, g.first);
        EXPECT_TRUE(StoreTest::SameRecords(view, finished, g.length, g.first));
        EXPECT_EQ(StoreTest::KeysNotFound(view, o.channel, g), 0);
        StoreTest::Close(o);
        // Reading changed nothing: the next writer finishes the move.
        EXPECT_EQ(zk::test::ReadFile(file), left);
    }
}

TEST_F(PendingMove, ARecordWrittenByNumberIntoTheCutRangeIsKept) {
    StoreTest::Opened o = StoreTest::Open(file, 100);
    leavePendingMove();
    // Record 20 lies within the cut write (records 4 to 43).
    const qint32 recNo = 20;
    const QByteArray key = KeyedTest::RecordAt(finished, g.length, recNo).mid(g.keyOffset, g.keyLength);
    const QByteArray changed = KeyedTest::RecordOf(777, g.length, g.keyOffset, key);
    EXPECT_TRUE(zk::storage::PutRecord(o.channel, recNo, changed));
    QByteArray back;
    EXPECT_TRUE(zk::storage::GetRecord(o.channel, recNo, back));
    EXPECT_EQ(back, changed);
    StoreTest::Close(o);
    StoreTest::Opened writer = StoreTest::Open(file, 200);  // the next writer finishes the move
    StoreTest::Close(writer);

    QByteArray expected = finished;
    expected.replace(qsizetype(recNo - 1) * g.length, g.length, changed);
    // The open for writing also removes the twin the insertion left.
    expected = StoreTest::WithoutTwin(expected, g.length, g.first);
    const QByteArray after = zk::test::ReadFile(file);
    EXPECT_FALSE(Marked(after));
    EXPECT_TRUE(StoreTest::SameRecords(after, expected, g.length, g.first));
}

// A record written by number just beyond the counted records lands where the
// journal stands: the write gets the move finished first and then lands on
// the finished file. Under a data lock the caller holds, no structure lock
// can be taken to finish it, so the write is refused and the file stays as
// the kill left it for the next writer.
TEST_F(PendingMove, ARecordWrittenByNumberOnTheJournalGetsTheMoveFinishedFirst) {
    for (const bool underRecordLock : {false, true}) {
        SCOPED_TRACE(underRecordLock ? "under a record lock" : "under its own lock");
        SetUp();
        StoreTest::Opened o = StoreTest::Open(file, 100);
        leavePendingMove();
        const qint32 recNo = KeyedTest::LastOf(left) + 1;
        const QByteArray added =
            KeyedTest::RecordOf(888, g.length, g.keyOffset, KeyedTest::KeyOf(9999, g.keyLength));
        if (underRecordLock) {
            const zk::storage::RecordLock lock(o.channel, recNo);
            ASSERT_TRUE(lock.ok());
            EXPECT_FALSE(zk::storage::PutRecord(o.channel, recNo, added));
        } else {
            EXPECT_TRUE(zk::storage::PutRecord(o.channel, recNo, added));
            QByteArray back;
            EXPECT_TRUE(zk::storage::GetRecord(o.channel, recNo, back));
            EXPECT_EQ(back, added);
        }
        StoreTest::Close(o);

        if (underRecordLock) {
            EXPECT_EQ(zk::test::ReadFile(file), left);
            StoreTest::Opened writer = StoreTest::Open(file, 200);  // the next writer finishes the move
            StoreTest::Close(writer);
            EXPECT_EQ(zk::test::ReadFile(file), StoreTest::WithoutTwin(finished, g.length, g.first));
        } else {
            QByteArray expected = finished;
            const qsizetype at = qsizetype(recNo - 1) * g.length;
            if (expected.size() < at + g.length) expected.resize(at + g.length, '\0');
            expected.replace(at, g.length, added);
            EXPECT_EQ(zk::test::ReadFile(file), expected);
        }
    }
}

TEST_F(PendingMove, ASortAndAHeaderRewriteFinishItFirst) {
    enum class Step { Sort, HeaderRewrite };
    for (const Step step : {Step::Sort, Step::HeaderRewrite}) {
        SCOPED_TRACE(step == Step::Sort ? "sort" : "header rewrite");
        SetUp();
        // The header is rewritten through a channel opened before the kill;
        // the sort opens its own, which keeps other writers out.
        StoreTest::Opened o;
        if (step == Step::HeaderRewrite) o = StoreTest::Open(file, 100);
        leavePendingMove();
        const qint32 last = KeyedTest::LastOf(left);
        if (step == Step::Sort) {
            qint32 first = g.first, upTo = last;
            EXPECT_TRUE(BIBModul01::DB_ShellSort(file, g.length, first, upTo, g.keyOffset + 1, g.keyLength,
                                                 false, QStringLiteral("N")));
        } else {
            EXPECT_TRUE(BIBModul01::DB_PutIndex(last, o.channel));
            StoreTest::Close(o);
        }
        // Both also remove the twin the insertion left.
        const QByteArray after = zk::test::ReadFile(file);
        EXPECT_FALSE(Marked(after));
        EXPECT_TRUE(StoreTest::SameRecords(after, StoreTest::WithoutTwin(finished, g.length, g.first),
                                           g.length, g.first));
    }
}

class PendingMoveInChains : public ChainTest::ChainFixture {};

TEST_F(PendingMoveInChains, AChainWriteFinishesItFirst) {
    QList<qint32> blocks(102, 0);
    ASSERT_TRUE(write(ChainTest::Lines(100, kWidth), blocks));
    ASSERT_TRUE(KilledInsideTheMove([&] { BIBModul01::DB_MakeRoom(file_, 2, kSize); }));
    const QByteArray left = zk::test::ReadFile(file_);
    ASSERT_TRUE(Marked(left));
    const QString copy = path(QStringLiteral("KOPIE.Z5F"));
    zk::test::WriteFile(copy, left);
    StoreTest::Opened writer = StoreTest::Open(copy, 200);
    StoreTest::Close(writer);
    const QByteArray finished = zk::test::ReadFile(copy);
    const qint32 highest = zk::CVL(finished.left(4));

    QList<qint32> fresh(5, 0);
    ASSERT_TRUE(write(ChainTest::Lines(3, kWidth, QStringLiteral("neu")), fresh));
    const QByteArray after = zk::test::ReadFile(file_);
    EXPECT_FALSE(Marked(after));
    // The blocks the move left, as its finish leaves them, and the new chain behind them.
    EXPECT_EQ(after.mid(4, highest * kSize - 4), finished.mid(4, highest * kSize - 4));
    EXPECT_EQ(fresh.mid(1, 3), (QList<qint32>{highest + 1, highest + 2, highest + 3}));
    const ChainTest::Walk w = walk(fresh.at(1), true);
    EXPECT_EQ(w.error, QString());
    EXPECT_EQ(w.lines.size(), 3);
}

}  // namespace PendingMoveTest
