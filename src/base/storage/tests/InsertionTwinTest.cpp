// The twin an interrupted insertion leaves, with the insertion marker in the
// header, as the kill leaves it: whatever a copy does to the file before the
// next writer comes must keep the marker, and whatever comes next as a
// writer must remove the twin, so that no document stands twice.
#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/RecordSort.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/StoreView.h"
#include "testsupport/Fixture.h"

namespace InsertionTwinTest {

using Geometry = StoreTest::FileGeometry;

// A file of address records whose record `twin` stands twice in a row,
// counted by the header, with the insertion marker set.
QByteArray WithInsertionTwin(const QByteArray& image, qint16 length, qint32 twin) {
    QByteArray out = image;
    const qsizetype at = qsizetype(twin - 1) * length;
    out.insert(at + length, image.mid(at, length));
    out.replace(0, 4, zk::MKL(KeyedTest::LastOf(image) + 1));
    out.replace(60, 4, QByteArray("ZKIN"));
    return out;
}

class InsertionTwin : public zk::test::Fixture {
protected:
    const Geometry g{".ADR", 896, 3, 51, 0, 10};
    const KeyedTest::Layout layout{g.length, g.first, g.keyOffset, g.keyLength};

    void SetUp() override {
        file = path(QStringLiteral("DATEN.ADR"));
        clean = KeyedTest::FileOf(layout, KeyedTest::EvenValues(40));
        zk::test::WriteFile(file, clean);
    }

    QString file;
    QByteArray clean;
};

// A record written by number across a page boundary goes through the record
// write's journal, which sets and clears the move marker: it must leave the
// insertion marker where it found it.
TEST_F(InsertionTwin, ARecordWrittenAcrossAPageKeepsTheMarkerForTheNextWriter) {
    StoreTest::Opened o = StoreTest::Open(file, 100);  // open before the kill
    ASSERT_GT(o.channel, 0);
    const QByteArray left = WithInsertionTwin(clean, g.length, 20);
    zk::test::WriteFile(file, left);
    // Record 5 spans bytes 3584 to 4479, across the boundary at 4096.
    const qint32 recNo = 5;
    const QByteArray key = KeyedTest::RecordAt(left, g.length, recNo).mid(g.keyOffset, g.keyLength);
    const QByteArray changed = KeyedTest::RecordOf(777, g.length, g.keyOffset, key);
    ASSERT_TRUE(zk::storage::PutRecord(o.channel, recNo, changed));
    StoreTest::Close(o);
    QByteArray expected = left;
    expected.replace(qsizetype(recNo - 1) * g.length, g.length, changed);
    EXPECT_EQ(zk::test::ReadFile(file), expected);

    StoreTest::Opened writer = StoreTest::Open(file, 200);  // the next writer
    StoreTest::Close(writer);
    EXPECT_EQ(zk::test::ReadFile(file), StoreTest::WithoutTwin(expected, g.length, g.first));
}

// A twin a kill left inside an insertion or a deletion (the same bytes: one
// record twice in a row, counted, with the marker) outlives none of the next
// writers, a sort and a header rewrite through a channel open before the
// kill included.
TEST_F(InsertionTwin, EveryNextWriterRemovesIt) {
    enum class Next { OpenForWriting, Sort, HeaderRewrite };
    for (const Next next : {Next::OpenForWriting, Next::Sort, Next::HeaderRewrite}) {
        SCOPED_TRACE(int(next));
        SetUp();
        StoreTest::Opened early = StoreTest::Open(file, 100);
        ASSERT_GT(early.channel, 0);
        const QByteArray left = WithInsertionTwin(clean, g.length, 30);
        zk::test::WriteFile(file, left);
        qint32 first = g.first, last = KeyedTest::LastOf(left);
        switch (next) {
            case Next::OpenForWriting: {
                StoreTest::Close(early);
                StoreTest::Opened o = StoreTest::Open(file, 200);
                StoreTest::Close(o);
                break;
            }
            case Next::Sort:
                StoreTest::Close(early);
                EXPECT_TRUE(BIBModul01::DB_ShellSort(file, g.length, first, last, g.keyOffset + 1,
                                                     g.keyLength, false, QStringLiteral("N")));
                break;
            case Next::HeaderRewrite:
                EXPECT_TRUE(BIBModul01::DB_PutIndex(last, early.channel));
                StoreTest::Close(early);
                break;
        }
        EXPECT_EQ(zk::test::ReadFile(file), clean);
    }
}

}  // namespace InsertionTwinTest
