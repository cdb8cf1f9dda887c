// The keyed insertion with a check of the caller: the check sees the last
// record as the insertion's lock finds it, a refusal writes nothing, and a
// key the check lets through goes in as InsertKeyedRecord puts it.
#include <gtest/gtest.h>

#include "base/storage/KeyedRecordInsert.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace CheckedKeyedInsertTestDetail {

// 896-byte records, data from record 6, and a 10-byte key at offset 0. With n keys in the file the
// last record is therefore 5 + n.
constexpr KeyedTest::Layout kLayout{896, 6, 0, 10};
constexpr qint16 kKind = 101;

// Built with the same helpers and layout as the records of the expected files, so whole files can
// be compared byte for byte.
QByteArray Record(int value) {
    return KeyedTest::RecordOf(value, kLayout.length, kLayout.keyOffset,
                               KeyedTest::KeyOf(value, kLayout.keyLength));
}

class CheckedKeyedInsert : public zk::test::Fixture {
protected:
    // Writes a new file holding `values` on each call, so insertions do not build on one another.
    // The channel is closed before returning, and `file` keeps the path for the test to read the
    // result from disk.
    zk::storage::CheckedKeyedInsertion insert(const QList<int>& values, int value,
                                              const zk::storage::InsertionCheck& check) {
        file = path(QStringLiteral("DATEN.Z5R"));
        zk::test::WriteFile(file, KeyedTest::FileOf(kLayout, values));
        StoreTest::Opened o = StoreTest::Open(file, 100);
        QString key = QString::fromLatin1(KeyedTest::KeyOf(value, kLayout.keyLength));
        const auto r = zk::storage::InsertKeyedRecordChecked(o.channel, kKind, key, Record(value), check);
        StoreTest::Close(o);
        return r;
    }
    QString file;
};

TEST_F(CheckedKeyedInsert, TheCheckDecidesOnTheLastRecordUnderTheLock) {
    const struct {
        const char* name;
        QList<int> before;
        int value;
        bool allow;
        // Three keys from record 6 on end at record 8. An empty file gives 5, one before the first
        // record, and the record bytes are then empty.
        qint32 last;           // what the check saw
        QByteArray lastBytes;  // the last record it saw
    } cases[] = {
        {"allowed", {10, 20, 30}, 25, true, 8, Record(30)},
        {"refused", {10, 20, 30}, 40, false, 8, Record(30)},
        {"empty file, allowed", {}, 10, true, 5, {}},
        {"empty file, refused", {}, 10, false, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The check must be asked exactly once per insertion, whichever way it decides.
        int calls = 0;
        zk::storage::InsertionState seen;
        QString seenKey;
        const auto r =
            insert(c.before, c.value, [&](const zk::storage::InsertionState& s, const QString& key) {
                ++calls;
                // Kept outside the lambda so that the values can be compared after the insertion
                // has returned.
                seen = s;
                seenKey = key;
                return c.allow;
            });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen.first, 6);
        EXPECT_EQ(seen.last, c.last);
        EXPECT_EQ(seen.lastRecord, c.lastBytes);
        EXPECT_EQ(seenKey.toLatin1(), KeyedTest::KeyOf(c.value, kLayout.keyLength));
        EXPECT_EQ(r.refused, !c.allow);
        // The expected file follows from the sorted keys: 25 added to 10, 20, 30 gives 10, 20, 25,
        // 30. After a refusal the list stays as it was.
        QList<int> after = c.before;
        if (c.allow) {
            after.append(c.value);
            std::sort(after.begin(), after.end());
            EXPECT_EQ(r.insertion.outcome, zk::storage::KeyedInsert::Inserted);
            EXPECT_EQ(r.insertion.last, c.last + 1);
        } else {
            // A refusal also has the outcome Failed; only `refused` tells it apart from an
            // insertion that failed for another reason.
            EXPECT_EQ(r.insertion.outcome, zk::storage::KeyedInsert::Failed);
        }
        EXPECT_EQ(zk::test::ReadFile(file), KeyedTest::FileOf(kLayout, after));
    }
}

// Without a check the insertion is InsertKeyedRecord's, the taken key too.
TEST_F(CheckedKeyedInsert, NoCheckIsThePlainInsertion) {
    auto r = insert({10, 20}, 15, {});
    EXPECT_FALSE(r.refused);
    EXPECT_EQ(r.insertion.outcome, zk::storage::KeyedInsert::Inserted);
    // 10 stays at record 6, 15 takes record 7, and 20 moves from 7 to 8.
    EXPECT_EQ(r.insertion.recNo, 7);
    EXPECT_EQ(zk::test::ReadFile(file), KeyedTest::FileOf(kLayout, {10, 15, 20}));
    // The file is written anew with 10 and 20. A check that agrees does not override the rule that
    // a key may occur only once: the outcome is KeyExists, with the message flag set and the file
    // unchanged.
    r = insert({10, 20}, 20, [](const zk::storage::InsertionState&, const QString&) { return true; });
    EXPECT_EQ(r.insertion.outcome, zk::storage::KeyedInsert::KeyExists);
    EXPECT_TRUE(r.insertion.message);
    EXPECT_EQ(zk::test::ReadFile(file), KeyedTest::FileOf(kLayout, {10, 20}));
}

}  // namespace CheckedKeyedInsertTestDetail
