// A record written by number across a page boundary whose new bytes differ
// from the old ones within one page only: a cut leaves that page old or new
// and the others as they were, so the write goes without the journal (no
// journal beyond the records, no marker, no cut of the file). A change on
// both sides of the boundary still goes through the journal. For each case a
// child process makes the write and stops for good (_exit, as a kill leaves
// the file) right after its n-th change of the file (a piece of a write up to
// a page boundary, a store into the header page, a cut), for every n up to
// the write's end: a fresh read-only channel and then an open for writing
// read the record old or new, never mixed, and once the write came back done
// the file is the old one with the new record, byte for byte.
#include <unistd.h>

#include <algorithm>
#include <string>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/StoppedWrite.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace RecordWriteOnePageChangeTest {

constexpr qint16 kLength = 896;  // address records
constexpr qint32 kFirst = 3;
constexpr qint32 kLast = 12;
constexpr qint32 kWritten = 5;  // bytes 3584 to 4479: the page boundary after its byte 511

using StoreTest::kDone;
using StoreTest::kStopped;

struct Case {
    const char* name;
    int from;  // the bytes of the record the write changes, [from, to)
    int to;
    bool underRecordLock;
    int changes;  // the changes of the file a whole write makes
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

QByteArray OldRecord() {
    QByteArray r(kLength, '\0');
    for (int i = 0; i < kLength; ++i) r[i] = static_cast<char>('a' + i % 26);
    return r;
}

QByteArray NewRecord(const Case& c) {
    QByteArray r = OldRecord();
    for (int i = c.from; i < c.to; ++i) r[i] = static_cast<char>('A' + i % 26);
    return r;
}

int WriteStoppingAfter(const QString& file, const Case& c, int stopAfter) {
    return StoreTest::WriteStoppingAfter(file, kWritten, NewRecord(c), c.underRecordLock, stopAfter);
}

QByteArray ReadThrough(const QString& file, qint16 mode) {
    return StoreTest::ReadThrough(file, mode, kWritten, kLength);
}

class OnePageChange : public zk::test::Fixture, public testing::WithParamInterface<Case> {};

TEST_P(OnePageChange, JournalOnlyWhereACutCouldMixTheRecord) {
    const Case& c = GetParam();
    const QString file = path(QStringLiteral("ADRESSEN.ADR"));
    QByteArray before = StoreTest::FileBytes(kLast, kLength, kLast, kFirst);
    const qint64 at = qint64(kWritten - 1) * kLength;
    before.replace(at, kLength, OldRecord());
    QByteArray written = before;
    written.replace(at, kLength, NewRecord(c));

    int changes = 0;
    for (int stopAfter = 1; changes == 0 && stopAfter < 40; ++stopAfter) {
        zk::test::WriteFile(file, before);
        const int exit = WriteStoppingAfter(file, c, stopAfter);
        ASSERT_TRUE(exit == kStopped || exit == kDone) << "stop " << stopAfter << ": the write failed";
        if (exit == kDone) changes = stopAfter - 1;
        SCOPED_TRACE("stopped after change " + std::to_string(stopAfter));
        const QByteArray seen = ReadThrough(file, 102);
        const QByteArray afterOpen = ReadThrough(file, 200);
        if (exit == kDone) {
            EXPECT_EQ(zk::test::ReadFile(file), written);
        } else {
            EXPECT_TRUE(seen == OldRecord() || seen == NewRecord(c)) << seen.left(16).toStdString();
        }
        EXPECT_EQ(afterOpen, seen);
    }
    // Without the journal: the record's write, in its two pieces.
    EXPECT_EQ(changes, c.changes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnePageChange,
    testing::Values(Case{"BeforeTheBoundary", 10, 30, false, 2}, Case{"AfterTheBoundary", 600, 700, false, 2},
                    Case{"NoChange", 0, 0, false, 2},
                    Case{"BeforeTheBoundaryUnderARecordLock", 400, 512, true, 2},
                    // the journal's write, the marker, the two pieces, the marker, the cut
                    Case{"AcrossTheBoundary", 500, 520, false, 6},
                    Case{"AcrossTheBoundaryUnderARecordLock", 0, kLength, true, 6}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace RecordWriteOnePageChangeTest
