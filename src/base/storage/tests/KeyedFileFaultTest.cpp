// Failures injected at every write of an insertion, an append, a deletion and
// their header rewrites: the file is afterwards exactly as it was (cancel,
// ignore) or exactly as a clean run leaves it (retry). The sanitizer build
// fails each write with two of the four faults, in turn
// (StoreTest::TriesVariant).
#include <algorithm>
#include <cerrno>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace KeyedFileFaultTest {

using zk::test::FaultyFileIo;
using zk::test::FaultyFileIoScope;
using zk::test::ReadFile;
using zk::test::WriteFile;

// Adds nothing to the base fixture, which gives the test path() for its scratch file and errors()
// for queuing the answer a failure will get.
class KeyedFileFaults : public zk::test::Fixture {};

// The first offset at which two files differ, -1 when they are equal.
qsizetype FirstDifference(const QByteArray& a, const QByteArray& b) {
    // Equality has to be settled first: two equal files of 10 bytes would otherwise run to the end
    // and come out as 10, as if they differed there.
    if (a == b) return -1;
    // Comparing only up to the shorter length keeps std::mismatch inside both arrays.
    const qsizetype n = std::min(a.size(), b.size());
    const char* at = std::mismatch(a.constData(), a.constData() + n, b.constData()).first;
    return at - a.constData();  // n when one is the beginning of the other
}

struct Geometry {
    const char* extension;
    qint16 length;
    // Number of the first data record, counted from 1: with 896-byte records and first = 3, the
    // data begins at byte 1792.
    qint32 first;
    qint16 kind;  // 0: no key kind has these records; room is made with DB_MakeRoom
    int keyLength;
};

enum class Op { InsertFront, InsertMiddle, Append, DeleteFront, DeleteMiddle, DeleteLast };

const char* NameOf(Op op) {
    switch (op) {
        case Op::InsertFront: return "insert front";
        case Op::InsertMiddle: return "insert middle";
        case Op::Append: return "append";
        case Op::DeleteFront: return "delete front";
        case Op::DeleteMiddle: return "delete middle";
        case Op::DeleteLast: return "delete last";
    }
    return "";
}

// The file before the operation and the operation itself.
struct Scenario {
    QList<int> values;  // keys of the data records
    qint32 recNo;       // where the operation works
    int newValue;       // the key an insertion inserts
    bool insert;
};

// `moved` is the number of records behind the place of work, which have to shift; `b` is the first
// data record. Keys are even, so an odd new key falls between two of them: for InsertMiddle the
// keys 2, 4, 6, 8 stay put, 9 belongs at b + 4, and the `moved` records from key 10 on shift.
// Deletions that move records start with one more, the record that goes.
Scenario ScenarioOf(Op op, int moved, qint32 b) {
    using KeyedTest::EvenValues;
    switch (op) {
        case Op::InsertFront: return {EvenValues(moved), b, 1, true};
        case Op::InsertMiddle: return {EvenValues(4 + moved), b + 4, 9, true};
        case Op::Append: return {EvenValues(4), b + 4, 99, true};
        case Op::DeleteFront: return {EvenValues(moved + 1), b, 0, false};
        case Op::DeleteMiddle: return {EvenValues(4 + moved + 1), b + 4, 0, false};
        case Op::DeleteLast: return {EvenValues(4), b + 3, 0, false};
    }
    return {};
}

// Callers run this inside the I/O scope, so changes made while opening or closing the channel are
// counted and failed too.
bool RunScenario(const Geometry& g, const Scenario& s, const QString& file) {
    if (!s.insert) {
        qint32 recNo = s.recNo;
        return BIBModul01::DB_Delete(file, recNo);
    }
    if (g.kind == 0) return BIBModul01::DB_MakeRoom(file, s.recNo, g.length);
    StoreTest::Opened o = StoreTest::Open(file, 100);
    QString key = QString::fromLatin1(KeyedTest::KeyOf(s.newValue, g.keyLength));
    qint32 last = 0, recNo = 0;
    bool done = false;
    (void)BIBModul01::DB_InsertKey(file, key, g.kind, o.channel, last, recNo, done);
    StoreTest::Close(o);
    // The call's own result is dropped; success means the key went in and at the expected record
    // number, so an insertion at a wrong place counts as failed.
    return done && recNo == s.recNo;
}

// For each combination a clean run first counts the changes and records the finished file; then
// the same operation is repeated from the same starting bytes, with the k-th change failing.
TEST_F(KeyedFileFaults, EveryWriteFailsOnceAndTheFileIsBeforeOrAfter) {
    const Geometry geometries[] = {
        {".PST", 128, 2, 90, 11}, {".ADR", 896, 3, 51, 10}, {".PAM", 4096, 2, 0, 10}};
    const struct {
        const char* name;
        int err;
        bool shortWrite;
        int answer;
    } faults[] = {{"I/O error", EIO, false, zk::ErrAnswer::Cancel},
                  {"disk full", ENOSPC, false, zk::ErrAnswer::Retry},
                  {"file too large", EFBIG, false, zk::ErrAnswer::Ignore},
                  {"short write", 0, true, zk::ErrAnswer::Cancel}};

    for (const Geometry& g : geometries) {
        // 8192, 1170 and 256 records for the three lengths.
        const int chunk = (1 << 20) / g.length;  // records of one 1 MiB chunk
        const KeyedTest::Layout layout{g.length, g.first, 0, g.keyLength};
        const QString file = path(QStringLiteral("daten") + QLatin1String(g.extension));
        for (Op op : {Op::InsertFront, Op::InsertMiddle, Op::Append, Op::DeleteFront, Op::DeleteMiddle,
                      Op::DeleteLast}) {
            const bool moves = op != Op::Append && op != Op::DeleteLast;
            // Five records stay well below a chunk, `chunk` fills one exactly, and chunk + 3
            // spills into a second.
            for (int moved : moves ? QList<int>{5, chunk, chunk + 3} : QList<int>{0}) {
                SCOPED_TRACE(testing::Message()
                             << g.length << " bytes, " << NameOf(op) << ", " << moved << " moved");
                const Scenario s = ScenarioOf(op, moved, g.first);
                const QByteArray before = KeyedTest::FileOf(layout, s.values);

                WriteFile(file, before);
                int changes = 0, writes = 0;
                {
                    FaultyFileIoScope io;
                    ASSERT_TRUE(RunScenario(g, s, file));
                    changes = io->count(FaultyFileIo::Op::AnyChange);
                    writes = io->count(FaultyFileIo::Op::Write);
                }
                const QByteArray after = ReadFile(file);
                // If both files were equal, the comparisons below could not tell an undone
                // operation from a completed one.
                ASSERT_NE(after, before);

                for (int fault = 0; fault < int(std::size(faults)); ++fault) {
                    const auto& f = faults[fault];
                    // Only a write can be cut short, so that fault counts writes alone; the others
                    // go through every kind of change.
                    for (int k = 1; k <= (f.shortWrite ? writes : changes); ++k) {
                        if (!StoreTest::TriesVariant(k, fault, int(std::size(faults)))) continue;
                        SCOPED_TRACE(testing::Message() << f.name << " at change " << k);
                        WriteFile(file, before);
                        errors().expect(f.answer);
                        bool ok = false;
                        {
                            FaultyFileIoScope io;
                            if (f.shortWrite)
                                io->shortWriteAt(k);
                            else
                                io->failAt(FaultyFileIo::Op::AnyChange, k, f.err);
                            ok = RunScenario(g, s, file);
                            // Without this, a trial whose fault never fired could pass for
                            // nothing.
                            EXPECT_GE(io->failures(), 1);
                        }
                        errors().verifyAllUsed();
                        const bool retried = f.answer == zk::ErrAnswer::Retry;
                        // Ignore must report failure just as cancel does; only a retry may end in
                        // success.
                        EXPECT_EQ(ok, retried);
                        // Comparing through an offset keeps a failure message to one number
                        // instead of a dump of up to a megabyte or more.
                        EXPECT_EQ(FirstDifference(ReadFile(file), retried ? after : before), -1);
                    }
                }
            }
        }
    }
}

}  // namespace KeyedFileFaultTest
