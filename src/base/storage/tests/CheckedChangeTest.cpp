// The checked change of a record held by number: another copy of the program
// inserts or deletes between the caller's read and its write, and the write
// still lands on the record of the caller's key, or nowhere.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/OfdLock.h"
#include "base/storage/RecordCheck.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/Fixture.h"

namespace CheckedChangeTestDetail {

using zk::storage::ChangeCheckedRecord;
using zk::storage::CheckedChange;

constexpr qint16 kKind = 51;  // addresses: 896-byte records from record 3, a 10-byte key
const KeyedTest::Layout kLayout{896, 3, 0, 10};
constexpr int kMarkAt = 500;  // the byte the test's change sets

QByteArray Key(int value) { return KeyedTest::KeyOf(value, kLayout.keyLength); }

zk::storage::HeldKey Held(int value) { return {Key(value), kLayout.keyOffset, kLayout.keyLength}; }

// Sets the mark byte; the record is written.
bool Mark(QByteArray& record) {
    record[kMarkAt] = 'X';
    return true;
}

class CheckedChangeFile : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().glUsr = QStringLiteral("TEST");
        file_ = path(QStringLiteral("STAMM___.ADR"));
        // Records 3, 4, 5 hold the keys of 2, 4, 6.
        zk::test::WriteFile(file_, KeyedTest::FileOf(kLayout, {2, 4, 6}));
        open_ = StoreTest::Open(file_, 100);
        ASSERT_GT(open_.channel, 0);
    }
    void TearDown() override { StoreTest::Close(open_); }

    qint16 channel() const { return open_.channel; }
    QByteArray bytes() const { return zk::test::ReadFile(file_); }
    QByteArray record(qint32 recNo) const { return KeyedTest::RecordAt(bytes(), kLayout.length, recNo); }

    // What another copy of the program does: inserts or deletes through a
    // channel of its own in a process of its own.
    int insertElsewhere(int value) const {
        const QString file = file_;
        return StoreTest::InChild([file, value] {
            QString key = QString::fromLatin1(Key(value));
            qint32 last = 0, recNo = 0;
            bool done = false;
            (void)BIBModul01::DB_InsertKey(file, key, kKind, 0, last, recNo, done);
            return done ? 0 : 1;
        });
    }
    int deleteElsewhere(qint32 recNo) const {
        const QString file = file_;
        return StoreTest::InChild([file, recNo] {
            qint32 n = recNo;
            return BIBModul01::DB_Delete(file, n) ? 0 : 1;
        });
    }

    QString file_;
    StoreTest::Opened open_;
};

TEST_F(CheckedChangeFile, TheWriteFollowsARecordAnotherCopyMoved) {
    qint32 held = 4;  // the caller read the key of 4 at record 4
    ASSERT_EQ(insertElsewhere(3), 0);
    const QByteArray inserted = record(4);
    ASSERT_EQ(inserted.left(10), Key(3));

    EXPECT_EQ(ChangeCheckedRecord(channel(), held, Held(4), Mark), CheckedChange::Written);
    EXPECT_EQ(held, 5);
    const QByteArray after = bytes();
    const QByteArray moved = KeyedTest::RecordAt(after, kLayout.length, 5);
    EXPECT_EQ(moved.left(10), Key(4));
    EXPECT_EQ(moved[kMarkAt], 'X');
    // Every other byte of the record stayed as the other copy left it.
    QByteArray expected = KeyedTest::RecordOf(4, kLayout.length, 0, Key(4));
    expected[kMarkAt] = 'X';
    EXPECT_EQ(moved, expected);
    // The record now at the held number is untouched.
    EXPECT_EQ(KeyedTest::RecordAt(after, kLayout.length, 4), inserted);
}

TEST_F(CheckedChangeFile, ARecordAnotherCopyDeletedIsNotWritten) {
    qint32 held = 4;
    ASSERT_EQ(deleteElsewhere(4), 0);
    const QByteArray before = bytes();
    ASSERT_EQ(KeyedTest::KeysOf(before, kLayout), (QList<QByteArray>{Key(2), Key(6)}));

    int changes = 0;
    const auto change = [&](QByteArray& r) {
        ++changes;
        return Mark(r);
    };
    EXPECT_EQ(ChangeCheckedRecord(channel(), held, Held(4), change), CheckedChange::Gone);
    EXPECT_EQ(held, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(bytes(), before);
}

// The record moves once more between the search and the lock: the check under
// the lock sees it and the key is searched again.
TEST_F(CheckedChangeFile, ARecordMovedAgainAfterTheSearchIsFollowed) {
    qint32 held = 4;
    ASSERT_EQ(insertElsewhere(3), 0);  // 4 is now at record 5
    int seeks = 0;
    const auto seek = [&]() -> qint32 {
        ++seeks;
        if (seeks == 1) {
            // The search found record 5, then another copy inserted in front of it.
            EXPECT_EQ(insertElsewhere(1), 0);
            return 5;
        }
        return 6;
    };
    EXPECT_EQ(ChangeCheckedRecord(channel(), held, Held(4), Mark, seek), CheckedChange::Written);
    EXPECT_EQ(seeks, 2);
    EXPECT_EQ(held, 6);
    const QByteArray after = bytes();
    EXPECT_EQ(KeyedTest::KeysOf(after, kLayout), (QList<QByteArray>{Key(1), Key(2), Key(3), Key(4), Key(6)}));
    for (qint32 n = 3; n <= 7; ++n)
        EXPECT_EQ(KeyedTest::RecordAt(after, kLayout.length, n)[kMarkAt] == 'X', n == 6) << n;
}

// The change function runs under the record's write lock, which another
// descriptor of the file cannot take, and sees the record as it is on disk.
TEST_F(CheckedChangeFile, TheChangeRunsUnderTheRecordsWriteLock) {
    qint32 held = 4;
    const QByteArray path = QFile::encodeName(file_);
    const int other = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    const qint64 start = qint64(3) * kLayout.length;
    bool locked = false, neighbourFree = false;
    QByteArray seen;
    const auto change = [&](QByteArray& r) {
        seen = r;
        locked = zk::storage::OfdLockConflicts(other, start, kLayout.length, F_RDLCK);
        neighbourFree =
            !zk::storage::OfdLockConflicts(other, start + kLayout.length, kLayout.length, F_WRLCK);
        return false;  // declined
    };
    const QByteArray before = bytes();
    EXPECT_EQ(ChangeCheckedRecord(channel(), held, Held(4), change), CheckedChange::Declined);
    EXPECT_TRUE(locked);
    EXPECT_TRUE(neighbourFree);
    EXPECT_EQ(seen, KeyedTest::RecordOf(4, kLayout.length, 0, Key(4)));
    EXPECT_EQ(held, 4);
    EXPECT_EQ(bytes(), before);
    // Afterwards the record is free again.
    EXPECT_FALSE(zk::storage::OfdLockConflicts(other, start, kLayout.length, F_WRLCK));
    ::close(other);
}

// A record that keeps moving (a search that never lands on the key) ends in
// failure after a bounded number of tries, with nothing written.
TEST_F(CheckedChangeFile, ARecordThatKeepsMovingFails) {
    const QByteArray before = bytes();
    struct Case {
        qint32 held;
        int key;
        CheckedChange outcome;
    } const cases[] = {
        {3, 4, CheckedChange::Failed},  // the search always answers record 3, which holds 2
        {0, 4, CheckedChange::Failed},  // no number held: searched at once
    };
    for (const Case& c : cases) {
        qint32 held = c.held;
        int seeks = 0;
        const auto seek = [&] {
            ++seeks;
            return qint32(3);
        };
        EXPECT_EQ(ChangeCheckedRecord(channel(), held, Held(c.key), Mark, seek), c.outcome) << c.held;
        EXPECT_EQ(seeks, 5) << c.held;
    }
    EXPECT_EQ(bytes(), before);
}

// The checked read gives the record of the caller's key wherever another copy
// moved it, and says so when no record holds the key.
TEST_F(CheckedChangeFile, TheReadFindsTheRecordOfTheKeyOrSaysItIsGone) {
    ASSERT_EQ(insertElsewhere(3), 0);  // records 3..6 hold 2, 3, 4, 6
    struct Case {
        qint32 held;
        int key;
        zk::storage::CheckedRead outcome;
        qint32 found;
    } const cases[] = {
        {4, 3, zk::storage::CheckedRead::Found, 4},   // still at its number
        {4, 4, zk::storage::CheckedRead::Found, 5},   // moved by the insert in front of it
        {0, 6, zk::storage::CheckedRead::Found, 6},   // no number held: searched at once
        {99, 2, zk::storage::CheckedRead::Found, 3},  // a number beyond the file
        {5, 5, zk::storage::CheckedRead::Gone, 0},    // no record holds it
    };
    for (const Case& c : cases) {
        qint32 held = c.held;
        QByteArray got;
        EXPECT_EQ(zk::storage::ReadCheckedRecord(channel(), held, Held(c.key), got), c.outcome) << c.key;
        EXPECT_EQ(held, c.found) << c.key;
        if (c.found > 0) {
            EXPECT_EQ(got, record(c.found)) << c.key;
        }
    }
}

}  // namespace CheckedChangeTestDetail
