// A child process that inserts or deletes records of a keyed file, one after
// another, is killed at a random moment 1 to 250 ms after it began: inside a
// system call as well as between two. The parent then reads the file through
// a read-only channel, record by record and by a search for every key, as a
// copy that only looks would; then it takes the next step on the file, as the
// next copy of the program would, by turns: an open for writing, a sort of
// its records, a rewrite of its header through a channel opened before the
// kill. It checks the file's bytes after that step itself (RawFileCheck.h),
// and the records the reader saw the same way: every record that was in the
// file or was inserted before the kill is there with its bytes, the keys are
// in order, at most one record stands twice, and no record is mixed from two.
// The reader saw exactly the records the file holds after the step.
//
// Cases: insertions at the front and in the middle, deletions at the front and
// in the middle, records of 220, 512 and 896 bytes, 3,000 data records. The
// trials per case are StressTrials (ZK_KILL_TRIALS); each prints its counts.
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
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/NewKeyedRecord.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/RawFileCheck.h"
#include "base/storage/tests/StoreView.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace KillAtRandomTimesTest {

using Geometry = StoreTest::FileGeometry;

enum class Op { InsertFront, InsertMiddle, DeleteFront, DeleteMiddle };

struct Case {
    Geometry g;
    Op op;
};

constexpr int kRecords = 3000;
constexpr int kInsertions = 3000;  // insertions a child makes at most
constexpr int kMiddle = 1000;      // the original record (from 0) where the middle deletions work
constexpr int kLatestKillMs = 250;

bool Inserts(Op op) { return op == Op::InsertFront || op == Op::InsertMiddle; }

const char* NameOf(Op op) {
    switch (op) {
        case Op::InsertFront: return "InsertFront";
        case Op::InsertMiddle: return "InsertMiddle";
        case Op::DeleteFront: return "DeleteFront";
        case Op::DeleteMiddle: return "DeleteMiddle";
    }
    return "";
}

void PrintTo(const Case& c, std::ostream* os) { *os << NameOf(c.op) << " " << c.g.length; }

// Original record i (from 0) holds value 100000 + 10i; the front insertions
// use 1..kInsertions, the middle ones the free values from the middle record on.
int OriginalValue(int index) { return 100000 + 10 * index; }
int InsertedValue(Op op, int step) {
    return op == Op::InsertFront ? 1 + step : OriginalValue(kRecords / 2) + step % 9 + 1 + 10 * (step / 9);
}
// The steps of a child: as many as the file allows (deletions stop short of
// the last records).
int StepsOf(Op op) {
    switch (op) {
        case Op::InsertFront:
        case Op::InsertMiddle: return kInsertions;
        case Op::DeleteFront: return kRecords - 10;
        case Op::DeleteMiddle: return kRecords - kMiddle - 10;
    }
    return 0;
}

QByteArray KeyOf(const Geometry& g, int value) { return KeyedTest::KeyOf(value, g.keyLength); }

QByteArray OriginalRecord(const Geometry& g, int index) {
    const int v = OriginalValue(index);
    return KeyedTest::RecordOf(v, g.length, g.keyOffset, KeyOf(g, v));
}

// The record an insertion writes for `value` (the child runs on the same
// manual clock and user code as this process).
QByteArray NewRecord(const Geometry& g, int value) {
    return *zk::storage::NewKeyedRecord(*zk::storage::FindKeyKind(g.kind),
                                        QString::fromLatin1(KeyOf(g, value)));
}

// Answers every failure with retry.
class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

// The child: tells 'o' when it starts and '+' after every completed step.
[[noreturn]] void RunChild(const QString& file, const Case& c, const std::vector<int>& values, int log) {
    int code = 0;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        PatientHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        const auto tell = [log](char what) { return ::write(log, &what, 1) == 1; };

        StoreTest::Opened o = StoreTest::Open(file, 100);
        if (o.channel <= 0 || !tell('o')) ::_exit(2);
        for (const int value : values) {
            bool ok = false;
            if (Inserts(c.op)) {
                QString key = QString::fromLatin1(KeyOf(c.g, value));
                qint32 last = 0, recNo = 0;
                bool done = false;
                ok = BIBModul01::DB_InsertKey(file, key, c.g.kind, o.channel, last, recNo, done) && done;
            } else {
                qint32 recNo = c.g.first + (c.op == Op::DeleteFront ? 0 : kMiddle);
                ok = BIBModul01::DB_Delete(file, recNo);
            }
            if (!ok || !tell('+')) {
                code = 1;
                break;
            }
        }
        StoreTest::Close(o);
    }
    ::_exit(code);
}

// What the file must and may hold after `done` completed steps (the next one
// may or may not have happened).
StoreTest::RawExpectation ExpectationOf(const Case& c, const std::vector<int>& values, int done) {
    StoreTest::RawExpectation e{c.g.length, c.g.first, c.g.keyOffset, c.g.keyLength, {}, {}};
    const int deletedFrom = c.op == Op::DeleteFront ? 0 : kMiddle;
    for (int i = 0; i < kRecords; ++i) {
        const bool deleted = !Inserts(c.op) && i >= deletedFrom && i < deletedFrom + done;
        if (deleted) continue;
        const QByteArray record = OriginalRecord(c.g, i);
        const QByteArray key = KeyOf(c.g, OriginalValue(i));
        e.allowed[key] = record;
        if (Inserts(c.op) || i != deletedFrom + done) e.required.insert(key);
    }
    if (Inserts(c.op)) {
        for (int s = 0; s < done && s < int(values.size()); ++s) {
            e.allowed[KeyOf(c.g, values[s])] = NewRecord(c.g, values[s]);
            e.required.insert(KeyOf(c.g, values[s]));
        }
        if (done < int(values.size())) e.allowed[KeyOf(c.g, values[done])] = NewRecord(c.g, values[done]);
    }
    return e;
}

// The step after the kill, by turns.
enum class Next { OpenForWriting, Sort, HeaderRewrite };

const char* NameOf(Next next) {
    switch (next) {
        case Next::OpenForWriting: return "open for writing";
        case Next::Sort: return "sort";
        case Next::HeaderRewrite: return "header rewrite";
    }
    return "";
}

struct Trial {
    StoreTest::RawFindings findings;
    StoreTest::RawFindings seen;  // of the records a read-only channel saw before the step
    int notFound = 0;             // keys of those records a search did not find
    bool seenOtherwise = false;   // the reader saw other records than the file holds after the step
    int done = 0;
    bool finished = false;          // the child ended before the kill
    bool finishedByOpener = false;  // the next step changed the file the kill left
    bool twinLeft = false;          // a twin outlived the next step
};

class KillAtRandomTimes : public zk::test::Fixture, public testing::WithParamInterface<Case> {
protected:
    Trial run(const QByteArray& before, Next next, std::mt19937& rng) {
        const Case& c = GetParam();
        const QString file = path(QStringLiteral("DATEN") + QLatin1String(c.g.extension));
        zk::test::WriteFile(file, before);
        std::vector<int> values(StepsOf(c.op));
        for (int s = 0; s < int(values.size()); ++s) values[s] = InsertedValue(c.op, s);
        if (Inserts(c.op)) std::shuffle(values.begin(), values.end(), rng);
        const int delayMs = std::uniform_int_distribution<int>(1, kLatestKillMs)(rng);

        Trial t;
        // The channel of the header rewrite, open before the kill.
        StoreTest::Opened early = StoreTest::Open(file, 100);
        EXPECT_GT(early.channel, 0);
        int log[2] = {-1, -1};
        if (::pipe(log) != 0) {
            ADD_FAILURE() << "no pipe";
            return t;
        }
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(log[0]);
            RunChild(file, c, values, log[1]);
        }
        ::close(log[1]);
        char what = 0;
        const bool started = ::read(log[0], &what, 1) == 1 && what == 'o';
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        while (::read(log[0], &what, 1) == 1) t.done += what == '+' ? 1 : 0;
        ::close(log[0]);
        EXPECT_TRUE(started) << "the child did not start";
        t.finished = WIFEXITED(status);
        EXPECT_FALSE(t.finished && WEXITSTATUS(status) != 0) << "a step of the child failed";

        const QByteArray left = zk::test::ReadFile(file);
        QByteArray seen;
        {
            StoreTest::Opened r = StoreTest::Open(file, 102);
            EXPECT_GT(r.channel, 0) << "the file did not open read-only after the kill";
            if (r.channel > 0) {
                seen = StoreTest::ViewThroughStore(r.channel, c.g.length, c.g.first);
                t.notFound = StoreTest::KeysNotFound(seen, r.channel, c.g);
                StoreTest::Close(r);
            }
        }
        switch (next) {
            case Next::OpenForWriting: {
                StoreTest::Close(early);
                StoreTest::Opened o = StoreTest::Open(file, 200);
                EXPECT_GT(o.channel, 0) << "the file did not open after the kill";
                if (o.channel > 0) StoreTest::Close(o);
                break;
            }
            case Next::Sort: {
                StoreTest::Close(early);  // the sort keeps other writers out
                qint32 first = c.g.first, last = KeyedTest::LastOf(left);
                EXPECT_TRUE(BIBModul01::DB_ShellSort(file, c.g.length, first, last, c.g.keyOffset + 1,
                                                     c.g.keyLength, false, QStringLiteral("N")));
                break;
            }
            case Next::HeaderRewrite:
                EXPECT_TRUE(BIBModul01::DB_PutIndex(KeyedTest::LastOf(left), early.channel));
                StoreTest::Close(early);
                break;
        }
        const QByteArray after = zk::test::ReadFile(file);
        t.finishedByOpener = after != left;
        const StoreTest::RawExpectation e = ExpectationOf(c, values, t.done);
        t.findings = StoreTest::CheckRawFile(after, e);
        // The header shows the marker of a pending move as it stands.
        QByteArray seenRecords = seen;
        if (seenRecords.size() >= 64) seenRecords.replace(60, 4, QByteArray(4, '\0'));
        t.seen = StoreTest::CheckRawFile(seenRecords, e);
        // Every next step also removes the twin an interrupted insertion or
        // deletion left (a sort sorts the rest).
        t.seenOtherwise = !StoreTest::SameRecords(seen, after, c.g.length, c.g.first) &&
                          !StoreTest::SameRecords(StoreTest::WithoutTwin(seen, c.g.length, c.g.first), after,
                                                  c.g.length, c.g.first);
        t.twinLeft = t.findings.duplicates > 0 || after.mid(60, 4) == QByteArray("ZKIN");
        return t;
    }
};

TEST_P(KillAtRandomTimes, EveryRecordSurvivesIntact) {
    const Case& c = GetParam();
    const int trials = StoreTest::StressTrials(10);
    QList<int> values(kRecords);
    for (int i = 0; i < kRecords; ++i) values[i] = OriginalValue(i);
    const QByteArray before =
        KeyedTest::FileOf({c.g.length, c.g.first, c.g.keyOffset, c.g.keyLength}, values);

    std::mt19937 rng(static_cast<unsigned>(c.g.length * 16 + static_cast<int>(c.op)));
    int faulty = 0, lost = 0, mixed = 0, unordered = 0, manyDuplicates = 0, oneDuplicate = 0;
    int finished = 0, byOpener = 0, readerFaulty = 0, twinsLeft = 0;
    std::vector<int> steps;
    for (int n = 0; n < trials; ++n) {
        const Next next = static_cast<Next>(n % 3);
        const Trial t = run(before, next, rng);
        const StoreTest::RawFindings& f = t.findings;
        if (t.seen.faulty() || t.notFound > 0 || t.seenOtherwise) {
            ++readerFaulty;
            if (readerFaulty <= 3)
                ADD_FAILURE() << "trial " << n << " after " << t.done << " steps, the reader: "
                              << (t.seen.faulty() ? t.seen.first
                                  : t.notFound > 0
                                      ? std::to_string(t.notFound) + " keys not found"
                                      : "other records than after the " + std::string(NameOf(next)));
        }
        steps.push_back(t.done);
        finished += t.finished ? 1 : 0;
        byOpener += t.finishedByOpener ? 1 : 0;
        oneDuplicate += f.duplicates == 1 ? 1 : 0;
        if (t.twinLeft && ++twinsLeft <= 3)
            ADD_FAILURE() << "trial " << n << " after " << t.done << " steps: a twin outlived the "
                          << NameOf(next);
        if (!f.faulty()) continue;
        ++faulty;
        lost += f.lost > 0 ? 1 : 0;
        mixed += f.mixed > 0 ? 1 : 0;
        unordered += f.unordered > 0 ? 1 : 0;
        manyDuplicates += f.duplicates > 1 ? 1 : 0;
        if (faulty <= 3)
            ADD_FAILURE() << "trial " << n << " after " << t.done << " steps and a " << NameOf(next) << ": "
                          << f.first;
    }
    std::sort(steps.begin(), steps.end());
    std::ostringstream summary;
    summary << NameOf(c.op) << ", " << c.g.length << " bytes: " << trials << " trials, " << faulty
            << " faulty (a record lost " << lost << ", mixed " << mixed << ", out of order " << unordered
            << ", more than one duplicate " << manyDuplicates << "); one duplicate left " << oneDuplicate
            << ", changed by the next step " << byOpener << ", child done before the kill " << finished
            << ", median steps before the kill " << (steps.empty() ? 0 : steps[steps.size() / 2])
            << "; the reader before the next step saw a fault in " << readerFaulty
            << "; a twin outlived the next step " << twinsLeft;
    std::cout << "[ kill     ] " << summary.str() << std::endl;
    EXPECT_EQ(faulty, 0) << summary.str();
    EXPECT_EQ(readerFaulty, 0) << summary.str();
    EXPECT_EQ(twinsLeft, 0) << summary.str();
}

std::vector<Case> AllCases() {
    const Geometry geometries[] = {
        {".BMM", 220, 2, 2, 1, 14},    // material-list articles
        {".Z5A", 512, 6, 100, 0, 10},  // quote headers
        {".ADR", 896, 3, 51, 0, 10},   // addresses
    };
    std::vector<Case> cases;
    for (const Op op : {Op::InsertFront, Op::InsertMiddle, Op::DeleteFront, Op::DeleteMiddle})
        for (const Geometry& g : geometries) cases.push_back({g, op});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, KillAtRandomTimes, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(NameOf(info.param.op)) + std::to_string(info.param.g.length);
                         });

}  // namespace KillAtRandomTimesTest
