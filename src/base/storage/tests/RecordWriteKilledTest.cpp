// A child process writes records by number (PutRecord) one after another,
// every record of the file in turn, each write a new generation of the
// record, by turns under a record lock it holds and under the write's own
// lock, and reports each write that came back done through a pipe; it is
// killed at a random moment. Then a read-only channel reads every record,
// and an open for writing takes the next step, as the next copy of the
// program would. The test reads the file's bytes itself afterwards: every
// record is whole (one generation from its first byte to its last, never new
// before a page boundary and old after it), no record is lost, none is older
// than its last write reported done, the header carries no marker and beyond
// the records stands at most the journal of a write killed before it was
// marked; the reader saw the same records. Each trial kills several children
// one after the other on the same file, each going on from the last write
// reported, so that what one kill left beyond the records meets the next.
//
// Two ways to pick the moment: a child killed 1 to 40 ms after it began
// (where the kill falls inside a write by chance), and a child whose every
// write goes in pieces that end at the file's page boundaries, stopped after
// a random number of pieces and killed there (where a kill inside the system
// call cuts a write; the marker's stores into the header page count as
// pieces too). Records of 220 and 896 bytes, which straddle page
// boundaries; of the 896-byte records also a case whose generations change
// one field only (128 bytes from byte 100), so that of the records across a
// page boundary some change within one page (written without the journal)
// and some across it. StressTrials trials per case (ZK_KILL_TRIALS); each prints its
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
#include "base/storage/tests/PageByPageIo.h"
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
    int fieldFrom = 0;  // the bytes a new generation changes: [fieldFrom, fieldTo), all with -1
    int fieldTo = -1;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.extension << " " << c.length; }

constexpr qint32 kDataRecords = 60;
constexpr int kLatestKillMs = 40;
constexpr int kKillsPerTrial = 4;

// Record `recNo` of generation `gen`: every byte of the case's field follows
// from both (the others from generation 0), so a record mixed from two
// generations shows at the first byte of the second.
QByteArray RecordOf(qint32 recNo, int gen, const Case& c) {
    const int to = c.fieldTo < 0 ? c.length : c.fieldTo;
    QByteArray r(c.length, '\0');
    for (int i = 0; i < c.length; ++i) {
        const int g = i >= c.fieldFrom && i < to ? gen : 0;
        r[i] = static_cast<char>((recNo * 7 + g * 13 + i * 3) & 0xFF);
    }
    return r;
}

// The generation (mod 256) the first byte of a record's field names.
int GenerationOf(const QByteArray& record, qint32 recNo, const Case& c) {
    // 13 * 197 = 1 (mod 256)
    return ((static_cast<uchar>(record[c.fieldFrom]) - recNo * 7 - c.fieldFrom * 3) * 197) & 0xFF;
}

// The children's writes in order: the write number `n` (from 0 on) is
// generation n / kDataRecords + 1 of the record n % kDataRecords after the
// first data record. The file starts with generation 0 of every record.
struct Write {
    qint32 recNo;
    int gen;
};
Write WriteNumber(qint64 n, qint32 first) {
    return {first + qint32(n % kDataRecords), int(n / kDataRecords) + 1};
}

// The generation (mod 256) record `recNo` holds once every write up to the
// number `done` is complete (-1: none yet).
int GenerationAfter(qint64 done, qint32 recNo, qint32 first) {
    const qint64 place = recNo - first;
    if (done < place) return 0;
    return int((done - place) / kDataRecords + 1) & 0xFF;
}

// Writes every write in pieces that end at 4096-byte boundaries of the
// file; after each piece, and after each store into the header page (the
// marker set or cleared), it says so on `progress` and waits for a byte on `go`.
class PausingIo : public StoreTest::PageByPageIo {
public:
    PausingIo(int progress, int go) : progress_(progress), go_(go) {}

private:
    void changed() override {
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

// The child: writes generation after generation of every data record, from
// the write number `from` on, and reports each write done on `done`.
[[noreturn]] void RunChild(const QString& file, const Case& c, int started, zk::storage::FileIo* io,
                           qint64 from, int done) {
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
        for (qint64 n = from; code == 0 && n < from + 100000 * kDataRecords; ++n) {
            const auto [recNo, gen] = WriteNumber(n, c.first);
            const QByteArray record = RecordOf(recNo, gen, c);
            bool ok = false;
            if (recNo % 2 == 0) {
                const zk::storage::RecordLock lock(o.channel, recNo);
                ok = lock.ok() && zk::storage::PutRecord(o.channel, recNo, record);
            } else {
                ok = bool(zk::storage::PutRecord(o.channel, recNo, record));
            }
            if (!ok || ::write(done, &n, sizeof n) != sizeof n) code = 1;
        }
        StoreTest::Close(o);
    }
    ::_exit(code);
}

struct Findings {
    int mixed = 0;        // records not of one generation
    int undone = 0;       // records older than their last write reported done
    bool marked = false;  // the header carries the move marker
    bool longer = false;  // more beyond the records than a journal a kill left before the marker
    std::string first;
};

// Reads the image's records as bytes; every write up to the number `done`
// was reported done, and the one after it may stand too.
Findings Check(const QByteArray& bytes, const Case& c, qint64 done) {
    Findings f;
    const Write next = WriteNumber(done + 1, c.first);
    const qint64 end = qint64(c.first - 1 + kDataRecords) * c.length;
    f.marked = bytes.size() >= 64 && bytes.mid(60, 4) != QByteArray(4, '\0');
    f.longer = bytes.size() < end || bytes.size() > end + 64 + c.length;
    for (qint32 recNo = c.first; recNo < c.first + kDataRecords; ++recNo) {
        const QByteArray r = bytes.mid(qint64(recNo - 1) * c.length, c.length);
        if (r.size() == c.length && r == RecordOf(recNo, GenerationOf(r, recNo, c), c)) {
            const int gen = GenerationOf(r, recNo, c);
            if (gen != GenerationAfter(done, recNo, c.first) &&
                (recNo != next.recNo || gen != (next.gen & 0xFF)) && f.undone++ == 0)
                f.first = "record " + std::to_string(recNo) + " of generation " + std::to_string(gen) +
                          " after write " + std::to_string(done) + " was reported done";
            continue;
        }
        if (f.mixed++ == 0) {
            qint64 at = 0;
            const QByteArray whole = RecordOf(recNo, GenerationOf(r, recNo, c), c);
            while (at < r.size() && r[at] == whole[at]) ++at;
            f.first = "record " + std::to_string(recNo) + " mixed from file offset " +
                      std::to_string(qint64(recNo - 1) * c.length + at);
        }
    }
    return f;
}

class RecordWriteKilled : public zk::test::Fixture, public testing::WithParamInterface<Case> {};

// Runs one child from the write number `from` on and kills it, as the case
// says; the number of the last write it reported done, or `from` - 1.
qint64 RunAndKill(const QString& file, const Case& c, qint64 from, std::mt19937& rng) {
    int started[2], progress[2], go[2], done[2];
    if (::pipe(started) != 0 || ::pipe(progress) != 0 || ::pipe(go) != 0 || ::pipe(done) != 0) {
        ADD_FAILURE() << "no pipe";
        return from - 1;
    }
    const bool paced = c.moment == Moment::PageBoundary;
    const pid_t pid = ::fork();
    if (pid == 0) {
        for (const int fd : {started[0], progress[0], go[1], done[0]}) ::close(fd);
        PausingIo io(progress[1], go[0]);
        RunChild(file, c, started[1], paced ? &io : nullptr, from, done[1]);
    }
    for (const int fd : {started[1], progress[1], go[0], done[1]}) ::close(fd);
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
    // The child is gone: its reports are all in the pipe, up to its end.
    qint64 last = from - 1, n = 0;
    while (::read(done[0], &n, sizeof n) == sizeof n) last = n;
    for (const int fd : {started[0], progress[0], go[1], done[0]}) ::close(fd);
    return last;
}

TEST_P(RecordWriteKilled, EveryRecordIsOldOrNewNeverMixed) {
    const Case& c = GetParam();
    const int trials = StoreTest::StressTrials(c.moment == Moment::PageBoundary ? 20 : 10);
    const QString file = path(QStringLiteral("SAETZE") + QLatin1String(c.extension));
    const qint32 last = c.first - 1 + kDataRecords;
    QByteArray before = StoreTest::FileBytes(last, c.length, last, c.first);
    for (qint32 recNo = c.first; recNo <= last; ++recNo)
        before.replace(qint64(recNo - 1) * c.length, c.length, RecordOf(recNo, 0, c));
    std::mt19937 rng(static_cast<unsigned>(c.length * 4 + static_cast<int>(c.moment) + c.fieldFrom));

    int faulty = 0, undone = 0, readerFaulty = 0, pending = 0, kills = 0;
    for (int n = 0; n < trials; ++n) {
        zk::test::WriteFile(file, before);
        qint64 done = -1;  // the last write reported done
        bool trialFaulty = false, trialUndone = false, trialSeenWrong = false;
        for (int k = 0; k < kKillsPerTrial; ++k, ++kills) {
            done = RunAndKill(file, c, done + 1, rng);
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
            const Findings f = Check(after, c, done);
            if ((f.mixed > 0 || f.undone > 0 || f.marked || f.longer) && !trialFaulty && faulty < 3)
                ADD_FAILURE() << "trial " << n << ", kill " << k << ": " << f.first
                              << (f.marked ? " the marker stayed" : "")
                              << (f.longer ? " the file is " + std::to_string(after.size()) + " bytes" : "");
            trialFaulty = trialFaulty || f.mixed > 0 || f.undone > 0 || f.marked || f.longer;
            trialUndone = trialUndone || f.undone > 0;
            QByteArray seenRecords = seen;
            if (seenRecords.size() >= 64) seenRecords.replace(60, 4, QByteArray(4, '\0'));
            const Findings r = Check(seenRecords, c, done);
            const bool seenWrong = seen.isEmpty() || r.mixed > 0 || r.undone > 0 ||
                                   !StoreTest::SameRecords(seen, after, c.length, c.first);
            if (seenWrong && !trialSeenWrong && readerFaulty < 3)
                ADD_FAILURE() << "trial " << n << ", kill " << k << ": the reader saw other records "
                              << r.first;
            trialSeenWrong = trialSeenWrong || seenWrong;
        }
        faulty += trialFaulty ? 1 : 0;
        undone += trialUndone ? 1 : 0;
        readerFaulty += trialSeenWrong ? 1 : 0;
    }
    std::ostringstream summary;
    summary << (c.moment == Moment::PageBoundary ? "record writes stopped at a page boundary, "
                                                 : "record writes killed at random times, ")
            << c.length << " bytes" << (c.fieldTo < 0 ? "" : ", one field changed") << ": " << trials
            << " trials of " << kKillsPerTrial << " kills, " << faulty << " faulty (" << undone
            << " with a record older than its last write reported done)"
            << "; the reader saw a fault in " << readerFaulty << ", a write pending after " << pending
            << " of " << kills << " kills";
    std::cout << "[ kill     ] " << summary.str() << std::endl;
    EXPECT_EQ(faulty, 0) << summary.str();
    EXPECT_EQ(readerFaulty, 0) << summary.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordWriteKilled,
    testing::Values(Case{".BMM", 220, 2, Moment::RandomTime}, Case{".ADR", 896, 3, Moment::RandomTime},
                    Case{".BMM", 220, 2, Moment::PageBoundary}, Case{".ADR", 896, 3, Moment::PageBoundary},
                    Case{".ADR", 896, 3, Moment::RandomTime, 100, 228},
                    Case{".ADR", 896, 3, Moment::PageBoundary, 100, 228}),
    [](const testing::TestParamInfo<Case>& info) {
        return std::string(info.param.moment == Moment::PageBoundary ? "PageBoundary" : "RandomTime") +
               std::to_string(info.param.length) + (info.param.fieldTo < 0 ? "" : "OneField");
    });

}  // namespace RecordWriteKilledTest
