// Reads served from the file's mapping under the read lock: a search finds
// the same as through pread without a single pread, sees at once what another
// process changed and appended (beyond the mapping too), serves the record
// read that follows it from what it saw, and a read error of the mapping
// (SIGBUS) comes back as an I/O error the error handler is asked about.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/MappedReads.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace MappedReadsTest {

using StoreTest::Close;
using StoreTest::Open;
using StoreTest::Opened;

// Counts the reads of each kind; `onMapped` runs before each read of the mapping.
class WatchingFileIo : public zk::storage::FileIo {
public:
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override {
        ++preads;
        return FileIo::pread(fd, buffer, count, offset);
    }
    int readMapped(int fd, const char* from, size_t count, void (*reads)(void*), void* context) override {
        ++mapped;
        if (onMapped) onMapped();
        return FileIo::readMapped(fd, from, count, reads, context);
    }
    int preads = 0;
    int mapped = 0;
    std::function<void()> onMapped;
};
using WatchScope = zk::ProcessWide<zk::storage::FileIo>::Scope<WatchingFileIo>;

struct Seek {
    bool ran = false;
    bool found = false;
    qint32 recNo = 0;
    qint32 last = 0;
};

Seek SeekKey(qint16 channel, qint16 kind, const QByteArray& key, bool forInsertion = false) {
    Seek s;
    QString k = QString::fromLatin1(key);
    s.ran = BIBModul01::DB_Seek(k, s.last, kind, channel, s.recNo, s.found, forInsertion);
    return s;
}

class MappedReads : public zk::test::Fixture {};

// Every key and every gap of files of several geometries is found at the same
// record through the mapping as through pread, and the mapped search makes
// no pread at all.
TEST_F(MappedReads, SearchesFindTheSameAsThroughPread) {
    const struct Geometry {
        const char* extension;
        qint16 kind;
        KeyedTest::Layout layout;
        int records;
    } geometries[] = {
        {".ADR", 51, {896, 3, 0, 10}, 1},
        {".ADR", 51, {896, 3, 0, 10}, 74},
        {".PST", 90, {128, 2, 0, 11}, 1500},
        {".ADR", 51, {896, 3, 0, 10}, 3000},
    };
    for (const Geometry& g : geometries) {
        SCOPED_TRACE(testing::Message() << g.layout.length << " bytes, " << g.records << " records");
        const QString file = path(QStringLiteral("suche") + QLatin1String(g.extension));
        zk::test::WriteFile(file, KeyedTest::FileOf(g.layout, KeyedTest::EvenValues(g.records)));
        Opened o = Open(file, 102);
        ASSERT_GT(o.channel, 0);
        for (int v = 1; v <= 2 * g.records + 1; v += (g.records > 100 ? 7 : 1)) {
            for (const bool forInsertion : {false, true}) {
                SCOPED_TRACE(testing::Message() << "value " << v << (forInsertion ? ", for insertion" : ""));
                const QByteArray key = KeyedTest::KeyOf(v, g.layout.keyLength);
                Seek byPread, byMapping;
                {
                    zk::test::FaultyFileIoScope io;  // makes no mapping
                    byPread = SeekKey(o.channel, g.kind, key, forInsertion);
                }
                {
                    WatchScope io;
                    byMapping = SeekKey(o.channel, g.kind, key, forInsertion);
                    EXPECT_EQ(io->preads, 0);
                    EXPECT_GT(io->mapped, 0);
                }
                ASSERT_TRUE(byPread.ran && byMapping.ran);
                EXPECT_EQ(byMapping.found, byPread.found);
                EXPECT_EQ(byMapping.recNo, byPread.recNo);
                EXPECT_EQ(byMapping.last, byPread.last);
                EXPECT_EQ(byMapping.found, v % 2 == 0);
            }
        }
        Close(o);
    }
}

// Another process changes a key, appends records (more than the mapping's
// room to spare) and rewrites the header under its structure lock: the next
// search of the channel, mapped before, sees all of it.
TEST_F(MappedReads, ChangesOfAnotherProcessAreSeenByTheNextSearch) {
    const KeyedTest::Layout l{896, 3, 0, 10};
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    constexpr int kRecords = 500, kAppended = 2000;  // 2000 * 896 bytes: beyond the spare MiB
    zk::test::WriteFile(file, KeyedTest::FileOf(l, KeyedTest::EvenValues(kRecords)));
    Opened o = Open(file, 102);
    ASSERT_GT(o.channel, 0);
    ASSERT_TRUE(SeekKey(o.channel, 51, KeyedTest::KeyOf(200, 10)).found);
    ASSERT_FALSE(SeekKey(o.channel, 51, KeyedTest::KeyOf(201, 10)).found);

    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 1;
        {
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            Opened w = Open(file, 100);
            const zk::storage::StructureLock lock(w.channel);
            bool ok = lock.ok();
            // Record 102 (value 200) gets the key of value 201: still in order.
            ok = ok && zk::storage::PutBytes(w.channel, zk::storage::RecordOffset(l.first + 99, l.length),
                                             KeyedTest::KeyOf(201, 10))
                           .ok();
            QByteArray tail;
            for (int i = 1; i <= kAppended; ++i) {
                const int v = 2 * (kRecords + i);
                tail += KeyedTest::RecordOf(v, l.length, 0, KeyedTest::KeyOf(v, 10));
            }
            const qint32 last = l.first - 1 + kRecords + kAppended;
            ok = ok && zk::storage::PutBytes(w.channel,
                                             zk::storage::RecordOffset(l.first + kRecords, l.length), tail)
                           .ok();
            ok = ok && zk::storage::PutBytes(w.channel, 0, zk::MKL(last)).ok();
            code = ok ? 0 : 2;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    WatchScope io;
    EXPECT_FALSE(SeekKey(o.channel, 51, KeyedTest::KeyOf(200, 10)).found);
    const Seek changed = SeekKey(o.channel, 51, KeyedTest::KeyOf(201, 10));
    EXPECT_TRUE(changed.found);
    EXPECT_EQ(changed.recNo, l.first + 99);
    const Seek appended = SeekKey(o.channel, 51, KeyedTest::KeyOf(2 * (kRecords + kAppended), 10));
    EXPECT_TRUE(appended.found);
    EXPECT_EQ(appended.recNo, l.first - 1 + kRecords + kAppended);
    EXPECT_EQ(appended.last, appended.recNo);
    QByteArray record;
    ASSERT_TRUE(zk::storage::GetRecord(o.channel, appended.recNo, record).ok());
    EXPECT_EQ(record, KeyedTest::RecordOf(2 * (kRecords + kAppended), l.length, 0,
                                          KeyedTest::KeyOf(2 * (kRecords + kAppended), 10)));
    EXPECT_EQ(io->preads, 0);
    Close(o);
}

// The record read that follows a search that found its key comes from what
// the search saw, without another read; after any other lock of the process,
// a write, or a while, the record is read again.
TEST_F(MappedReads, TheReadAfterASearchIsServedFromWhatTheSearchSaw) {
    const KeyedTest::Layout l{896, 3, 0, 10};
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    const QByteArray bytes = KeyedTest::FileOf(l, KeyedTest::EvenValues(50));
    zk::test::WriteFile(file, bytes);
    Opened o = Open(file, 100);
    ASSERT_GT(o.channel, 0);
    const QByteArray key = KeyedTest::KeyOf(20, 10);
    const qint32 at = l.first + 9;
    const QByteArray original = KeyedTest::RecordAt(bytes, l.length, at);
    const QByteArray changed = QByteArray(key).leftJustified(l.length, 'z');

    const struct {
        const char* name;
        std::function<void()> between;  // after the search, before the read
        bool served;
        QByteArray expected;
    } cases[] = {
        {"at once", [] {}, true, original},
        {"after another read",
         [&] {
             QByteArray other;
             EXPECT_TRUE(zk::storage::GetRecord(o.channel, at + 1, other).ok());
         },
         false, original},
        {"after a write of it", [&] { EXPECT_TRUE(zk::storage::PutRecord(o.channel, at, changed).ok()); },
         false, changed},
        {"a moment before it is stale", [&] { clock().advanceMs(zk::storage::kFoundFreshMs - 1); }, true,
         original},
        {"after a while", [&] { clock().advanceMs(zk::storage::kFoundFreshMs); }, false, original},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(zk::storage::PutRecord(o.channel, at, original).ok());
        ASSERT_TRUE(SeekKey(o.channel, 51, key).found);
        c.between();
        WatchScope io;
        QByteArray record;
        qint64 got = 0;
        ASSERT_TRUE(zk::storage::GetRecord(o.channel, at, record, &got).ok());
        EXPECT_EQ(record, c.expected);
        EXPECT_EQ(got, l.length);
        EXPECT_EQ(io->mapped == 0 && io->preads == 0, c.served);
    }
    // A read served once is not served again.
    ASSERT_TRUE(SeekKey(o.channel, 51, key).found);
    QByteArray record;
    ASSERT_TRUE(zk::storage::GetRecord(o.channel, at, record).ok());
    WatchScope io;
    ASSERT_TRUE(zk::storage::GetRecord(o.channel, at, record).ok());
    EXPECT_EQ(io->mapped, 1);
    Close(o);
}

// A page of the mapping that cannot be read (here: the file cut behind the
// lock's back, by a program that keeps no lock) raises SIGBUS; the read fails
// with EIO instead, and a search asks the error handler about it.
TEST_F(MappedReads, AReadErrorOfTheMappingIsAnIoError) {
    const KeyedTest::Layout l{896, 3, 0, 10};
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    zk::test::WriteFile(file, KeyedTest::FileOf(l, KeyedTest::EvenValues(300)));
    Opened o = Open(file, 102);
    ASSERT_GT(o.channel, 0);
    const int cutter = ::open(QFile::encodeName(file).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(cutter, 0);
    {
        const zk::storage::ReadLock lock(o.channel);
        ASSERT_TRUE(lock.ok());
        QByteArray bytes(64, '\0');
        ASSERT_TRUE(zk::storage::GetBytes(o.channel, 0, bytes).ok());  // learns the size
        ASSERT_EQ(::ftruncate(cutter, 0), 0);
        QByteArray far(100, 'x');
        const zk::storage::IoStatus s = zk::storage::GetBytes(o.channel, 200 * 896, far);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.err, EIO);
    }

    // A search: the file is cut after its first read of the mapping.
    zk::test::WriteFile(file, KeyedTest::FileOf(l, KeyedTest::EvenValues(300)));
    {
        WatchScope io;
        io->onMapped = [&] {
            if (io->mapped == 2) (void)::ftruncate(cutter, 0);
        };
        errors().expect(zk::ErrAnswer::Cancel);
        const Seek s = SeekKey(o.channel, 51, KeyedTest::KeyOf(4, 10));
        EXPECT_FALSE(s.ran);
        ASSERT_EQ(errors().seen().size(), 1u);
        EXPECT_EQ(errors().seen().front().errNumber, 57);  // device I/O error
    }
    errors().verifyAllUsed();
    ::close(cutter);
    Close(o);
}

}  // namespace MappedReadsTest
