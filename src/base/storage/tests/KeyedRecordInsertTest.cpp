// The keyed insertion of a complete record: the caller's bytes at the sorted
// place of the key, an existing key refused, and a child killed at random
// moments of such insertions leaving every record whole.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <random>

#include <gtest/gtest.h>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/RawFileCheck.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace KeyedRecordInsertTestDetail {

// Invoice headers: 896 bytes, so a record crosses 4096-byte pages.
constexpr KeyedTest::Layout kLayout{896, 6, 0, 10};
constexpr qint16 kKind = 101;

// The 896 bytes carry the value three times. For 25 these are the key "K00000025 " at offset 0,
// the filler letter 'c' (25 % 23 = 2) and the packed number in the last four bytes. FileOf builds
// its records the same way, so whole files can be compared.
QByteArray Record(int value) {
    return KeyedTest::RecordOf(value, kLayout.length, kLayout.keyOffset,
                               KeyedTest::KeyOf(value, kLayout.keyLength));
}

// Data starts at record 6, so the values 10, 20 and 30 stand in records 6, 7 and 8 behind five
// records' length of header space.
class KeyedRecordInsert : public zk::test::Fixture {
protected:
    void SetUp() override {
        file = path(QStringLiteral("DATEN.Z5R"));
        zk::test::WriteFile(file, KeyedTest::FileOf(kLayout, {10, 20, 30}));
    }
    // The key goes in as lower case and has to come back in its stored form, since
    // InsertKeyedRecord changes the caller's string. This check also runs for refused insertions.
    zk::storage::KeyedInsertion insert(qint16 mode, int value, QByteArray record) {
        StoreTest::Opened o = StoreTest::Open(file, mode);
        QString key = QString::fromLatin1(KeyedTest::KeyOf(value, kLayout.keyLength)).toLower();
        const auto result = zk::storage::InsertKeyedRecord(o.channel, kKind, key, record);
        EXPECT_EQ(key.toLatin1(), KeyedTest::KeyOf(value, kLayout.keyLength)) << "the stored form of the key";
        StoreTest::Close(o);
        return result;
    }
    QString file;
};

TEST_F(KeyedRecordInsert, TheWholeRecordGoesInAtItsKeysPlace) {
    // The value 5 pushes all three records up, 25 takes record 8 and pushes 30 to 9, and 99 moves
    // nothing. The last record is 9 each time.
    const struct {
        int value;
        qint32 recNo;
        QList<int> after;
    } cases[] = {
        {5, 6, {5, 10, 20, 30}},
        {25, 8, {10, 20, 25, 30}},
        {99, 9, {10, 20, 30, 99}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Every case needs the three-record file again; otherwise the second would still find
        // value 5 in it and end at record 10.
        SetUp();
        // The record's own key field is replaced by the key's stored form.
        QByteArray record = Record(c.value);
        record.replace(0, 10, "xxxxxxxxxx");
        const auto r = insert(100, c.value, record);
        EXPECT_EQ(r.outcome, zk::storage::KeyedInsert::Inserted);
        EXPECT_EQ(r.recNo, c.recNo);
        EXPECT_EQ(r.last, 9);
        EXPECT_EQ(zk::test::ReadFile(file), KeyedTest::FileOf(kLayout, c.after));
    }
}

TEST_F(KeyedRecordInsert, AnExistingKeyOrARecordOfAnotherLengthChangesNothing) {
    const QByteArray before = zk::test::ReadFile(file);
    const auto exists = insert(100, 20, Record(20));
    EXPECT_EQ(exists.outcome, zk::storage::KeyedInsert::KeyExists);
    // The number reported is that of the record already holding the key: 20 is the second value,
    // so 6 + 1.
    EXPECT_EQ(exists.recNo, 7);
    // Its message for the caller to show; the insertion asks nothing.
    ASSERT_TRUE(exists.message);
    EXPECT_TRUE(exists.message->text.contains(QStringLiteral("K00000020")));
    EXPECT_EQ(exists.message->title, zk::Txt(780));
    EXPECT_EQ(zk::test::ReadFile(file), before);

    errors().expect(zk::ErrAnswer::Cancel);
    // Key 25 is free, so the 512 bytes in place of 896 are what causes the refusal.
    EXPECT_EQ(insert(100, 25, Record(25).left(512)).outcome, zk::storage::KeyedInsert::Failed);
    EXPECT_EQ(zk::test::ReadFile(file), before);
    EXPECT_EQ(insert(102, 25, Record(25)).outcome, zk::storage::KeyedInsert::Failed) << "a read-only channel";
    EXPECT_EQ(zk::test::ReadFile(file), before);
}

// Answers every failure with retry.
class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

TEST_F(KeyedRecordInsert, AKillAtAnyMomentLeavesNoRecordOrTheWholeOne) {
    constexpr int kRecords = 1500;
    constexpr int kInsertions = 400;
    QList<int> original;
    // Original values end in 0 and inserted ones in 1, so no insertion meets an existing key. Step
    // s lands at record 7 + 2s, and everything behind it has to move.
    for (int i = 0; i < kRecords; ++i) original << 1000 + 10 * i;
    const QByteArray start = KeyedTest::FileOf(kLayout, original);
    // The child inserts values 1001, 1011, ... into the middle and front half of the file.
    const auto value = [](int step) { return 1001 + 10 * step; };
    std::mt19937 rng(20240611);
    const int trials = StoreTest::StressTrials(6);
    int killedInside = 0;
    for (int t = 0; t < trials; ++t) {
        SCOPED_TRACE(t);
        zk::test::WriteFile(file, start);
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The child works with its own channel table and handlers, and leaves through _exit,
            // so it never returns into the trial loop or the parent's test teardown.
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            PatientHandler handler;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::NoUserInteraction nobody;
            const zk::InteractionSlot::Borrow useNobody(nobody);
            StoreTest::Opened o = StoreTest::Open(file, 100);
            for (int s = 0; s < kInsertions; ++s) {
                QString key = QString::fromLatin1(KeyedTest::KeyOf(value(s), kLayout.keyLength));
                if (zk::storage::InsertKeyedRecord(o.channel, kKind, key, Record(value(s))).outcome !=
                    zk::storage::KeyedInsert::Inserted)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<int>(1000, 60000)(rng));
        ::kill(pid, SIGKILL);
        int status = 0;
        // The wait makes sure the child is gone before the parent opens the file. Until then its
        // pid stays taken, so the kill cannot hit another process even if the child had already
        // ended.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        killedInside += WIFSIGNALED(status);

        // The next writer finishes what the kill left, then the bytes are checked.
        StoreTest::Opened o = StoreTest::Open(file, 100);
        StoreTest::Close(o);
        StoreTest::RawExpectation e{
            kLayout.length, kLayout.first, kLayout.keyOffset, kLayout.keyLength, {}, {}};
        for (const int v : original) {
            e.allowed[KeyedTest::KeyOf(v, kLayout.keyLength)] = Record(v);
            e.required.insert(KeyedTest::KeyOf(v, kLayout.keyLength));
        }
        // The child does not report its progress, so its 400 values are allowed but not required,
        // while the original records are both.
        for (int s = 0; s < kInsertions; ++s)
            e.allowed[KeyedTest::KeyOf(value(s), kLayout.keyLength)] = Record(value(s));
        const StoreTest::RawFindings f = StoreTest::CheckRawFile(zk::test::ReadFile(file), e);
        EXPECT_FALSE(f.faulty()) << f.first;
    }
    // The count is printed and not checked, because a fast child may finish before its delay of 1
    // to 60 ms is over.
    std::cout << "[ kill ] " << killedInside << " of " << trials << " children killed while inserting\n";
}

}  // namespace KeyedRecordInsertTestDetail
