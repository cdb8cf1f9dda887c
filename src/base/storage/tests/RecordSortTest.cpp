// Sorting records of a file: a table of small files sorted in memory, the
// on-disk sort of a file of 1 MiB and more with its progress, failed writes
// that must not lose a record, and the lock that keeps other programs from
// changing the file while the sort runs.
#include <algorithm>
#include <cerrno>
#include <functional>
#include <random>

#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordSort.h"
#include "base/storage/tests/RecordingProgress.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "base/storage/tests/StoreView.h"
#include "testsupport/Fixture.h"

namespace RecordSortTestDetail {

using BIBModul01::DB_ShellSort;
using zk::test::ProgressCall;
using zk::test::ReadFile;
using zk::test::WriteFile;

// The records, each padded with blanks to `length`.
QByteArray Records(const QList<QByteArray>& records, int length) {
    // A longer record is cut to `length` as well (the `true`), so record n starts at byte (n - 1)
    // * length whatever the table holds.
    QByteArray bytes;
    for (const QByteArray& r : records) bytes += r.leftJustified(length, ' ', true);
    return bytes;
}

// A remainder shorter than `length` is dropped. `length` must be above 0, or the loop would not
// advance.
QList<QByteArray> Split(const QByteArray& bytes, int length) {
    QList<QByteArray> out;
    for (qsizetype at = 0; at + length <= bytes.size(); at += length) out << bytes.mid(at, length);
    return out;
}

// Orders by the whole record and not by a sort key, on a copy. Two lists that are equal after this
// hold the same records equally often, in whatever order they stood.
QList<QByteArray> Sorted(QList<QByteArray> records) {
    std::sort(records.begin(), records.end());
    return records;
}

// Counts the writes; the write number `failAt` fails with EIO, after writing
// the first half of its bytes when `partial` is set.
class ScriptedIo : public zk::storage::FileIo {
public:
    // The count goes up before the test, so writes are numbered from 1 and a `failAt` of 0 fails
    // none. The failing write is counted too: a repeat of it has the next number and goes through,
    // as do the writes that undo it.
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        ++writes;
        if (writes == failAt) {
            // The half goes through the base class and is not counted. The caller gets -1 and does
            // not learn that bytes have reached the file; a single byte has no half and is left
            // unwritten.
            if (partial && count > 1) FileIo::pwrite(fd, buffer, count / 2, offset);
            // Set after the partial write, which may itself change errno.
            errno = EIO;
            return -1;
        }
        return FileIo::pwrite(fd, buffer, count, offset);
    }
    // Counts calls of `pwrite`; a store into a mapping does not show here.
    int writes = 0;
    int failAt = 0;
    bool partial = false;
};
using ScriptedIoScope = zk::ProcessWide<zk::storage::FileIo>::Scope<ScriptedIo>;

// Runs `onFirstStep` at the sort's first progress step, while it holds its locks.
class HookedProgress : public zk::Progress {
public:
    explicit HookedProgress(std::function<void()> onFirstStep) : onFirstStep_(std::move(onFirstStep)) {}
    // `fired` is set before the hook is called, so a step reported from inside the hook would not
    // start it again. Later steps return at once, and a test reads `fired` to know that the hook
    // ran at all.
    void StatusBar_Handler(int aktion, int, int, const QString&) override {
        if (aktion != zk::StatusAction::Step || fired) return;
        fired = true;
        onFirstStep_();
    }
    bool fired = false;

private:
    std::function<void()> onFirstStep_;
};

class RecordSort : public zk::test::Fixture {
protected:
    // The tests compare the list of calls as a whole, so an additional, missing or reordered
    // progress call fails them.
    zk::test::RecordingProgressScope progress_;

    // A file of 1 MiB or more: a header record and 256 records of 4096 bytes
    // whose keys (6 characters at position 11) come from `key`.
    static constexpr int kBigLength = 4096;
    // "rec ", five digits and a blank fill bytes 0 to 9, so the key starts at byte 10, which is
    // position 11 counted from 1. Number n stands in record n + 2, behind the header. The number
    // keeps records with equal keys distinct, as the fill letter repeats after 26 records. The
    // size is 257 * 4096 = 1052672 bytes, one record above 1 MiB.
    QByteArray bigFile(const std::function<QByteArray(int)>& key) {
        QByteArray bytes = QByteArray(kBigLength, 'H');
        for (int n = 0; n < 256; ++n) {
            QByteArray r = QByteArray("rec ") + QByteArray::number(n).rightJustified(5, '0') + ' ' + key(n);
            r = r.leftJustified(kBigLength, char('a' + n % 26));
            bytes += r;
        }
        return bytes;
    }
    // Offset 10 here is the key start 11 handed to the sort, which counts from 1.
    static QByteArray KeyOf(const QByteArray& record) { return record.mid(10, 6); }
};

// Three rows are easily misread. With trim "B" the keys "A   " and " A  " both become "A", so the
// records keep their order; untrimmed, the leading blank sorts before "A". In the Windows-1252 row
// byte 0x80 is the euro sign, U+20AC, and sorts behind 0xE4, U+00E4, although its byte is smaller.
// A range that starts at 3 in a file of two records comes back as 3 to 3 and sorts nothing.
TEST_F(RecordSort, SmallFiles) {
    constexpr int L = 8;
    struct Case {
        const char* name;
        QList<QByteArray> records;
        QByteArray tail;  // a partial record behind the records
        qint32 first, last;
        // Counted from 1: in "01 zeta" a start of 4 with length 4 gives "zeta".
        qint32 keyStart;
        qint16 keyLength;
        bool descending;
        const char* trim;
        QList<QByteArray> expected;
        // The bounds as the call hands them back: -5 to 99 over three records becomes 1 to 3.
        qint32 firstAfter, lastAfter;
    } const cases[] = {
        {"ascending", {"D1", "B2", "A3", "C4"}, {}, 1, 4, 1, 1, false, "", {"A3", "B2", "C4", "D1"}, 1, 4},
        {"descending", {"D1", "B2", "A3", "C4"}, {}, 1, 4, 1, 1, true, "", {"D1", "C4", "B2", "A3"}, 1, 4},
        {"text field at an offset",
         {"01 zeta", "02 alfa", "03 mid"},
         {},
         1,
         3,
         4,
         4,
         false,
         "",
         {"02 alfa", "03 mid", "01 zeta"},
         1,
         3},
        {"records in front of the range stay",
         {"HDR", "c", "a", "b", "0"},
         {},
         2,
         4,
         1,
         1,
         false,
         "",
         {"HDR", "a", "b", "c", "0"},
         2,
         4},
        {"bounds clamped to the file", {"c", "a", "b"}, {}, -5, 99, 1, 1, false, "", {"a", "b", "c"}, 1, 3},
        {"trailing partial record left out",
         {"c", "b", "a"},
         "00000",
         1,
         99,
         1,
         1,
         false,
         "",
         {"a", "b", "c"},
         1,
         3},
        {"leading blank counts untrimmed",
         {"A   1", " A  2"},
         {},
         1,
         2,
         1,
         4,
         false,
         "",
         {" A  2", "A   1"},
         1,
         2},
        {"trim B: equal keys stay", {"A   1", " A  2"}, {}, 1, 2, 1, 4, false, "B", {"A   1", " A  2"}, 1, 2},
        {"last below first raised", {"c", "b", "a"}, {}, 3, 2, 1, 1, false, "", {"c", "b", "a"}, 3, 3},
        {"Windows-1252 characters by their character codes",
         {"\x80x", "\xE4y", "Bz"},
         {},
         1,
         3,
         1,
         1,
         false,
         "",
         {"Bz", "\xE4y", "\x80x"},
         1,
         3},
        {"empty file", {}, {}, 1, 5, 1, 1, false, "", {}, 1, 1},
        {"range beyond the end", {"b", "a"}, {}, 3, 9, 1, 1, false, "", {"b", "a"}, 3, 3},
    };
    for (const Case& c : cases) {
        const QString p = path(QStringLiteral("sort.dat"));
        // The tail is added unpadded; padded to 8 bytes it would count as a record and be sorted.
        WriteFile(p, Records(c.records, L) + c.tail);
        // The sort writes its corrected bounds back into its arguments, so it gets copies of the
        // table's values.
        qint32 first = c.first;
        qint32 last = c.last;
        EXPECT_TRUE(DB_ShellSort(p, L, first, last, c.keyStart, c.keyLength, c.descending,
                                 QString::fromLatin1(c.trim)))
            << c.name;
        EXPECT_EQ(ReadFile(p), Records(c.expected, L) + c.tail) << c.name;
        EXPECT_EQ(first, c.firstAfter) << c.name;
        EXPECT_EQ(last, c.lastAfter) << c.name;
        // The sort must close the channel it opens for itself, also when the file is empty or the
        // range holds nothing to sort.
        EXPECT_TRUE(channels().openChannels().isEmpty()) << c.name;
    }
}

// A record is a key of 4 bytes and then the 256 byte values, rotated by the key's first letter:
// 260 bytes, so nothing is padded. A 0 byte, a line end or a character lost in a text conversion
// would show. The keys differ, so ordering by whole records gives the same result as ordering by
// key.
TEST_F(RecordSort, EveryByteOfTheRecordsSurvives) {
    constexpr int L = 260;
    QList<QByteArray> records;
    for (const char* key : {"DDDD", "BBBB", "CCCC", "AAAA"}) {
        QByteArray r(key);
        for (int b = 0; b < 256; ++b) r += char((b + key[0]) % 256);
        records << r;
    }
    const QString p = path(QStringLiteral("bytes.dat"));
    WriteFile(p, Records(records, L));
    qint32 first = 1;
    qint32 last = 4;
    ASSERT_TRUE(DB_ShellSort(p, L, first, last, 1, 4, false, QString()));
    EXPECT_EQ(Split(ReadFile(p), L), Sorted(records));
}

TEST_F(RecordSort, InMemoryPathShowsTheKeySortProgress) {
    const QString p = path(QStringLiteral("p.dat"));
    WriteFile(p, Records({"e", "d", "c", "b", "a", "f"}, 4));
    qint32 first = 1;
    qint32 last = 6;
    ASSERT_TRUE(DB_ShellSort(p, 4, first, last, 1, 1, false, QString()));
    // Last record 6: log2 gives 3 passes shown; the gaps 3 and 1 make two.
    const std::vector<ProgressCall> expected = {
        {1, 1, 3, zk::Txt(15860)}, {2, 1, 0, ""}, {2, 2, 0, ""}, {2, 3, 0, ""}, {3, 0, 0, ""}};
    EXPECT_EQ(progress_->calls, expected);
}

// The fixed seed gives the same keys in every run. Six letters out of five may repeat a key, hence
// the comparison below allows equal neighbours.
TEST_F(RecordSort, OnDiskSortOrdersTheRecordsAndShowsEveryPass) {
    std::mt19937 random(2024);
    const QByteArray before = bigFile([&](int) {
        QByteArray k;
        for (int i = 0; i < 6; ++i) k += char('A' + random() % 5);
        return k;
    });
    const QString p = path(QStringLiteral("big.dat"));
    WriteFile(p, before);
    qint32 first = 2;
    // Far beyond the end on purpose: the sort must bring it down to record 257.
    qint32 last = 100000;
    ASSERT_TRUE(DB_ShellSort(p, kBigLength, first, last, 11, 6, false, QString()));
    EXPECT_EQ(last, 257);

    const QList<QByteArray> after = Split(ReadFile(p), kBigLength);
    const QList<QByteArray> old = Split(before, kBigLength);
    ASSERT_EQ(after.size(), 257);
    EXPECT_EQ(after.first(), old.first());
    // Order alone would not show a record that was lost while another was doubled; comparing both
    // sides as sorted lists does.
    EXPECT_EQ(Sorted(after.mid(1)), Sorted(old.mid(1)));
    for (int i = 1; i + 1 < after.size(); ++i) ASSERT_LE(KeyOf(after[i]), KeyOf(after[i + 1])) << i;

    // Last record 257: log2 gives 8; the gaps 128 .. 1 are 8 passes.
    std::vector<ProgressCall> expected = {{1, 1, 8, zk::Txt(15860) + "..."}};
    for (int pass = 1; pass <= 8; ++pass) expected.push_back({2, pass, 0, ""});
    // The close of the display is preceded by one more step at the maximum: a second 8 here, and
    // the 3 after two passes in the in-memory test.
    expected.push_back({2, 8, 0, ""});
    expected.push_back({3, 0, 0, ""});
    EXPECT_EQ(progress_->calls, expected);
}

TEST_F(RecordSort, OnDiskSortOfAnOrderedFileWritesNothing) {
    // The keys fall from 900000 to 899745, all of six digits, so their text order is their number
    // order and the file already stands in the descending order asked for.
    const QByteArray before = bigFile([](int n) { return QByteArray::number(900000 - n); });
    const QString p = path(QStringLiteral("big.dat"));
    WriteFile(p, before);
    ScriptedIoScope io;
    qint32 first = 2;
    qint32 last = 257;
    ASSERT_TRUE(DB_ShellSort(p, kBigLength, first, last, 11, 6, true, QString()));
    EXPECT_EQ(io->writes, 0);
    EXPECT_EQ(ReadFile(p), before);
}

TEST_F(RecordSort, OnDiskSwapThatFailsHalfwayIsUndone) {
    // The keys rise while a descending sort is asked for, so the first pair compared has to be
    // swapped.
    const QByteArray before = bigFile([](int n) { return QByteArray::number(100000 + n); });
    const QString p = path(QStringLiteral("big.dat"));
    WriteFile(p, before);
    ScriptedIoScope io;
    // Write 1 has already put one record over the other when write 2 stops halfway. The record
    // overwritten then exists in memory alone, and the sort has to write both back; those writes
    // have higher numbers and succeed.
    io->failAt = 2;  // the second record of the first swap
    io->partial = true;
    errors().expect(zk::ErrAnswer::Ignore);
    qint32 first = 2;
    qint32 last = 257;
    EXPECT_FALSE(DB_ShellSort(p, kBigLength, first, last, 11, 6, true, QString()));
    EXPECT_EQ(last, 257);  // ignore is no cancel
    EXPECT_EQ(ReadFile(p), before);
    // The progress display must be closed on the failure path too.
    EXPECT_EQ(progress_->calls.back(), (ProgressCall{3, 0, 0, ""}));
}

// In a store's record file of 1 MiB or more the sorted range goes through
// the journal: its records (write 1), the journal's header (2), the marker
// (3), the copy into place (4). A failure before the marker leaves the file
// as it was; one inside the copy leaves the marker, readers see the range
// sorted, and the next open for writing finishes the sort.
TEST_F(RecordSort, OnDiskSortOfAStoreFileThatFailsGoesBackOrOn) {
    QByteArray before = bigFile([](int n) { return QByteArray::number(100000 + n); });
    before.replace(0, 64, StoreTest::HeaderBytes(257, 2, 710, kBigLength, 0, "TEST", "Firma"));
    // The expected result is made without the sort: the keys rise and none repeats, so reversing
    // all records behind the header gives the descending order.
    QList<QByteArray> sorted = Split(before, kBigLength);
    std::reverse(sorted.begin() + 1, sorted.end());
    const QByteArray sortedFile = sorted.join();
    const QString p = path(QStringLiteral("DATEN.Z5A"));
    for (const int failAt : {1, 2, 3, 4}) {
        SCOPED_TRACE(failAt);
        // Each round starts from the unsorted file, as the round with failure 4 ends with a sorted
        // one.
        WriteFile(p, before);
        {
            // The block ends the scripted writes before the file is opened again below. A new
            // object for each round also starts the count at 0.
            ScriptedIoScope io;
            io->failAt = failAt;
            io->partial = true;
            errors().expect(zk::ErrAnswer::Cancel);
            qint32 first = 2;
            qint32 last = 257;
            EXPECT_FALSE(DB_ShellSort(p, kBigLength, first, last, 11, 6, true, QString()));
            EXPECT_EQ(last, -1);
        }
        // The comparison covers the file's length as well: the half-written bytes and whatever
        // part of the journal was added behind record 257 must be gone.
        if (failAt < 4) {
            EXPECT_EQ(ReadFile(p), before);
            continue;
        }
        EXPECT_EQ(ReadFile(p).mid(60, 4), QByteArray("ZKMV"));
        // This read-only open comes before the open for writing, which would finish the sort and
        // leave nothing pending to read through.
        StoreTest::Opened reader = StoreTest::Open(p, 102);
        ASSERT_GT(reader.channel, 0);
        QByteArray seen = StoreTest::ViewThroughStore(reader.channel, kBigLength, 2);
        StoreTest::Close(reader);
        // The view ends with the counted records; the journal behind them must not appear as data.
        ASSERT_EQ(seen.size(), sortedFile.size());
        seen.replace(60, 4, QByteArray(4, '\0'));
        EXPECT_EQ(seen.mid(kBigLength), sortedFile.mid(kBigLength));
        StoreTest::Opened writer = StoreTest::Open(p, 200);
        EXPECT_GT(writer.channel, 0);
        StoreTest::Close(writer);
        // Equality of the whole file also means that the marker is cleared and the journal cut
        // off.
        EXPECT_EQ(ReadFile(p), sortedFile);
    }
}

TEST_F(RecordSort, FailedWriteInMemory) {
    const QByteArray before = Records({"c", "b", "a", "d"}, 16);
    const QString p = path(QStringLiteral("w.dat"));
    // Both answers meet the same failure. After Cancel the old bytes must return and `last` is -1;
    // after Retry the repeat is write 2, which no longer fails, and the sort completes.
    for (const int answer : {zk::ErrAnswer::Cancel, zk::ErrAnswer::Retry}) {
        WriteFile(p, before);
        ScriptedIoScope io;
        io->failAt = 1;
        io->partial = true;
        errors().expect(answer);
        qint32 first = 1;
        qint32 last = 4;
        const bool sorted = DB_ShellSort(p, 16, first, last, 1, 1, false, QString());
        if (answer == zk::ErrAnswer::Cancel) {
            EXPECT_FALSE(sorted);
            EXPECT_EQ(last, -1);
            EXPECT_EQ(ReadFile(p), before);  // the half-written range is put back
        } else {
            EXPECT_TRUE(sorted);
            EXPECT_EQ(last, 4);
            EXPECT_EQ(ReadFile(p), Records({"a", "b", "c", "d"}, 16));
        }
        // The list runs on over both rounds: one report from the Cancel round, then one more from
        // the Retry round. The repeat that succeeds adds none.
        ASSERT_EQ(errors().seen().size(), answer == zk::ErrAnswer::Cancel ? 1u : 2u);
        EXPECT_EQ(errors().seen().back().errNumber, 57);
        EXPECT_EQ(errors().seen().back().errInProc, QStringLiteral("DB_ShellSort | ") + p);
    }
}

TEST_F(RecordSort, RefusedWhileAnyChannelCanWriteTheFile) {
    const QString p = path(QStringLiteral("S.PST"));
    const QByteArray before = StoreTest::FileBytes(5, 128, 5, 2);
    WriteFile(p, before);
    // The channel belongs to the test's own process: the sort must refuse for it just as for
    // another program's.
    StoreTest::Opened own = StoreTest::Open(p, 100);
    ASSERT_GT(own.channel, 0);
    errors().expect(zk::ErrAnswer::Cancel);
    qint32 first = 2;
    qint32 last = 5;
    EXPECT_FALSE(DB_ShellSort(p, 128, first, last, 1, 1, true, QString()));
    EXPECT_EQ(last, -1);
    ASSERT_EQ(errors().seen().size(), 1u);
    EXPECT_EQ(errors().seen()[0].errNumber, 70);
    StoreTest::Close(own);
    EXPECT_EQ(ReadFile(p), before);
}

TEST_F(RecordSort, MissingFileIsReportedAndNotCreated) {
    const QString p = path(QStringLiteral("fehlt.dat"));
    errors().expect(zk::ErrAnswer::Cancel);
    qint32 first = 1;
    qint32 last = 3;
    EXPECT_FALSE(DB_ShellSort(p, 8, first, last, 1, 1, false, QString()));
    EXPECT_EQ(last, -1);
    // An open that creates what it does not find would leave an empty file here.
    EXPECT_FALSE(QFileInfo::exists(p));
    ASSERT_EQ(errors().seen().size(), 1u);
    EXPECT_EQ(errors().seen()[0].errNumber, 53);
}

// Whether another program may change the file (open it for writing and take
// the structure lock every insertion takes: 1) or read it consistently (2).
int WhatAnotherProgramMayDo(const QString& p) {
    // Asked from a child process, so the answer is that of a process other than the one that holds
    // the sort's locks. The bits add up: 0 is neither, 3 is both.
    return StoreTest::InChild([&] {
        int may = 0;
        StoreTest::Opened writer = StoreTest::Open(p, 100);
        if (writer.channel > 0) {
            const zk::storage::StructureLock lock(writer.channel);
            if (lock.ok()) may |= 1;
        }
        // The writer is closed before the reader opens, so the second answer does not depend on
        // the child's own first channel.
        StoreTest::Close(writer);
        StoreTest::Opened reader = StoreTest::Open(p, 102);
        if (reader.channel > 0) {
            const zk::storage::ReadLock lock(reader.channel);
            if (lock.ok()) may |= 2;
        }
        StoreTest::Close(reader);
        return may;
    });
}

TEST_F(RecordSort, NoOtherProgramChangesOrReadsTheFileWhileTheSortRuns) {
    const QString p = path(QStringLiteral("S.PST"));
    for (const bool onDisk : {false, true}) {
        // In memory 40 records of 128 bytes; on disk 1025 records of 1024 bytes.
        const qint16 L = onDisk ? 1024 : 128;
        WriteFile(p, onDisk ? StoreTest::FileBytes(1025, L, 1025, 2) : StoreTest::FileBytes(40, L, 40, 2));
        // Guards the premise of the round: 1025 * 1024 = 1049600 bytes must reach the limit and 40
        // * 128 = 5120 must not. If the limit moved, both rounds could take the same path
        // unnoticed.
        ASSERT_EQ(QFileInfo(p).size() >= RecordSortDetail::kInMemoryLimit, onDisk);
        // Stays -1 if the hook never runs, which cannot be mistaken for the 0 expected below.
        int during = -1;
        HookedProgress hook([&] { during = WhatAnotherProgramMayDo(p); });
        {
            // The hook is in place for the sort alone. It is declared outside this block because
            // it has to outlive the borrow.
            const zk::ProcessWide<zk::Progress>::Borrow useHook(hook);
            qint32 first = 2;
            qint32 last = 99999;
            EXPECT_TRUE(DB_ShellSort(p, L, first, last, 1, 1, true, QString()));
        }
        EXPECT_TRUE(hook.fired);
        EXPECT_EQ(during, 0) << "on disk: " << onDisk;
        // Shows that the locks are released, and that the 0 above came from the sort and not from
        // a file that cannot be opened.
        EXPECT_EQ(WhatAnotherProgramMayDo(p), 3) << "after the sort, on disk: " << onDisk;
        const QList<QByteArray> after = Split(ReadFile(p), L);
        // Starts at index 1 to leave out the header; the key is the first byte, so equal
        // neighbours are in order.
        for (int i = 1; i + 1 < after.size(); ++i) ASSERT_GE(after[i].at(0), after[i + 1].at(0)) << i;
    }
}

}  // namespace RecordSortTestDetail
