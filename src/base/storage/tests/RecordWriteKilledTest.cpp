// A child process writes records by number (PutRecord) one after another,
// every record of the file in turn, each write a new generation of the
// record, by turns under a record lock it holds and under the write's own
// lock; it is killed at a random moment. Then a read-only channel reads every
// record, and an open for writing takes the next step, as the next copy of
// the program would. The test reads the file's bytes itself afterwards: every
// record is whole (one generation from its first byte to its last, never new
// before a page boundary and old after it), no record is lost, the header
// carries no marker and beyond the records stands at most the journal of a
// write killed before it was marked; the reader saw the same records.
//
// Two ways to pick the moment: a child killed 1 to 40 ms after it began
// (where the kill falls inside a write by chance), and a child whose every
// write goes in pieces that end at the file's page boundaries, stopped after
// a random number of pieces and killed there (where a kill inside the system
// call cuts a write; the marker's stores into the header page count as
// pieces too). Records of 220 and 896 bytes, which straddle page
// boundaries. StressTrials trials per case (ZK_KILL_TRIALS); each prints its
// counts.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "base/storage/tests/StoreView.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace RecordWriteKilledTest {

enum class Moment { RandomTime, PageBoundary };

struct Case {
    const char* extension;
    qint16 length;
    qint32 first;
    Moment moment;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.extension << " " << c.length; }

constexpr qint32 kDataRecords = 60;
constexpr int kLatestKillMs = 40;

// Record `recNo` of generation `gen`: every byte follows from both, so a
// record mixed from two generations shows at the first byte of the second.
QByteArray RecordOf(qint32 recNo, int gen, qint16 length) {
    QByteArray r(length, '\0');
    for (int i = 0; i < length; ++i) r[i] = static_cast<char>((recNo * 7 + gen * 13 + i * 3) & 0xFF);
    return r;
}

// The generation (mod 256) a record's first byte names.
int GenerationOf(const QByteArray& record, qint32 recNo) {
    // 13 * 197 = 1 (mod 256)
    return ((static_cast<uchar>(record[0]) - recNo * 7) * 197) & 0xFF;
}

// Writes every write in pieces that end at 4096-byte boundaries of the
// file; after each piece, and after each store into the header page (the
// marker set or cleared), it says so on `progress` and waits for a byte on `go`.
class PageByPageIo : public zk::storage::FileIo {
public:
    PageByPageIo(int progress, int go) : progress_(progress), go_(go) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        size_t done = 0;
        while (done < count) {
            const off_t at = offset + off_t(done);
            const size_t piece = std::min<size_t>(4096 - size_t(at % 4096), count - done);
            const ssize_t n = FileIo::pwrite(fd, static_cast<const char*>(buffer) + done, piece, at);
            if (n <= 0) return done > 0 ? ssize_t(done) : n;
            done += size_t(n);
            pause();
        }
        return ssize_t(done);
    }
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        const int err = FileIo::writeMapped(fd, to, from, count);
        pause();
        return err;
    }

private:
    void pause() const {
        char c = 'p';
        if (::write(progress_, &c, 1) == 1) (void)::read(go_, &c, 1);
    }

    int progress_;
    int go_;
};

class CancellingHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Cancel; }
};

// The child: writes generation after generation of every data record.
[[noreturn]] void RunChild(const QString& file, const Case& c, int started, zk::storage::FileIo* io) {
    int code = 0;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        CancellingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        StoreTest::Opened o = StoreTest::Open(file, 100);
        char what = 'o';
        if (o.channel <= 0 || ::write(started, &what, 1) != 1) ::_exit(2);
        std::optional<zk::ProcessWide<zk::storage::FileIo>::Borrow> useIo;
        if (io != nullptr) useIo.emplace(*io);
        for (int gen = 1; code == 0 && gen < 100000; ++gen) {
            for (qint32 recNo = c.first; recNo < c.first + kDataRecords; ++recNo) {
                const QByteArray record = RecordOf(recNo, gen, c.length);
                bool ok = false;
                if (recNo % 2 == 0) {
                    const zk::storage::RecordLock lock(o.channel, recNo);
                    ok = lock.ok() && zk::storage::PutRecord(o.channel, recNo, record);
                } else {
                    ok = bool(zk::storage::PutRecord(o.channel, recNo, record));
                }
                if (!ok) {
                    code = 1;
                    break;
                }
            }
        }
        StoreTest::Close(o);
    }
    ::_exit(code);
}

struct Findings {
    int mixed = 0;        // records not of one generation
    bool marked = false;  // the header carries the move marker
    bool longer = false;  // more beyond the records than a journal a kill left before the marker
    std::string first;
};

// Reads the image's records as bytes.
Findings Check(const QByteArray& bytes, const Case& c) {
    Findings f;
    const qint64 end = qint64(c.first - 1 + kDataRecords) * c.length;
    f.marked = bytes.size() >= 64 && bytes.mid(60, 4) != QByteArray(4, '\0');
    f.longer = bytes.size() < end || bytes.size() > end + 64 + c.length;
    for (qint32 recNo = c.first; recNo < c.first + kDataRecords; ++recNo) {
        const QByteArray r = bytes.mid(qint64(recNo - 1) * c.length, c.length);
        if (r.size() == c.length && r == RecordOf(recNo, GenerationOf(r, recNo), c.length)) continue;
        if (f.mixed++ == 0) {
            qint64 at = 0;
            const QByteArray whole = RecordOf(recNo, GenerationOf(r, recNo), c.length);
            while (at < r.size() && r[at] == whole[at]) ++at;
            f.first = "record " + std::to_string(recNo) + " mixed from file offset " +
                      std::to_string(qint64(recNo - 1) * c.length + at);
        }
    }
    return f;
}

class RecordWriteKilled : public zk::test::Fixture, public testing::WithParamInterface<Case> {};

TEST_P(RecordWriteKilled, EveryRecordIsOldOrNewNeverMixed) {
    const Case& c = GetParam();
    const int trials = StoreTest::StressTrials(c.moment == Moment::PageBoundary ? 20 : 10);
    const QString file = path(QStringLiteral("SAETZE") + QLatin1String(c.extension));
    const qint32 last = c.first - 1 + kDataRecords;
    QByteArray before = StoreTest::FileBytes(last, c.length, last, c.first);
    for (qint32 recNo = c.first; recNo <= last; ++recNo)
        before.replace(qint64(recNo - 1) * c.length, c.length, RecordOf(recNo, 0, c.length));
    std::mt19937 rng(static_cast<unsigned>(c.length * 4 + static_cast<int>(c.moment)));

    int faulty = 0, readerFaulty = 0, pending = 0;
    for (int n = 0; n < trials; ++n) {
        zk::test::WriteFile(file, before);
        int started[2], progress[2], go[2];
        ASSERT_EQ(::pipe(started), 0);
        ASSERT_EQ(::pipe(progress), 0);
        ASSERT_EQ(::pipe(go), 0);
        const bool paced = c.moment == Moment::PageBoundary;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(started[0]);
            ::close(progress[0]);
            ::close(go[1]);
            PageByPageIo io(progress[1], go[0]);
            RunChild(file, c, started[1], paced ? &io : nullptr);
        }
        ::close(started[1]);
        ::close(progress[1]);
        ::close(go[0]);
        char what = 0;
        EXPECT_EQ(::read(started[0], &what, 1), 1) << "the child did not start";
        if (paced) {
            // Up to some hundred pieces: a few generations of the file.
            const int stopAt = std::uniform_int_distribution<int>(1, 40 * kDataRecords)(rng);
            for (int written = 0; ::read(progress[0], &what, 1) == 1 && ++written < stopAt;)
                EXPECT_EQ(::write(go[1], "g", 1), 1);
        } else {
            std::this_thread::sleep_for(
                std::chrono::milliseconds(std::uniform_int_distribution<int>(1, kLatestKillMs)(rng)));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_FALSE(WIFEXITED(status)) << "the child ended before the kill: " << WEXITSTATUS(status);
        for (const int fd : {started[0], progress[0], go[1]}) ::close(fd);

        const QByteArray left = zk::test::ReadFile(file);
        pending += left.mid(60, 4) != QByteArray(4, '\0') ? 1 : 0;
        QByteArray seen;
        {
            StoreTest::Opened r = StoreTest::Open(file, 102);
            EXPECT_GT(r.channel, 0) << "the file did not open read-only after the kill";
            if (r.channel > 0) {
                seen = StoreTest::ViewThroughStore(r.channel, c.length, c.first);
                StoreTest::Close(r);
            }
        }
        {
            StoreTest::Opened o = StoreTest::Open(file, 200);
            EXPECT_GT(o.channel, 0) << "the file did not open after the kill";
            if (o.channel > 0) StoreTest::Close(o);
        }
        const QByteArray after = zk::test::ReadFile(file);
        const Findings f = Check(after, c);
        if (f.mixed > 0 || f.marked || f.longer) {
            if (++faulty <= 3)
                ADD_FAILURE() << "trial " << n << ": " << (f.mixed > 0 ? f.first : std::string())
                              << (f.marked ? " the marker stayed" : "")
                              << (f.longer ? " the file is " + std::to_string(after.size()) + " bytes" : "");
        }
        QByteArray seenRecords = seen;
        if (seenRecords.size() >= 64) seenRecords.replace(60, 4, QByteArray(4, '\0'));
        const bool seenWrong = seen.isEmpty() || Check(seenRecords, c).mixed > 0 ||
                               !StoreTest::SameRecords(seen, after, c.length, c.first);
        if (seenWrong && ++readerFaulty <= 3)
            ADD_FAILURE() << "trial " << n << ": the reader saw other records";
    }
    std::ostringstream summary;
    summary << (c.moment == Moment::PageBoundary ? "record writes stopped at a page boundary, "
                                                 : "record writes killed at random times, ")
            << c.length << " bytes: " << trials << " trials, " << faulty
            << " faulty; the reader saw a fault in " << readerFaulty << ", a write pending after the kill "
            << pending;
    std::cout << "[ kill     ] " << summary.str() << std::endl;
    EXPECT_EQ(faulty, 0) << summary.str();
    EXPECT_EQ(readerFaulty, 0) << summary.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWriteKilled,
    testing::Values(Case{".BMM", 220, 2, Moment::RandomTime}, Case{".ADR", 896, 3, Moment::RandomTime},
                    Case{".BMM", 220, 2, Moment::PageBoundary}, Case{".ADR", 896, 3, Moment::PageBoundary}),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.moment == Moment::PageBoundary ? "PageBoundary" : "RandomTime") +
               std::to_string(info.param.length);
    });

}  // namespace RecordWriteKilledTest
