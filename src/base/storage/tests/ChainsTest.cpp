// Continuation chains: rewrites that reuse the chain's blocks, byte-exact
// lines, writes that fail at each of their writes, and damaged chains.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/Chains.h"
#include "base/storage/tests/ChainTestSupport.h"
#include "base/storage/tests/StoreTestSupport.h"

namespace ChainsTestDetail {

using ChainTest::ChainFixture;
using ChainTest::Lines;
using zk::ErrAnswer::Cancel;
using zk::ErrAnswer::Ignore;
using zk::ErrAnswer::Retry;

// The empty class gives these tests their group name. The open file, its channel `kanal`, the
// highest block number `hoechster` and the helpers `read`, `write` and `walk` come from the base
// fixture.
class Chains : public ChainFixture {};

// The steps build on one another: the file, `list` and `hoechster` carry over, so inserting or
// reordering a step changes the expected block numbers of those after it.
TEST_F(Chains, RewritesReuseTheChainsBlocksInPlace) {
    enum ListFrom { Fresh, LastWrite, Read };
    struct Step {
        int lines;
        ListFrom from;
        QList<qint32> blocks;  // expected blocks of lines 1..n
        qint32 highest;
    } const steps[] = {
        {10, Fresh, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11},
        // Shorter from the same list: the first five blocks; 7..11 stay unreferenced.
        {5, LastWrite, {2, 3, 4, 5, 6}, 11},
        // Longer again from that list: a new block for line 6, the old 8..11 for 7..10.
        {10, LastWrite, {2, 3, 4, 5, 6, 12, 8, 9, 10, 11}, 12},
        {10, Read, {2, 3, 4, 5, 6, 12, 8, 9, 10, 11}, 12},
        {3, Read, {2, 3, 4}, 12},
        {4, Read, {2, 3, 4, 13}, 13},
        {1, Read, {2}, 13},
    };
    // Block lists count from 1: entry 0 is unused, entries 1..n hold the blocks of the lines, and
    // entry n+1 is the 0 that ends the chain. Hence the size n + 2.
    QList<qint32> list;
    int version = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "step to " << s.lines << " lines, version " << version);
        // Zero entries offer nothing to reuse, so the ten lines get new blocks behind the header
        // block 1, which gives 2..11.
        if (s.from == Fresh) list = QList<qint32>(s.lines + 2, 0);
        // Reading gives back just the blocks the chain still links. That is why growing from 3 to
        // 4 lines takes the new block 13, although blocks 5 and up lie unreferenced in the file.
        if (s.from == Read) {
            QStringList ignored;
            ASSERT_TRUE(read(list.at(1), ignored, list));
        }
        // The version goes into the text, so a block left over from an earlier step cannot pass
        // for a freshly written one.
        const QStringList lines = Lines(s.lines, kWidth, QStringLiteral("v%1").arg(++version));
        ASSERT_TRUE(write(lines, list));
        EXPECT_EQ(list.mid(1, s.lines), s.blocks);
        EXPECT_EQ(list.at(s.lines + 1), 0);
        EXPECT_EQ(hoechster, s.highest);
        // Blocks are numbered from 1 without gaps, so the highest number times the block size is
        // the file size. A shorter chain does not shrink the file: after the step to 5 lines it
        // still has 11 blocks.
        EXPECT_EQ(fileSize(), qint64(s.highest) * kSize);

        const ChainTest::Walk w = walk(list.at(1), true);
        EXPECT_EQ(w.error, QString());
        EXPECT_EQ(w.blocks, s.blocks);
        QStringList back;
        QList<qint32> backBlocks;
        ASSERT_TRUE(read(list.at(1), back, backBlocks));
        EXPECT_EQ(back, lines);
        EXPECT_EQ(backBlocks.mid(1, s.lines), s.blocks);
        // Checked a second time because the read is handed the same counter and must not move it.
        EXPECT_EQ(hoechster, s.highest);
    }
}

// A companion file whose header claims no block in use (a damaged header):
// the new chain goes behind the header block and the header block keeps
// everything but its raised highest block number.
TEST_F(Chains, AHeaderClaimingNoBlockKeepsTheHeaderBlock) {
    const QByteArray before = zk::test::ReadFile(path(QStringLiteral("P.Z5F")));
    QByteArray damaged = before;
    // The first four bytes of the header block are the highest block number. The file is changed
    // without opening it again afterwards, so the write has to cope with the 0 it finds there.
    damaged.replace(0, 4, zk::MKL(0));
    zk::test::WriteFile(path(QStringLiteral("P.Z5F")), damaged);
    QList<qint32> list(4, 0);
    const QStringList lines = Lines(2, kWidth, QStringLiteral("x"));
    ASSERT_TRUE(write(lines, list));
    // Counting on from 0 would give block 1 and overwrite the header. The lines must start at 2,
    // which makes 3 the new highest number.
    EXPECT_EQ(list.mid(1, 2), (QList<qint32>{2, 3}));
    const QByteArray after = zk::test::ReadFile(path(QStringLiteral("P.Z5F")));
    EXPECT_EQ(zk::CVL(after.left(4)), 3);
    EXPECT_TRUE(after.mid(4, kSize - 4) == before.mid(4, kSize - 4));
    QStringList back;
    QList<qint32> blocks;
    ASSERT_TRUE(read(list.at(1), back, blocks));
    EXPECT_EQ(back, lines);
}

// The cases cover a line that is too short, one that is too long, one of non-ASCII characters and
// an empty one. The euro signs must take one byte apiece, or kWidth of them would not fit the
// block.
TEST_F(Chains, LinesAreStoredByteExact) {
    struct Case {
        QString given;
        QString inList;  // the caller's line after the write: padded, never cut
        QString stored;  // as the block holds it and a read returns it
    } const cases[] = {
        {QStringLiteral("ab"), QStringLiteral("ab") + QString(kWidth - 2, QChar(0)),
         QStringLiteral("ab") + QString(kWidth - 2, QChar(0))},
        {QString(200, QLatin1Char('x')), QString(200, QLatin1Char('x')), QString(kWidth, QLatin1Char('x'))},
        {QString(kWidth, QChar(u'€')), QString(kWidth, QChar(u'€')), QString(kWidth, QChar(u'€'))},
        {QString(), QString(kWidth, QChar(0)), QString(kWidth, QChar(0))},
    };
    // Lines count from 1 as well, so entry 0 is a placeholder. Four cases give 5 entries, a count
    // of 4, and 6 block entries including the end mark.
    QStringList lines{QString()};
    for (const Case& c : cases) lines.append(c.given);
    QList<qint32> blocks(lines.size() + 1, 0);
    qint16 count = qint16(lines.size() - 1);
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(2, QString(), kWidth, QStringLiteral("t"), kKey, kanal, hoechster,
                                          lines, blocks, count));
    const QByteArray file = zk::test::ReadFile(file_);
    for (int i = 1; i <= int(std::size(cases)); ++i) {
        EXPECT_EQ(lines.at(i), cases[i - 1].inList) << "line " << i;
        const QByteArray block = file.mid(ChainFormat::BlockOffset(blocks.at(i), kSize), kSize);
        QByteArray expected = zk::MKL(i == 1 ? qint32(std::size(cases)) : blocks.at(i - 1)) +
                              zk::MKL(blocks.at(i + 1)) + zk::MKI(qint16(i)) + QByteArray("t") +
                              zk::ToAnsi(kKey) + zk::ToAnsi(cases[i - 1].stored);
        EXPECT_EQ(block.toHex(), expected.toHex()) << "block of line " << i;
    }
    // Read back under another owner key of the same length: the key is not compared.
    QStringList back;
    // Room for 10 lines, more than the 4 stored, so the count set by the read shows where the
    // chain ends. The read finds the chain through its head in entry 1.
    back.resize(11);
    QList<qint32> backBlocks(12, 0);
    backBlocks[1] = blocks.at(1);
    count = 0;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(1, QString(), kWidth, QStringLiteral("t"),
                                          QStringLiteral("X000000001"), kanal, hoechster, back, backBlocks,
                                          count));
    ASSERT_EQ(count, qint16(std::size(cases)));
    for (int i = 1; i <= count; ++i) EXPECT_EQ(back.at(i), cases[i - 1].stored) << "line " << i;
}

TEST_F(Chains, EmptyChainsReadAndWriteNothing) {
    const QByteArray before = zk::test::ReadFile(file_);
    // Block 1 is the header, so no chain can start there. It counts as "no chain" just like 0 and
    // a negative number: the read succeeds and leaves the placeholder at index 0 as the sole
    // entry.
    for (const qint32 head : {0, 1, -5}) {
        QStringList lines;
        QList<qint32> blocks;
        ASSERT_TRUE(read(head, lines, blocks)) << head;
        EXPECT_EQ(lines.size(), 1) << head;
    }
    // The list still names blocks 7 and 8, but with no lines to write the head becomes 0 and the
    // file, header included, stays untouched.
    QList<qint32> blocks{0, 7, 8};
    ASSERT_TRUE(write(QStringList{QString()}, blocks));
    EXPECT_EQ(blocks.at(1), 0);
    EXPECT_EQ(zk::test::ReadFile(file_), before);
}

TEST_F(Chains, AChainLongerThanTheListGrowsIt) {
    QList<qint32> blocks(1502, 0);
    const QStringList lines = Lines(1500, kWidth);
    ASSERT_TRUE(write(lines, blocks));
    QStringList back;
    QList<qint32> backBlocks;
    ASSERT_TRUE(read(blocks.at(1), back, backBlocks, 999));
    EXPECT_EQ(back, lines);
    EXPECT_EQ(backBlocks.mid(1, 1500), blocks.mid(1, 1500));
}

// Every write of a chain write fails in turn: the failure is reported with
// all four buttons, the chain on disk stays consistent and readable, the
// caller's block list is as before, and writing again succeeds.
TEST_F(Chains, AFailedWriteLeavesAValidChainAndCanBeRepeated) {
    struct Scenario {
        const char* name;
        int before;  // lines of the chain before (0: a new chain)
        int after;
    } const scenarios[] = {
        {"new", 0, 4}, {"shorter", 6, 3}, {"same", 4, 4}, {"longer", 3, 6}, {"longer from one", 1, 3},
    };
    struct Mode {
        const char* name;
        bool persistent;
        int answer;
    } const modes[] = {
        {"once, cancel", false, Cancel},
        {"disk gone, cancel", true, Cancel},
        {"once, ignore", false, Ignore},
        {"once, retry", false, Retry},
    };
    // A new file for each run keeps the block numbers and leftovers of one failure out of the
    // next.
    int fileNo = 0;
    for (const Scenario& s : scenarios) {
        // How many writes the chain write makes.
        int writes = 0;
        {
            open(path(QStringLiteral("count%1.Z5F").arg(++fileNo)));
            QList<qint32> list(s.before + 2, 0);
            if (s.before > 0) {
                ASSERT_TRUE(write(Lines(s.before, kWidth), list));
            }
            // Installed after the first chain is written, so the count covers just the rewrite
            // under test. The loop below uses this number to fail each of those writes once.
            ChainTest::FileIoScope io;
            ASSERT_TRUE(write(Lines(s.after, kWidth, QStringLiteral("neu")), list));
            writes = io->writes;
        }
        // With a count of 0 the loop below would not run and the test would pass without checking
        // anything.
        ASSERT_GT(writes, 0);
        for (const Mode& m : modes) {
            for (int k = 1; k <= writes; ++k) {
                SCOPED_TRACE(testing::Message()
                             << s.name << ", " << m.name << ", write " << k << " of " << writes);
                open(path(QStringLiteral("f%1.Z5F").arg(++fileNo)));
                // Sized for the longer of the two chains, so the comparison with `listBefore`
                // after a failure is not disturbed by a list that had to grow.
                QList<qint32> list(std::max(s.before, s.after) + 2, 0);
                if (s.before > 0) {
                    ASSERT_TRUE(write(Lines(s.before, kWidth), list));
                }
                const QList<qint32> listBefore = list;
                const QStringList newLines = Lines(s.after, kWidth, QStringLiteral("neu"));

                ChainTest::FileIoScope io;
                // Writes are counted from the start of this scope, so k = 1 is the first write of
                // the rewrite, not of the setup above.
                io->failAt = k;
                io->persistent = m.persistent;
                errors().expect(m.answer);
                const size_t seenBefore = errors().seen().size();
                const bool ok = write(newLines, list);
                // Exactly one question, also when the disk stays gone: after a cancel the write
                // must stop instead of running into the next failure and asking again.
                ASSERT_EQ(errors().seen().size(), seenBefore + 1);
                EXPECT_EQ(errors().seen().back().buttons, QStringLiteral("1111"));
                errors().verifyAllUsed();
                // Switches the failures off before the checks and the repeated write, which still
                // run inside this scope.
                io->failAt = 0;

                if (m.answer == Retry) {
                    EXPECT_TRUE(ok);
                } else {
                    // Ignore counts as a failure just like cancel: a block that was not written
                    // cannot be skipped without breaking the chain.
                    EXPECT_FALSE(ok);
                    // Block numbers allocated by the failed write must not reach the caller, who
                    // repeats the write from this same list.
                    EXPECT_EQ(list, listBefore);
                    const ChainTest::Walk w = walk(list.at(1), false);
                    EXPECT_EQ(w.error, QString());
                    if (s.before > 0) {
                        // The chain has either its old or its new length, nothing between: going
                        // from 3 to 6 lines, 4 or 5 blocks would be an error. The text is not
                        // compared here.
                        EXPECT_TRUE(w.blocks.size() == s.before || w.blocks.size() == s.after)
                            << w.blocks.size();
                        QStringList back;
                        QList<qint32> backBlocks;
                        EXPECT_TRUE(read(list.at(1), back, backBlocks));  // no message: nothing damaged
                    }
                    ASSERT_TRUE(write(newLines, list));
                }
                const ChainTest::Walk w = walk(list.at(1), true);
                EXPECT_EQ(w.error, QString());
                QStringList back;
                QList<qint32> backBlocks;
                ASSERT_TRUE(read(list.at(1), back, backBlocks));
                EXPECT_EQ(back, newLines);
                if (s.before > 0) {
                    EXPECT_EQ(list.at(1), listBefore.at(1));  // the head is reused in place
                }
            }
        }
    }
}

// Another process on the same file, working through its own channel: at
// each "go" it reads the chain of `head` and writes a new chain of 2 lines,
// and answers with a byte per step ('Y' done, 'N' refused) and the new head.
class OtherProcess {
public:
    // A failed pipe or fork leaves `started_` false, which the test has to check before calling
    // `go`. After a failed pipe `pid_` stays -1, so the destructor does nothing.
    OtherProcess(const QString& file, qint32 head) {
        if (::pipe(toChild_) != 0 || ::pipe(toParent_) != 0) return;
        pid_ = ::fork();
        // The child leaves through _exit, so the exit handlers and buffered output copied from the
        // test process do not run a second time.
        if (pid_ == 0) {
            ::close(toChild_[1]);
            ::close(toParent_[0]);
            ::_exit(run(file, head));
        }
        ::close(toChild_[0]);
        ::close(toParent_[1]);
        // Waits until the child has opened the file, so the first round cannot overtake the
        // opening. If the child exits early, its end of the pipe closes, the read returns 0 and
        // `started_` stays false.
        char ready = 0;
        started_ = ::read(toParent_[0], &ready, 1) == 1 && ready == 'R';
    }
    // Any command but 'G' ends the child's loop, upon which it closes its channel. Waiting for it
    // keeps it from outliving the test or staying behind as a zombie.
    ~OtherProcess() {
        const char stop = 'S';
        if (pid_ > 0) {
            (void)::write(toChild_[1], &stop, 1);
            int status = 0;
            ::waitpid(pid_, &status, 0);
        }
    }
    bool started() const { return started_; }
    // The answers of one round: read, write, new head.
    struct Round {
        char read = 0;
        char write = 0;
        qint32 head = 0;
    };
    // Blocks until the child has answered. If the exchange fails, the fields stay 0, which is
    // neither 'Y' nor 'N', so a test that expects either one fails.
    Round go() {
        Round r;
        const char g = 'G';
        if (::write(toChild_[1], &g, 1) != 1) return r;
        char answer[6] = {};
        // One byte for the read, one for the write and four for the head. POSIX delivers so small
        // a pipe write in one piece, so a single read suffices.
        if (::read(toParent_[0], answer, 6) != 6) return r;
        r.read = answer[0];
        r.write = answer[1];
        r.head = zk::CVL(QByteArray(answer + 2, 4));
        return r;
    }

private:
    int run(const QString& file, qint32 head) {
        // The child gets a channel table and an error handler of its own, so it does not work
        // through the channels copied by the fork, nor use up the answers scripted for the parent.
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        StoreTest::CountingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        qint16 ch = 0;
        qint32 highest = 0;
        bool shared = false;
        QStringList lines;
        QList<qint32> blocks;
        qint16 count = 0;
        // The first argument selects the operation: 0 opens the file and fills the channel and
        // highest number, 1 reads a chain, 2 writes one. The width 139 has to fit the block size
        // of the file.
        if (!BIBModul01::DB_Folgedaten(0, file, 139, QString(), QString(), ch, highest, lines, blocks, count,
                                       &shared))
            return 1;
        const char ready = 'R';
        if (::write(toParent_[1], &ready, 1) != 1) return 2;
        char command = 0;
        while (::read(toChild_[0], &command, 1) == 1 && command == 'G') {
            // Set up again in each round, because the write below replaces lines and blocks with
            // those of its own chain.
            lines = QStringList();
            lines.resize(11);
            blocks = QList<qint32>(12, 0);
            blocks[1] = head;
            const bool readOk =
                BIBModul01::DB_Folgedaten(1, QString(), 139, QStringLiteral("A"),
                                          QStringLiteral("R000000042"), ch, highest, lines, blocks, count)
                    .ok;
            lines = Lines(2, 139, QStringLiteral("anderer"));
            // An all-zero list asks for a new chain, with entries for 2 lines plus the unused
            // first and the end mark. The letter B and another key set it apart from the parent's
            // chain.
            blocks = QList<qint32>(4, 0);
            count = 2;
            const bool writeOk =
                BIBModul01::DB_Folgedaten(2, QString(), 139, QStringLiteral("B"),
                                          QStringLiteral("R000000043"), ch, highest, lines, blocks, count)
                    .ok;
            const QByteArray answer = QByteArray(1, readOk ? 'Y' : 'N') + QByteArray(1, writeOk ? 'Y' : 'N') +
                                      zk::MKL(blocks.at(1));
            if (::write(toParent_[1], answer.constData(), 6) != 6) return 3;
        }
        BIBModul01::DB_Close(ch, shared);
        return 0;
    }

    int toChild_[2] = {-1, -1};
    int toParent_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool started_ = false;
};

// Runs `hook` when asked about a failure, then answers retry.
class HookedHandler : public zk::StorageErrorHandler {
public:
    std::function<void()> hook;
    int handle(const zk::StorageError&) override {
        // The hook runs inside the interrupted chain write. Calling an empty std::function would
        // throw, hence the test.
        if (hook) hook();
        return zk::ErrAnswer::Retry;
    }
};

// While one process writes a chain, another can neither read the file's
// chains nor allocate blocks; afterwards it gets blocks of its own.
TEST_F(Chains, AnotherProcessWaitsForAWholeChainWrite) {
    QList<qint32> list(8, 0);
    ASSERT_TRUE(write(Lines(3, kWidth), list));  // blocks 2..4
    OtherProcess other(file_, list.at(1));
    ASSERT_TRUE(other.started());

    // Growing to 6 lines writes the 3 new blocks, the header, the old last
    // block and the 2 blocks before it (4 writes); the other process tries
    // its turn while this one is asked about a failed write, between two
    // writes of the chain write.
    int writes = 0;
    {
        ChainTest::FileIoScope io;
        QList<qint32> grown = list;
        ASSERT_TRUE(write(Lines(6, kWidth, QStringLiteral("neu")), grown));
        writes = io->writes;
        QList<qint32> shrunk = grown;
        ASSERT_TRUE(write(Lines(3, kWidth), shrunk));
        list = shrunk;
    }
    EXPECT_EQ(writes, 4);
    for (int at = 1; at <= writes; ++at) {
        SCOPED_TRACE(at);
        ChainTest::FileIoScope io;
        io->failAt = at;
        HookedHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        OtherProcess::Round during;
        // The parent is stuck in `go` until the answer comes, so the other process has to refuse
        // rather than wait for the file; otherwise both would hang.
        handler.hook = [&] { during = other.go(); };
        QList<qint32> grown = list;
        ASSERT_TRUE(write(Lines(6, kWidth, QStringLiteral("neu")), grown));
        // Also proves that the hook ran: had write number `at` not happened, `during.read` would
        // still be 0.
        EXPECT_EQ(during.read, 'N');
        EXPECT_EQ(during.write, 'N');
        io->failAt = 0;
        QList<qint32> shrunk = grown;
        ASSERT_TRUE(write(Lines(3, kWidth), shrunk));  // back to 3 lines for the next round
        list = shrunk;
    }
    const qint32 highestBefore = hoechster;
    const OtherProcess::Round after = other.go();
    EXPECT_EQ(after.read, 'Y');
    EXPECT_EQ(after.write, 'Y');
    // The other process opened the file when block 4 was the highest, so a number kept from then
    // would give 5 and hit this chain. It has to take the current one: 7 after the counting run,
    // one more for each of the 4 rounds, so its head is 12.
    EXPECT_EQ(after.head, highestBefore + 1);
    EXPECT_EQ(walk(list.at(1), true).error, QString());
    EXPECT_EQ(walk(after.head, true, 'B').error, QString());
}

// A companion file built by hand: block 1 says `highest`; blocks 2.. as given.
struct RawBlock {
    // The line count in a chain's first block, the number of the preceding block in the others.
    qint32 countOrPrevious;
    qint32 next;
    qint16 sequence;
    char letter;
};

QByteArray RawFile(qint32 highest, const QList<RawBlock>& blocks, int size, int keyLength) {
    QByteArray file(size, '\0');
    // The header fills the first 64 bytes of block 1 and the rest stays zero. The first given
    // block thus starts at offset `size` and is block 2.
    file.replace(0, 64, StoreTest::HeaderBytes(highest, 2, 710, qint16(size), 0, "", ""));
    for (const RawBlock& b : blocks) {
        QByteArray block =
            zk::MKL(b.countOrPrevious) + zk::MKL(b.next) + zk::MKI(b.sequence) + QByteArray(1, b.letter);
        block += QByteArray(keyLength, ' ');
        // Text fills what the 11 fixed bytes and the key leave over, so `size` must be at least 11
        // + keyLength. With 128 and 14 that is 103 characters.
        block += QByteArray(size - block.size(), 'x');
        file += block;
    }
    return file;
}

TEST_F(Chains, DamagedChainsAreRefusedWithoutHanging) {
    struct Case {
        const char* name;
        // May claim more than the file holds: with 30, a link to block 20 passes the header's
        // number but lies behind the 3 blocks present, so the file size has to catch it.
        qint32 highest;
        QList<RawBlock> blocks;  // blocks 2, 3, ...
        qint32 head;
        int capacity;
        QStringList messages;  // the checks the read returns, in order
        // The line that failed its check is included, so the loop of 3 blocks hands back 4 lines.
        int lines;             // lines handed back
    } const cases[] = {
        {"loop behind the count",
         4,
         {{5, 3, 1, 'A'}, {2, 4, 2, 'A'}, {3, 2, 3, 'A'}},
         2,
         50,
         {"F001", "F005"},
         4},
        {"loop without a count", 4, {{0, 3, 1, 'A'}, {2, 4, 2, 'A'}, {3, 2, 3, 'A'}}, 2, 32767, {"F001"}, 4},
        {"self link", 2, {{0, 2, 1, 'A'}}, 2, 32767, {"F001"}, 2},
        {"link past the highest block", 3, {{3, 3, 1, 'A'}, {2, 50, 2, 'A'}}, 2, 50, {"F004", "F005"}, 2},
        {"link past the end of the file", 30, {{3, 3, 1, 'A'}, {2, 20, 2, 'A'}}, 2, 50, {"F004", "F005"}, 2},
        {"head past the highest block", 3, {{1, 0, 1, 'A'}, {1, 0, 1, 'A'}}, 9, 50, {"F004"}, 0},
        {"count above 20000", 2, {{20001, 0, 1, 'A'}}, 2, 50, {"F003", "F005"}, 1},
        {"negative count", 2, {{-3, 0, 1, 'A'}}, 2, 50, {"F003"}, 1},
        {"count of the chain too high", 3, {{3, 3, 1, 'A'}, {2, 0, 2, 'A'}}, 2, 50, {"F005"}, 2},
        {"other letter", 3, {{2, 3, 1, 'A'}, {2, 0, 2, 'B'}}, 2, 50, {"F002"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is replaced while closed and then opened again, so that `hoechster` is taken
        // from the damaged header.
        close();
        zk::test::WriteFile(path(QStringLiteral("P.Z5F")), RawFile(c.highest, c.blocks, kSize, kKey.size()));
        open(path(QStringLiteral("P.Z5F")));
        QStringList lines;
        QList<qint32> blocks;
        EXPECT_FALSE(read(c.head, lines, blocks, c.capacity));
        // Returned, not shown: the scripted answerer saw no question.
        ASSERT_EQ(readMessages.size(), size_t(c.messages.size()));
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            EXPECT_TRUE(readMessages[size_t(i)].text.contains(c.messages.at(i)))
                << readMessages[size_t(i)].text.toStdString();
        EXPECT_EQ(lines.size() - 1, c.lines);
        EXPECT_EQ(hoechster, c.highest);
    }
}

TEST_F(Chains, TheCheckMessageNamesTheChain) {
    close();
    // Width 103 and a key of 14 give 11 + 14 + 103 = 128 bytes per block. The second block carries
    // line number 7 where 2 is due, which is the "7 <> 2" in the message.
    zk::test::WriteFile(path(QStringLiteral("P.PLT")), RawFile(3, {{2, 3, 1, 'F'}, {2, 0, 7, 'F'}}, 128, 14));
    qint16 ch = 0;
    qint32 highest = 0;
    bool shared = false;
    QStringList lines;
    QList<qint32> blocks{0, 2, 0, 0, 0};
    qint16 count = 0;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(0, path(QStringLiteral("P.PLT")), 103, QString(), QString(), ch,
                                          highest, lines, blocks, count, &shared));
    lines.resize(4);
    const zk::WithMessages read =
        BIBModul01::DB_Folgedaten(1, QString(), 103, QStringLiteral("F"), QStringLiteral("POS-1         "),
                                  ch, highest, lines, blocks, count);
    EXPECT_FALSE(read);
    // The line with the wrong number is counted too.
    EXPECT_EQ(count, 2);
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_EQ(read.messages[0].text, zk::Txt(19005) + QStringLiteral("\n\nF001 - ") + zk::Txt(19085) +
                                         QStringLiteral("\n7 <> 2\n\n") + zk::Txt(19000) +
                                         QStringLiteral(" POS-1         \n") + zk::Txt(6120) +
                                         QStringLiteral(" F (") + zk::Txt(50975) + QStringLiteral(")"));
    EXPECT_EQ(read.messages[0].title, zk::Txt(1110));
    EXPECT_EQ(read.messages[0].style, zk::MsgStyle::vbCritical | zk::MsgStyle::vbOKOnly);
    // The operation text outlives the failed call: it begins with the function and the operation
    // number and ends with the file name without its folder.
    EXPECT_TRUE(
        zk::CurrentOperation::text().startsWith(QStringLiteral("DB_Folgedaten | 1 - ") + zk::Txt(19065)));
    EXPECT_TRUE(zk::CurrentOperation::text().endsWith(QStringLiteral(" | P.PLT")));
    BIBModul01::DB_Close(ch, shared);
}

TEST_F(Chains, ABlockSizeOtherThanTheRecordLengthIsRefused) {
    // Width 100 with the 10 characters of the key makes 11 + 10 + 100 = 121 bytes, which does not
    // match the file's block size. Writing such blocks would shift the position of those behind
    // them.
    QStringList lines = Lines(2, 100);
    QList<qint32> blocks(4, 0);
    qint16 count = 2;
    const QByteArray before = zk::test::ReadFile(file_);
    errors().expect(Cancel);
    EXPECT_FALSE(BIBModul01::DB_Folgedaten(2, QString(), 100, QStringLiteral("A"), kKey, kanal, hoechster,
                                           lines, blocks, count));
    // The refusal has to come before the first write and before a block is allocated, so both the
    // file and the caller's list are unchanged.
    EXPECT_EQ(zk::test::ReadFile(file_), before);
    EXPECT_EQ(blocks.at(1), 0);
}

}  // namespace ChainsTestDetail
