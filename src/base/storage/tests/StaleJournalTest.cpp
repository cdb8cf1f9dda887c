// A record write by number across a page boundary while beyond the records
// stands the whole journal of an earlier write, one that a kill cut off
// between its journal and its marker (it stays there until the next
// structural change). A child process makes the write and stops for good
// (_exit, as a kill leaves the file) right after its n-th change of the file
// (a piece of a write up to a page boundary, a store into the header page, a
// cut of the file), for every n up to the write's end. A fresh read-only
// channel and then an open for writing must read the record as it stood
// before the write or as the write made it, never as the dead journal holds
// it; once the write came back done, only as the write made it, and the
// dead journal's header is gone.
#include <sys/wait.h>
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
#include "base/storage/MoveJournal.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/PageByPageIo.h"
#include "base/storage/tests/StoppedWrite.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace StaleJournalTest {

constexpr qint16 kLength = 896;  // address records
constexpr qint32 kFirst = 3;
constexpr qint32 kLast = 12;
constexpr qint32 kWritten = 5;  // bytes 3584 to 4479: across the first page boundary

QByteArray Version(char letter) { return QByteArray(kLength, letter); }

using StoreTest::kDone;
using StoreTest::kStopped;

// Writes version 'C' of the record, under a record lock or its own lock,
// and stops after `stopAfter` changes of the file.
int WriteStoppingAfter(const QString& file, bool underRecordLock, int stopAfter) {
    return StoreTest::WriteStoppingAfter(file, kWritten, Version('C'), underRecordLock, stopAfter);
}

// The record as a channel opened in `mode` reads it.
QByteArray ReadThrough(const QString& file, qint16 mode) {
    return StoreTest::ReadThrough(file, mode, kWritten, kLength);
}

std::string Named(const QByteArray& record) {
    if (record == Version('A')) return "the dead journal's version";
    if (record == Version('B')) return "the version before the write";
    if (record == Version('C')) return "the written version";
    return "something else: " + record.left(16).toStdString();
}

class StaleJournal : public zk::test::Fixture, public testing::WithParamInterface<bool> {};

TEST_P(StaleJournal, NoStopInAWriteBringsTheDeadJournalBack) {
    const bool underRecordLock = GetParam();
    const QString file = path(QStringLiteral("ADRESSEN.ADR"));
    // The records: version 'B' of the record written, the one before the
    // write; beyond them the whole journal of an earlier write of it
    // (version 'A') whose copy was killed before it set the marker.
    QByteArray before = StoreTest::FileBytes(kLast, kLength, kLast, kFirst);
    const qint64 at = qint64(kWritten - 1) * kLength;
    before.replace(at, kLength, Version('B'));
    before += zk::storage::JournalHeader(at, kLength, kLength, kLast) + Version('A');

    bool done = false;
    for (int stopAfter = 1; !done && stopAfter < 40; ++stopAfter) {
        zk::test::WriteFile(file, before);
        const int exit = WriteStoppingAfter(file, underRecordLock, stopAfter);
        ASSERT_TRUE(exit == kStopped || exit == kDone) << "stop " << stopAfter << ": the write failed";
        done = exit == kDone;
        const QByteArray seen = ReadThrough(file, 102);
        const QByteArray afterOpen = ReadThrough(file, 200);
        const QByteArray left = zk::test::ReadFile(file);
        SCOPED_TRACE("stopped after change " + std::to_string(stopAfter) + (done ? " (after its end)" : ""));
        if (done) {
            EXPECT_EQ(seen, Version('C')) << Named(seen);
            EXPECT_EQ(left.size(), before.size());
            EXPECT_EQ(left.mid(qint64(kLast) * kLength, zk::storage::kJournalHeaderBytes),
                      QByteArray(zk::storage::kJournalHeaderBytes, '\0'))
                << "the dead journal's header came back";
        } else {
            EXPECT_TRUE(seen == Version('B') || seen == Version('C')) << Named(seen);
        }
        EXPECT_EQ(afterOpen, seen) << Named(afterOpen);
        EXPECT_EQ(left.mid(60, 4), QByteArray(4, '\0')) << "the open for writing left the marker";
    }
    EXPECT_TRUE(done) << "the write did not end within 40 changes";
}

INSTANTIATE_TEST_SUITE_P(Locks, StaleJournal, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "UnderARecordLock" : "UnderItsOwnLock");
});

}  // namespace StaleJournalTest
