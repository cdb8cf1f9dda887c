// Copies of a pair of record files (quotes and their chains) taken while a
// writer in another process inserts into them: each insertion writes a new
// chain, inserts its quote at the front (moving every record behind it) and
// then writes the quote's record with the chain's head. A validator reads
// the copies' bytes itself: every record whole and in key order, no quote
// missing or twice, the quotes inserted so far exactly the first ones of the
// writer's sequence, and every head naming a whole chain of its quote in
// the copied chain file.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/FieldPacking.h"
#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/ConsistentCopy.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/NewKeyedRecord.h"
#include "base/storage/tests/ChainTestSupport.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

namespace ConsistentCopyTest {

// Quote headers (.Z5A) and their chain file (.Z5F).
constexpr qint16 kLength = 512;
constexpr qint32 kFirst = 6;
constexpr qint16 kKind = 100;
constexpr int kKeyLength = 10;
constexpr int kBlock = 160;
constexpr qint16 kWidth = 139;
constexpr int kHeadAt = 16;  // where a quote keeps its chain's head
constexpr int kOriginals = 1500;

int OriginalValue(int i) { return 100000 + 10 * i; }
QByteArray KeyOf(int value) { return KeyedTest::KeyOf(value, kKeyLength); }
QStringList LinesOf(int value) { return ChainTest::Lines(3, kWidth, QStringLiteral("v%1").arg(value)); }
QByteArray FullRecord(int value, qint32 head) {
    QByteArray r = KeyedTest::RecordOf(value, kLength, 0, KeyOf(value));
    r.replace(kHeadAt, 4, zk::MKL(head));
    return r;
}
QByteArray BlankRecord(int value) {
    return *zk::storage::NewKeyedRecord(*zk::storage::FindKeyKind(kKind), QString::fromLatin1(KeyOf(value)));
}

// The writer: inserts quotes 1, 2, 3, ... until `stop` becomes readable; tells
// `started` once it has made its first insertion.
[[noreturn]] void Writer(const QString& quotes, const QString& chains, int stop, int started) {
    int code = 0;
    {
        const zk::test::OtherProgram anderesProgramm;
        StoreTest::Opened q = StoreTest::Open(quotes, 100);
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool warOffen = false;
        QStringList leer;
        QList<qint32> keine;
        qint16 n = 0;
        if (q.channel <= 0 ||
            !BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, chains, kWidth, QString(),
                                       QString(), kanal, hoechster, leer, keine, n, &warOffen))
            ::_exit(2);
        for (int value = 1;; ++value) {
            struct pollfd p {
                stop, POLLIN, 0
            };
            if (::poll(&p, 1, 0) != 0) break;
            QStringList lines = LinesOf(value);
            QList<qint32> blocks(lines.size() + 1, 0);
            qint16 count = qint16(lines.size() - 1);
            QString key = QString::fromLatin1(KeyOf(value));
            qint32 last = 0, recNo = 0;
            bool done = false;
            if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), kWidth,
                                           QStringLiteral("A"), key, kanal, hoechster, lines, blocks,
                                           count) ||
                !BIBModul01::DB_InsertKey(quotes, key, kKind, q.channel, last, recNo, done) || !done ||
                !zk::storage::PutRecord(q.channel, recNo, FullRecord(value, blocks[1])).ok()) {
                code = 1;
                break;
            }
            if (value == 1 && ::write(started, "o", 1) != 1) code = 3;
        }
        BIBModul01::DB_Close(kanal, warOffen);
        StoreTest::Close(q);
    }
    ::_exit(code);
}

// What the validator found in one copied pair; empty when it is whole.
std::string FaultOf(const QByteArray& quotes, const QByteArray& chains) {
    if (quotes.size() < kLength * (kFirst - 1)) return "quote file shorter than its reserved records";
    const qint32 last = zk::CVL(quotes.left(4));
    if (last < kFirst - 1 + kOriginals || qint64(last) * kLength > quotes.size())
        return "header counts " + std::to_string(last) + " records in " + std::to_string(quotes.size()) +
               " bytes";
    const int inserted = last - (kFirst - 1) - kOriginals;
    for (qint32 n = kFirst; n <= last; ++n) {
        const QByteArray record = quotes.mid(qint64(n - 1) * kLength, kLength);
        const int i = n - kFirst;  // the insertions stand in front, in their order
        const int value = i < inserted ? i + 1 : OriginalValue(i - inserted);
        const std::string where = "record " + std::to_string(n) + " (" + KeyOf(value).toStdString() + ")";
        if (record.left(kKeyLength) != KeyOf(value)) return where + ": another key, a quote lost or twice";
        if (i >= inserted) {
            if (record != KeyedTest::RecordOf(value, kLength, 0, KeyOf(value))) return where + ": torn";
            continue;
        }
        // Only the newest insertion may still wait for its record.
        if (i == inserted - 1 && record == BlankRecord(value)) continue;
        const qint32 head = zk::CVL(record.mid(kHeadAt, 4));
        if (record != FullRecord(value, head)) return where + ": torn";
        const ChainTest::Walk w = ChainTest::WalkChain(chains, kBlock, kKeyLength, 'A', head, true);
        if (!w.error.isEmpty()) return where + ": chain " + w.error.toStdString();
        if (w.lines != LinesOf(value).mid(1)) return where + ": another chain";
    }
    return {};
}

class ConsistentCopy : public zk::test::Fixture {};

TEST_F(ConsistentCopy, APairCopiedWhileAWriterInsertsIsWholeAndFromOneMoment) {
    // Both desks wait for each other's locks in real time.
    zk::Clock realClock;
    const zk::ProcessWide<zk::Clock>::Borrow useClock(realClock);
    const QString quotes = path(QStringLiteral("Q.Z5A"));
    const QString chains = path(QStringLiteral("Q.Z5F"));
    {
        QList<int> values;
        for (int i = 0; i < kOriginals; ++i) values << OriginalValue(i);
        zk::test::WriteFile(quotes, KeyedTest::FileOf({kLength, kFirst, 0, kKeyLength}, values));
        QByteArray head(kBlock, '\0');
        head.replace(0, 64, StoreTest::HeaderBytes(1, 2, 710, kBlock, 0, "TEST", "Firma"));
        zk::test::WriteFile(chains, head);
    }
    zk::test::ForkedDesk writer([&](int stop, int started) { Writer(quotes, chains, stop, started); });
    ASSERT_TRUE(writer.started()) << "the writer did not start";

    const int trials = StoreTest::StressTrials(20);
    int faulty = 0;
    int copied = 0;
    std::string first;
    for (int t = 0; t < trials; ++t) {
        const QString to = path(QStringLiteral("K%1").arg(t));
        const auto failure = zk::storage::CopyRecordFilesConsistently(
            {{chains, to + QStringLiteral(".Z5F")}, {quotes, to + QStringLiteral(".Z5A")}});
        if (failure) {
            ADD_FAILURE() << failure->description.toStdString();
            continue;
        }
        ++copied;
        const std::string fault = FaultOf(zk::test::ReadFile(to + QStringLiteral(".Z5A")),
                                          zk::test::ReadFile(to + QStringLiteral(".Z5F")));
        if (!fault.empty()) {
            ++faulty;
            if (first.empty()) first = fault;
        }
        QFile::remove(to + QStringLiteral(".Z5A"));
        QFile::remove(to + QStringLiteral(".Z5F"));
    }
    const int status = writer.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const qint32 inserted = zk::CVL(zk::test::ReadFile(quotes).left(4)) - (kFirst - 1) - kOriginals;
    std::printf("[ copy     ] %d of %d copies faulty, the writer inserted %d quotes\n", faulty, copied,
                inserted);
    EXPECT_EQ(faulty, 0) << first;
    EXPECT_EQ(FaultOf(zk::test::ReadFile(quotes), zk::test::ReadFile(chains)), "") << "the source itself";
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no copy left anything";
}

}  // namespace ConsistentCopyTest
