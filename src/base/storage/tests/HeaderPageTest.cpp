// Record writes by number through the header page and the file's mapping:
// the marker of a journaled write, stored through the page, is what another
// descriptor reads by pread, only once the journal beyond the records is
// whole, and cleared only once the record stands (the journal is cut off
// after that); without a writable
// mapping (or when its store fails) the marker goes by pwrite as before; a
// failed write puts back the bytes it replaced, copied from the mapping; a
// write under a record lock waits for another copy's journaled write and is
// journaled itself.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/OfdLock.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace HeaderPageTest {

using StoreTest::Close;
using StoreTest::Open;
using StoreTest::Opened;

constexpr qint16 kLength = 896;
constexpr qint32 kFirst = 3;
constexpr qint32 kLast = 22;
constexpr qint32 kAcross = 5;  // bytes 3584..4479: across the boundary at 4096
constexpr qint32 kWithin = 3;  // bytes 1792..2687
constexpr qint32 kOther = 10;  // bytes 8064..8959: across the boundary at 8192
constexpr qint64 kJournal = qint64(kLast) * kLength;

QByteArray NewRecord() { return QByteArray(kLength, 'N'); }

// What another copy of the program reads of the file at one moment, by
// pread through a descriptor of its own.
struct Seen {
    QByteArray reserve;
    QByteArray record;  // the record watched, in place
    std::optional<zk::storage::JournaledWrite> journal;
    QByteArray journalBytes;
    bool journalPlaceHeld = false;  // a write lock covers the journal's place
    bool headerLocked = false;      // a lock covers the header (a structure lock)
};

Seen Look(int fd, qint32 recNo) {
    Seen s;
    QByteArray file(kJournal + zk::storage::kJournalHeaderBytes + kLength, '\0');
    const ssize_t n = ::pread(fd, file.data(), size_t(file.size()), 0);
    file.truncate(qsizetype(std::max<ssize_t>(n, 0)));
    s.reserve = file.mid(60, 4);
    s.record = file.mid(zk::storage::RecordOffset(recNo, kLength), kLength);
    s.journal = zk::storage::ParseJournalHeader(file.mid(kJournal, zk::storage::kJournalHeaderBytes), kLength,
                                                kLast, file.size());
    if (s.journal) s.journalBytes = file.mid(kJournal + zk::storage::kJournalHeaderBytes, s.journal->length);
    s.journalPlaceHeld = zk::storage::OfdLockConflicts(fd, kJournal, 1, F_RDLCK);
    s.headerLocked = zk::storage::OfdLockConflicts(fd, 0, 64, F_RDLCK);
    return s;
}

// The system's file I/O, which looks at the file from another descriptor
// after each store into the header page and after each pwrite of the
// header's reserve bytes; `refuse` makes no writable mapping, `failStores`
// fails every store with EIO.
class WatchingIo : public zk::storage::FileIo {
public:
    WatchingIo(const QString& path, bool refuse, bool failStores, qint32 recNo = kAcross)
        : other_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)),
          refuse_(refuse),
          failStores_(failStores),
          recNo_(recNo) {}
    ~WatchingIo() override { ::close(other_); }
    char* mapForWriting(int fd, size_t length) override {
        if (!refuse_) return FileIo::mapForWriting(fd, length);
        errno = ENODEV;
        return nullptr;
    }
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        if (failStores_) return EIO;
        const int err = FileIo::writeMapped(fd, to, from, count);
        stored.push_back(Look(other_, recNo_));
        return err;
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        const ssize_t n = FileIo::pwrite(fd, buffer, count, offset);
        if (offset == 60 && count == 4) written.push_back(Look(other_, recNo_));
        return n;
    }
    std::vector<Seen> stored;   // after each store through the header page
    std::vector<Seen> written;  // after each pwrite of the reserve bytes

private:
    int other_;
    bool refuse_;
    bool failStores_;
    qint32 recNo_;
};
using WatchScope = zk::ProcessWide<zk::storage::FileIo>::Scope<WatchingIo>;

class HeaderPage : public zk::test::Fixture {
protected:
    QString file() const { return path(QStringLiteral("STAMM___.ADR")); }
    void reset() const { zk::test::WriteFile(file(), StoreTest::FileBytes(kLast, kLength, kLast, kFirst)); }
    void SetUp() override { reset(); }
    // The file as it stood, with record kAcross new.
    QByteArray expected() const {
        QByteArray bytes = StoreTest::FileBytes(kLast, kLength, kLast, kFirst);
        return bytes.replace(zk::storage::RecordOffset(kAcross, kLength), kLength, NewRecord());
    }
};

// Whether `s` shows the marker set over a whole journal of the new record,
// its place held by the writer and the header free of any lock.
void ExpectMarkedOverTheJournal(const Seen& s, const char* what, qint32 recNo = kAcross) {
    EXPECT_EQ(s.reserve, QByteArray("ZKMV")) << what;
    ASSERT_TRUE(s.journal.has_value()) << what << ": no whole journal while the marker is set";
    EXPECT_EQ(s.journal->offset, zk::storage::RecordOffset(recNo, kLength)) << what;
    EXPECT_EQ(s.journalBytes, NewRecord()) << what;
    EXPECT_TRUE(s.journalPlaceHeld) << what;
    EXPECT_FALSE(s.headerLocked) << what << ": the write held more than its record and the journal's place";
}

// The marker is cleared before the journal is cut off (so that no marker
// ever stands over what stood beyond the records before): the journal may
// still stand then, dead, until the cut that follows.
void ExpectClearedOverTheNewRecord(const Seen& s, const char* what) {
    EXPECT_EQ(s.reserve, QByteArray(4, '\0')) << what;
    EXPECT_EQ(s.record, NewRecord()) << what << ": the marker was cleared before the record stood";
}

TEST_F(HeaderPage, AnotherDescriptorSeesTheMarkerOnlyOverAWholeJournal) {
    const struct {
        const char* what;
        bool refuse;
        bool failStores;
        bool underRecordLock;
    } cases[] = {
        {"through the header page, under the write's own lock", false, false, false},
        {"through the header page, under a record lock", false, false, true},
        {"without a writable mapping, by pwrite", true, false, false},
        {"the page's stores failing, by pwrite", false, true, true},
    };
    for (const auto& c : cases) {
        reset();
        Opened o = Open(file(), 100);
        ASSERT_GT(o.channel, 0);
        {
            WatchScope io(file(), c.refuse, c.failStores);
            std::optional<zk::storage::RecordLock> lock;
            if (c.underRecordLock) {
                ASSERT_TRUE(lock.emplace(o.channel, kAcross).ok()) << c.what;
            }
            EXPECT_TRUE(zk::storage::PutRecord(o.channel, kAcross, NewRecord()).ok()) << c.what;
            const bool paged = !c.refuse && !c.failStores;
            const std::vector<Seen>& marks = paged ? io->stored : io->written;
            EXPECT_TRUE((paged ? io->written : io->stored).empty()) << c.what;
            ASSERT_EQ(marks.size(), 2u) << c.what;
            ExpectMarkedOverTheJournal(marks[0], c.what);
            ExpectClearedOverTheNewRecord(marks[1], c.what);
        }
        Close(o);
        EXPECT_EQ(zk::test::ReadFile(file()), expected()) << c.what;
    }
}

// The system's file I/O (with its mappings) that fails the k-th pwrite with
// EIO, or writes half of it and fails the next one with ENOSPC, as a filling
// disk does; it counts the preads.
class FailingWriteIo : public zk::storage::FileIo {
public:
    FailingWriteIo(int k, bool shortWrite) : k_(k), short_(shortWrite) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        ++writes;
        if (enospcNext_) {
            enospcNext_ = false;
            errno = ENOSPC;
            return -1;
        }
        if (writes != k_) return FileIo::pwrite(fd, buffer, count, offset);
        if (!short_) {
            errno = EIO;
            return -1;
        }
        enospcNext_ = true;
        return FileIo::pwrite(fd, buffer, count / 2, offset);
    }
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override {
        ++preads;
        return FileIo::pread(fd, buffer, count, offset);
    }
    int writes = 0;
    int preads = 0;

private:
    int k_;
    bool short_;
    bool enospcNext_ = false;
};
using FailingScope = zk::ProcessWide<zk::storage::FileIo>::Scope<FailingWriteIo>;

TEST_F(HeaderPage, AFailedWritePutsBackWhatItReplacedFromTheMapping) {
    const QByteArray before = zk::test::ReadFile(file());
    for (const qint32 recNo : {kWithin, kAcross}) {
        // The writes of a successful write: the journal's and the record's, or the record's.
        const int writes = recNo == kAcross ? 2 : 1;
        for (int k = 1; k <= writes; ++k) {
            for (const bool shortWrite : {false, true}) {
                SCOPED_TRACE(testing::Message() << "record " << recNo << ", write " << k
                                                << (shortWrite ? " short" : " failing"));
                zk::test::WriteFile(file(), before);
                Opened o = Open(file(), 100);
                ASSERT_GT(o.channel, 0);
                {
                    FailingScope io(k, shortWrite);
                    EXPECT_FALSE(zk::storage::PutRecord(o.channel, recNo, NewRecord()).ok());
                    EXPECT_EQ(io->preads, 0) << "the replaced bytes were read by pread";
                }
                Close(o);
                EXPECT_EQ(zk::test::ReadFile(file()), before);
            }
        }
    }
}

// Stops after the first store of the move marker through the header page:
// says so on `progress` and waits for a byte on `go`.
class HoldAfterMarker : public zk::storage::FileIo {
public:
    HoldAfterMarker(int progress, int go) : progress_(progress), go_(go) {}
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        const int err = FileIo::writeMapped(fd, to, from, count);
        if (!held_ && count == 4 && std::memcmp(from, "ZKMV", 4) == 0) {
            held_ = true;
            char c = 'm';
            if (::write(progress_, &c, 1) == 1) (void)::read(go_, &c, 1);
        }
        return err;
    }

private:
    int progress_;
    int go_;
    bool held_ = false;
};

// The real clock, telling when a wait of this process first finds what it
// waits for not there yet, or that the waiting side got through without.
class SaysWhenWaiting : public zk::Clock {
public:
    bool awaitMs(int ms, const std::function<bool(int)>& event) override {
        if (event(0)) return true;
        note(Waited);
        return Clock::awaitMs(ms, event);
    }
    void through() { note(Through); }
    // Blocks until a wait began or through() was called: true when a wait came first.
    bool waitedFirst() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return first_ != None; });
        return first_ == Waited;
    }

private:
    enum Event { None, Waited, Through };
    void note(Event e) {
        {
            const std::lock_guard<std::mutex> hold(mutex_);
            if (first_ == None) first_ = e;
        }
        changed_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable changed_;
    Event first_ = None;
};

// Another copy's journaled write under its record lock holds its marker:
// a write of another record across a page boundary under a record lock
// waits until that write is done, instead of taking the marker for a killed
// copy's and writing without a journal, and is journaled itself.
TEST_F(HeaderPage, AWriteUnderARecordLockWaitsForAnotherCopysJournaledWrite) {
    // The write waits for the other copy's lock in real time, and says when it waits.
    SaysWhenWaiting clock;
    const zk::ProcessWide<zk::Clock>::Borrow useClock(clock);
    // Opened before the other copy writes: an open for writing waits for its locks.
    Opened o = Open(file(), 100);
    ASSERT_GT(o.channel, 0);
    int progress[2], go[2];
    ASSERT_EQ(::pipe(progress), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(progress[0]);
        ::close(go[1]);
        int code = 1;
        {
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            StoreTest::CountingHandler handler;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            Opened own = Open(file(), 100);
            {
                HoldAfterMarker hold(progress[1], go[0]);
                const zk::ProcessWide<zk::storage::FileIo>::Borrow useHold(hold);
                const zk::storage::RecordLock lock(own.channel, kAcross);
                if (own.channel > 0 && lock.ok() && zk::storage::PutRecord(own.channel, kAcross, NewRecord()))
                    code = 0;
            }
            Close(own);
        }
        ::_exit(code);
    }
    ::close(progress[1]);
    ::close(go[0]);
    char c = 0;
    ASSERT_EQ(::read(progress[0], &c, 1), 1) << "the other copy did not mark its write";
    {
        WatchScope io(file(), false, false, kOther);
        std::thread writer([&] {
            const zk::storage::RecordLock lock(o.channel, kOther);
            EXPECT_TRUE(lock.ok() && zk::storage::PutRecord(o.channel, kOther, NewRecord()));
            clock.through();
        });
        EXPECT_TRUE(clock.waitedFirst()) << "the write did not wait for the other copy's journaled write";
        EXPECT_EQ(::write(go[1], "g", 1), 1);
        writer.join();
        ASSERT_EQ(io->stored.size(), 2u) << "the write was not journaled";
        ExpectMarkedOverTheJournal(io->stored[0], "the write's own marker", kOther);
        ExpectClearedOverTheNewRecord(io->stored[1], "the write's own marker cleared");
    }
    Close(o);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(progress[0]);
    ::close(go[1]);
    QByteArray expected = this->expected();
    expected.replace(zk::storage::RecordOffset(kOther, kLength), kLength, NewRecord());
    EXPECT_EQ(zk::test::ReadFile(file()), expected);
}

}  // namespace HeaderPageTest
