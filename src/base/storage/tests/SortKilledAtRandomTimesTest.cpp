// A child process that sorts the records of a quote file again and again
// (descending, then ascending, by turns: each sort reverses the records and
// takes some tens of milliseconds) is killed at a random moment 1 to
// 150 ms after it began: inside a system call as well as between two. A
// file below 1 MiB has its sorted range written back in one write, a file of
// 1 MiB or more has it written through a journal as long as the range. The
// parent then reads the file through a read-only channel, as a copy that only
// looks would, and takes the next step on it by turns: an open for writing or
// a sort. Every record that was in the file must be there exactly once with
// its bytes and the header as before; the reader
// must have seen the same records, and after an open for writing exactly the
// records the file then holds.
//
// The trials are StressTrials (ZK_KILL_TRIALS); the case prints its counts.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StoreView.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace SortKilledAtRandomTimesTest {

constexpr qint16 kLength = 512;  // quote headers
constexpr qint32 kFirst = 6;
constexpr int kKeyLength = 10;
// The file below 1 MiB, and one above it.
constexpr int kRecordsSmall = 1790;
constexpr int kRecordsLarge = 2200;
constexpr int kLatestKillMs = 150;

class RetryingHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

// The child: tells 'o' when it starts and '+' after every completed sort.
[[noreturn]] void RunChild(const QString& file, int records, int log) {
    int code = 0;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        RetryingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        const auto tell = [log](char what) { return ::write(log, &what, 1) == 1; };
        if (!tell('o')) ::_exit(2);
        for (int n = 0;; ++n) {
            qint32 first = kFirst, last = kFirst + records - 1;
            if (!BIBModul01::DB_ShellSort(file, kLength, first, last, 1, kKeyLength, n % 2 == 0,
                                          QStringLiteral("N")) ||
                !tell('+')) {
                code = 1;
                break;
            }
        }
    }
    ::_exit(code);
}

// The records first..last the header of `file` counts, sorted: empty when
// the header is not the one of `before` or the file is shorter. Beyond the
// records the file may keep the journal (a kill between clearing the
// marker and cutting the journal off), as after the other changes.
QList<QByteArray> RecordsOf(const QByteArray& file, const QByteArray& before) {
    QByteArray head = file.left(64);
    if (head != before.left(64) || file.size() < before.size()) return {};
    QList<QByteArray> records;
    for (qint32 n = kFirst; n <= KeyedTest::LastOf(file); ++n)
        records << KeyedTest::RecordAt(file, kLength, n);
    std::sort(records.begin(), records.end());
    return records;
}

class SortKilledAtRandomTimes : public zk::test::Fixture {
protected:
    // Kills the child `trials` times in a file of `records` records and
    // checks the file and the reader after each kill.
    void run(int records, int trials, const char* label);
};

void SortKilledAtRandomTimes::run(int records, int trials, const char* label) {
    QList<int> values;
    for (int i = 0; i < records; ++i) values << 100000 + 10 * i;
    std::mt19937 rng(512);
    const QByteArray before = KeyedTest::FileOf({kLength, kFirst, 0, kKeyLength}, values);
    ASSERT_EQ(before.size() >= qint64(1) << 20, records == kRecordsLarge);
    QList<QByteArray> expected = RecordsOf(before, before);
    const QString file = path(QStringLiteral("DATEN.Z5A"));

    int faulty = 0, readerFaulty = 0, pending = 0, sorts = 0, journalLeft = 0;
    for (int n = 0; n < trials; ++n) {
        zk::test::WriteFile(file, before);
        int log[2] = {-1, -1};
        ASSERT_EQ(::pipe(log), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(log[0]);
            RunChild(file, records, log[1]);
        }
        ::close(log[1]);
        char what = 0;
        const bool started = ::read(log[0], &what, 1) == 1 && what == 'o';
        if (started)
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(1, kLatestKillMs)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (::read(log[0], &what, 1) == 1) sorts += what == '+' ? 1 : 0;
        ::close(log[0]);
        EXPECT_TRUE(started);

        const QByteArray left = zk::test::ReadFile(file);
        pending += left.mid(60, 4) == QByteArray("ZKMV") ? 1 : 0;
        QByteArray seen;
        {
            StoreTest::Opened r = StoreTest::Open(file, 102);
            EXPECT_GT(r.channel, 0);
            if (r.channel > 0) seen = StoreTest::ViewThroughStore(r.channel, kLength, kFirst);
            StoreTest::Close(r);
        }
        const bool open = n % 2 == 0;
        if (open) {
            StoreTest::Opened o = StoreTest::Open(file, 200);
            EXPECT_GT(o.channel, 0);
            StoreTest::Close(o);
        } else {
            qint32 first = kFirst, last = KeyedTest::LastOf(left);
            EXPECT_TRUE(BIBModul01::DB_ShellSort(file, kLength, first, last, 1, kKeyLength, false,
                                                 QStringLiteral("N")));
        }
        const QByteArray after = zk::test::ReadFile(file);
        journalLeft += after.size() > before.size() ? 1 : 0;
        if (RecordsOf(after, before) != expected) {
            if (++faulty <= 3) ADD_FAILURE() << "trial " << n << ": the file after the next step";
        }
        // The header shows the marker of a pending write as it stands.
        if (seen.size() >= 64) seen.replace(60, 4, QByteArray(4, '\0'));
        seen.resize(before.size(), '\0');
        if (RecordsOf(seen, before) != expected ||
            (open && !StoreTest::SameRecords(seen, after, kLength, kFirst))) {
            if (++readerFaulty <= 3) ADD_FAILURE() << "trial " << n << ": what the reader saw";
        }
    }
    std::ostringstream summary;
    summary << trials << " trials, " << faulty << " faulty, the reader saw a fault in " << readerFaulty
            << "; a write pending after the kill " << pending << ", the journal left beyond the records "
            << journalLeft << ", sorts completed " << sorts;
    std::cout << "[ kill     ] sort " << label << ": " << summary.str() << std::endl;
    EXPECT_EQ(faulty, 0) << summary.str();
    EXPECT_EQ(readerFaulty, 0) << summary.str();
}

TEST_F(SortKilledAtRandomTimes, EveryRecordSurvivesExactlyOnce) {
    run(kRecordsSmall, StoreTest::StressTrials(6), "below 1 MiB");
}

// The sort of a file of 1 MiB or more, which sorts on disk.
TEST_F(SortKilledAtRandomTimes, EveryRecordOfAFileAbove1MiBSurvivesExactlyOnce) {
    run(kRecordsLarge, StoreTest::StressTrials(6), "above 1 MiB");
}

}  // namespace SortKilledAtRandomTimesTest
