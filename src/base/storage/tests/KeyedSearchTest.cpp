// The binary search over files whose records take more than the bytes it
// reads in one go: probes record by record, then the rest in one read. Every
// key is found at its record, every missing key at the record it would go
// to, with a bounded number of reads; a key after the last one (an insertion
// at the end) costs the header and the last key alone.
#include <cmath>

#include <gtest/gtest.h>

#include "base/storage/KeyedFile.h"
#include "base/storage/KeyedSearch.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace KeyedSearchTestDetail {

class KeyedSearch : public zk::test::Fixture {};

TEST_F(KeyedSearch, FindsEveryKeyAndEveryGapAcrossProbesAndTheWindow) {
    const struct Geometry {
        const char* extension;
        qint16 kind;
        KeyedTest::Layout layout;
        int records;
    } geometries[] = {
        {".ADR", 51, {896, 3, 0, 10}, 5},     // a few records: one read
        {".ADR", 51, {896, 3, 0, 10}, 73},    // just within one read
        {".ADR", 51, {896, 3, 0, 10}, 74},    // just beyond: one probe first
        {".PST", 90, {128, 2, 0, 11}, 1500},  // probes, then one read
    };
    for (const Geometry& g : geometries) {
        SCOPED_TRACE(testing::Message() << g.layout.length << " bytes, " << g.records << " records");
        const QString file = path(QStringLiteral("suche") + QLatin1String(g.extension));
        zk::test::WriteFile(file, KeyedTest::FileOf(g.layout, KeyedTest::EvenValues(g.records)));
        StoreTest::Opened o = StoreTest::Open(file, 102);
        ASSERT_GT(o.channel, 0);
        const qint32 first = g.layout.first;
        const qint32 lastRecord = first + g.records - 1;
        const double span = double(g.records) * g.layout.length / double(zk::storage::kSearchWindowBytes);
        // The header, the last key when the records do not fit the window, the probes, the window.
        const int maxReads = 2 + (span > 1 ? 1 + int(std::ceil(std::log2(span))) : 0);

        // Value v: the even ones stand at first + v/2 - 1; an odd one goes
        // before the next even one; the one past the end behind the last.
        for (int v = 1; v <= 2 * g.records + 1; ++v) {
            for (const bool forInsertion : {false, true}) {
                SCOPED_TRACE(testing::Message() << "value " << v << (forInsertion ? ", for insertion" : ""));
                QString key = QString::fromLatin1(KeyedTest::KeyOf(v, g.layout.keyLength));
                qint32 last = 0, recNo = 0;
                bool found = false;
                int reads = 0;
                {
                    zk::test::FaultyFileIoScope io;
                    ASSERT_TRUE(
                        BIBModul01::DB_Seek(key, last, g.kind, o.channel, recNo, found, forInsertion));
                    reads = io->count(zk::test::FaultyFileIo::Op::Read);
                }
                EXPECT_EQ(last, lastRecord);
                EXPECT_EQ(found, v % 2 == 0);
                const qint32 expected = first + (v + 1) / 2 - 1;
                EXPECT_EQ(recNo, forInsertion ? expected : std::min(expected, lastRecord));
                EXPECT_LE(reads, maxReads);
                if (v >= 2 * g.records && span > 1) {
                    EXPECT_LE(reads, 2) << "the last key tells it";
                }
            }
        }
        StoreTest::Close(o);
    }
}

}  // namespace KeyedSearchTestDetail
