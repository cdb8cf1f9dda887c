// A process killed inside a write of an insertion or a deletion: the write is
// cut at a 4096-byte boundary of the file, as a SIGKILL inside the system
// call leaves it, at every write of the change and at its first, middle and
// last boundary. The next step on the file, an open for writing or an
// insertion through a channel that was open all along, finishes what the kill
// left; then every record is there with its bytes, in order, with at most
// one record twice (checked from the bytes, RawFileCheck.h). The sanitizer
// build cuts each write at two of the three boundaries, in turn
// (StoreTest::TriesVariant).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/platform/Interaction.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyKinds.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/NewKeyedRecord.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "base/storage/tests/RawFileCheck.h"
#include "base/storage/tests/StressTrials.h"
#include "testsupport/Fixture.h"

namespace KilledInsideAWriteTest {

class KilledInsideAWrite : public zk::test::Fixture {};

// Cuts the k-th pwrite at the first, middle or last 4096-byte boundary inside
// it (none inside: before its first byte) and kills the process there.
class CuttingFileIo : public zk::storage::FileIo {
public:
    enum class At { First, Middle, Last };
    CuttingFileIo(int k, At at) : k_(k), at_(at) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        if (++writes_ == k_) {
            constexpr off_t kPage = 4096;
            const off_t first = (offset / kPage + 1) * kPage;
            const off_t last = ((offset + off_t(count) - 1) / kPage) * kPage;
            off_t cut = offset;
            if (first <= last) {
                const off_t pages = (last - first) / kPage;
                cut = at_ == At::First ? first : at_ == At::Last ? last : first + pages / 2 * kPage;
            }
            if (cut > offset) FileIo::pwrite(fd, buffer, size_t(cut - offset), offset);
            ::kill(::getpid(), SIGKILL);
        }
        return FileIo::pwrite(fd, buffer, count, offset);
    }

private:
    int k_;
    At at_;
    int writes_ = 0;
};

// Notes where every pwrite goes and how long it is.
class NotingFileIo : public zk::storage::FileIo {
public:
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        writes.push_back({offset, off_t(count)});
        return FileIo::pwrite(fd, buffer, count, offset);
    }
    // Whether write k (from 1) has a 4096-byte boundary inside it.
    bool cuttable(int k) const {
        const auto [offset, count] = writes[size_t(k - 1)];
        return offset / 4096 != (offset + count - 1) / 4096;
    }
    std::vector<std::pair<off_t, off_t>> writes;
};

class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

// Runs `step` in a child with its own channel table; true when it was killed.
bool KilledInChild(const std::function<void()>& step) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        {
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            PatientHandler handler;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            zk::NoUserInteraction nobody;
            const zk::InteractionSlot::Borrow useNobody(nobody);
            step();
        }
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

using Geometry = StoreTest::FileGeometry;

QByteArray NewRecord(const Geometry& g, const QByteArray& key) {
    return *zk::storage::NewKeyedRecord(*zk::storage::FindKeyKind(g.kind), QString::fromLatin1(key));
}

bool Insert(const QString& file, const Geometry& g, qint16 channel, const QByteArray& key) {
    QString k = QString::fromLatin1(key);
    qint32 last = 0, recNo = 0;
    bool done = false;
    return BIBModul01::DB_InsertKey(file, k, g.kind, channel, last, recNo, done) && done;
}

TEST_F(KilledInsideAWrite, TheNextStepFinishesTheCutMove) {
    const Geometry geometries[] = {{".ADR", 896, 3, 51, 0, 10}, {".BMM", 220, 2, 2, 1, 14}};
    for (const Geometry& g : geometries) {
        const KeyedTest::Layout layout{g.length, g.first, g.keyOffset, g.keyLength};
        const QString file = path(QStringLiteral("DATEN") + QLatin1String(g.extension));
        const int count = 2 * ((1 << 20) / g.length) + 10;  // three chunks of moves
        const QList<int> values = KeyedTest::EvenValues(count);
        const QByteArray before = KeyedTest::FileOf(layout, values);
        const QByteArray inserted = KeyedTest::KeyOf(1, g.keyLength);  // goes to the front
        const QByteArray later = KeyedTest::KeyOf(3, g.keyLength);     // the step after the kill

        for (const bool insertion : {true, false}) {
            const std::function<void()> change = [&] {
                if (insertion) {
                    StoreTest::Opened o = StoreTest::Open(file, 100);
                    Insert(file, g, o.channel, inserted);
                    StoreTest::Close(o);
                } else {
                    qint32 recNo = g.first;
                    BIBModul01::DB_Delete(file, recNo);
                }
            };
            zk::test::WriteFile(file, before);
            NotingFileIo noted;
            {
                const zk::ProcessWide<zk::storage::FileIo>::Borrow noting(noted);
                change();
            }
            const int writes = int(noted.writes.size());
            ASSERT_GE(writes, 5);
            // What the file may hold after the kill and the step after it
            // (an open, or the insertion of `later`).
            StoreTest::RawExpectation afterOpen{g.length, g.first, g.keyOffset, g.keyLength, {}, {}};
            for (qsizetype i = 0; i < values.size(); ++i) {
                const QByteArray key = KeyedTest::KeyOf(values[i], g.keyLength);
                afterOpen.allowed[key] = KeyedTest::RecordAt(before, g.length, g.first + qint32(i));
                if (insertion || i > 0) afterOpen.required.insert(key);
            }
            if (insertion) afterOpen.allowed[inserted] = NewRecord(g, inserted);
            StoreTest::RawExpectation afterInsertion = afterOpen;
            afterInsertion.allowed[later] = NewRecord(g, later);
            afterInsertion.required.insert(later);

            for (int k = 1; k <= writes; ++k) {
                for (const auto at :
                     {CuttingFileIo::At::First, CuttingFileIo::At::Middle, CuttingFileIo::At::Last}) {
                    // A write without a boundary inside is only ever killed before it.
                    if (!noted.cuttable(k) ? at != CuttingFileIo::At::First
                                           : !StoreTest::TriesVariant(k, int(at), 3))
                        continue;
                    // The step after the kill: an open for writing, or an
                    // insertion through a channel opened before the kill.
                    const bool byInsertion = (k + int(at)) % 2 == 1;
                    SCOPED_TRACE(testing::Message()
                                 << g.length << " bytes, " << (insertion ? "insertion" : "deletion")
                                 << ", write " << k << " cut at boundary " << int(at)
                                 << (byInsertion ? ", then an insertion" : ", then an open"));
                    zk::test::WriteFile(file, before);
                    StoreTest::Opened open = StoreTest::Open(file, 100);
                    ASSERT_TRUE(KilledInChild([&] {
                        const zk::ProcessWide<zk::storage::FileIo>::Scope<CuttingFileIo> cutter(k, at);
                        change();
                    }));
                    if (byInsertion) {
                        EXPECT_TRUE(Insert(file, g, open.channel, later));
                        StoreTest::Close(open);
                    } else {
                        StoreTest::Close(open);
                        StoreTest::Opened again = StoreTest::Open(file, 200);
                        EXPECT_GT(again.channel, 0);
                        StoreTest::Close(again);
                    }

                    const StoreTest::RawFindings f = StoreTest::CheckRawFile(
                        zk::test::ReadFile(file), byInsertion ? afterInsertion : afterOpen);
                    EXPECT_FALSE(f.faulty()) << f.first;
                }
            }
        }
    }
}

}  // namespace KilledInsideAWriteTest
