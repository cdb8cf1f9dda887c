// The lock protocol between channels of one process and of two processes:
// which opens share, get a channel of their own or are refused; which data
// accesses proceed, wait or are refused; deletion of a file in use; locks that
// survive closing another descriptor of the file; descriptors that do not
// leak into started programs.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileClaim.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace LockMatrixTestDetail {

using StoreTest::Close;
using StoreTest::CountingHandler;
using StoreTest::InChild;
using StoreTest::Open;
using StoreTest::Opened;

enum Where { Same, Other };
enum Outcome { Shared = 1, NewChannel = 2, Refused = 3, Proceeds = 4, Waits = 5, Nested = 6, Deleted = 7 };

const char* NameOf(int outcome) {
    switch (outcome) {
        case Shared: return "shared";
        case NewChannel: return "new channel";
        case Refused: return "refused";
        case Proceeds: return "proceeds";
        case Waits: return "waits";
        case Nested: return "refused at once (nested)";
        case Deleted: return "deleted";
        default: return "?";
    }
}

class LockMatrix : public zk::test::Fixture {
protected:
    QString file() const { return path(QStringLiteral("L.PAR")); }

    // Runs `request` in this process or in a second one, with a handler that
    // cancels every failure, and gives its outcome.
    int run(Where where, const std::function<int()>& request) {
        if (where == Other) return InChild(request);
        CountingHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow use(handler);
        return request();
    }
};

// An open in `mode`, classified; the channel is closed again.
int OpenOutcome(const QString& file, qint16 mode, qint16 holder) {
    Opened o = Open(file, mode);
    if (mode == 999) {  // keeps no channel: it succeeded when nothing was reported
        const auto* handler = dynamic_cast<CountingHandler*>(&zk::StorageErrorHandler::current());
        return o.channel == 0 && handler != nullptr && handler->count == 0 ? Proceeds : Refused;
    }
    const int outcome = o.channel == 0 ? Refused : o.wasOpen ? Shared : NewChannel;
    if (outcome == Shared && o.channel != holder) return 99;
    Close(o);
    return outcome;
}

TEST_F(LockMatrix, OpensByHolderModeAndProcess) {
    struct Case {
        qint16 holder;
        Where where;
        qint16 requested;
        Outcome outcome;
    } const cases[] = {
        {100, Same, 100, Shared},      {100, Same, 102, Shared},      {100, Same, 103, Refused},
        {100, Same, 200, NewChannel},  {102, Same, 100, NewChannel},  {102, Same, 103, NewChannel},
        {103, Same, 102, Shared},      {103, Same, 100, Refused},     {103, Same, 200, Refused},
        {103, Same, 202, NewChannel},  {203, Same, 202, NewChannel},  {203, Same, 203, Shared},
        {203, Same, 201, Refused},     {200, Same, 203, Refused},     {202, Same, 203, NewChannel},
        {100, Other, 100, NewChannel}, {100, Other, 102, NewChannel}, {100, Other, 103, Refused},
        {102, Other, 103, NewChannel}, {103, Other, 100, Refused},    {103, Other, 102, NewChannel},
        {103, Other, 103, Refused},    {103, Other, 999, Proceeds},   {203, Other, 200, Refused},
        {203, Other, 202, NewChannel}, {202, Other, 203, NewChannel}, {201, Other, 203, Refused},
    };
    for (const Case& c : cases) {
        Opened holder = Open(file(), c.holder);
        ASSERT_GT(holder.channel, 0);
        const qint16 held = holder.channel;
        const qint16 requested = c.requested;
        const QString f = file();
        const int got = run(c.where, [&] { return OpenOutcome(f, requested, c.where == Same ? held : 0); });
        EXPECT_EQ(got, c.outcome) << c.holder << (c.where == Same ? " same" : " other") << " process, "
                                  << c.requested << ": " << NameOf(got);
        Close(holder);
    }
}

TEST_F(LockMatrix, DeletionOfAFileInUse) {
    struct Case {
        qint16 holder;  // 0: nobody holds it
        Where where;
        Outcome outcome;
    } const cases[] = {
        {0, Same, Deleted},    {100, Same, Refused},  {102, Same, Refused},
        {100, Other, Refused}, {202, Other, Refused},
    };
    for (const Case& c : cases) {
        zk::test::WriteFile(file(), StoreTest::FileBytes(11, 256, 10, 11));
        Opened holder;
        if (c.holder != 0) holder = Open(file(), c.holder);
        const QString f = file();
        const int got = run(c.where, [&] {
            qint16 none = 0;
            return BIBModul01::DB_CloseKill(0, f, none) ? Deleted : Refused;
        });
        EXPECT_EQ(got, c.outcome) << c.holder << (c.where == Same ? " same" : " other");
        EXPECT_EQ(QFileInfo::exists(file()), c.outcome != Deleted);
        if (c.where == Same) {
            EXPECT_EQ(zk::storage::FileInUse(file()), c.holder != 0);
        }
        if (c.holder != 0) Close(holder);
        if (c.where == Same) {
            EXPECT_FALSE(zk::storage::FileInUse(file()));
        }
    }
    // A claim keeps new opens out while it is held.
    zk::test::WriteFile(file(), StoreTest::FileBytes(11, 256, 10, 11));
    zk::storage::FileClaim claim(file());
    ASSERT_TRUE(claim.ok());
    const QString f = file();
    EXPECT_EQ(InChild([&] { return OpenOutcome(f, 102, 0); }), Refused);
}

// Data locks: the holder opens mode 100 and takes a lock; the request reads or
// writes a record through a channel of its own.
TEST_F(LockMatrix, DataAccessByHeldLock) {
    enum Held { Structure, ReadAll, Record12 };
    enum Request { ReadRec12, ReadRec13, WriteRec12, WriteRec13 };
    struct Case {
        Held held;
        Where where;
        Request request;
        Outcome outcome;
    } const cases[] = {
        {Structure, Other, ReadRec13, Waits},    {Structure, Other, WriteRec13, Waits},
        {ReadAll, Other, ReadRec12, Proceeds},   {ReadAll, Other, WriteRec12, Waits},
        {Record12, Other, ReadRec12, Waits},     {Record12, Other, ReadRec13, Proceeds},
        {Record12, Other, WriteRec13, Proceeds}, {Record12, Other, WriteRec12, Waits},
        {Structure, Same, ReadRec13, Nested},    {Record12, Same, ReadRec13, Nested},
    };
    zk::test::WriteFile(file(), StoreTest::FileBytes(14, 256, 14, 11));
    for (const Case& c : cases) {
        Opened holder = Open(file(), 100);
        ASSERT_GT(holder.channel, 0);
        std::optional<zk::storage::DataLock> lock;
        switch (c.held) {
            case Structure: lock.emplace(zk::storage::StructureLock(holder.channel)); break;
            case ReadAll: lock.emplace(zk::storage::ReadLock(holder.channel)); break;
            case Record12: lock.emplace(zk::storage::RecordLock(holder.channel, 12)); break;
        }
        ASSERT_TRUE(lock->ok());
        const QString f = file();
        const Request request = c.request;
        const int got = run(c.where, [&]() -> int {
            // A channel of its own (its header is not read: the holder may lock it).
            qint16 ch = 0;
            auto& table = zk::storage::ChannelTable::current();
            if (!table.open({f, 200, 256, 11, 0, true, false}, ch)) return 98;
            const qint32 before = zk::Clock::current().tickCount();
            const qint32 recNo = request == ReadRec12 || request == WriteRec12 ? 12 : 13;
            QByteArray record(256, 'z');
            const zk::storage::IoStatus s = request == ReadRec12 || request == ReadRec13
                                                ? zk::storage::GetRecord(ch, recNo, record)
                                                : zk::storage::PutRecord(ch, recNo, record);
            const qint32 waited = zk::Clock::current().tickCount() - before;
            table.close(ch);
            if (s.ok()) return waited == 0 ? Proceeds : 97;
            if (s.err == zk::storage::StoreErr::NestedLock) return Nested;
            return waited == zk::storage::kLockPollCount * zk::storage::kLockPollMs && s.reported ? Waits
                                                                                                  : 96;
        });
        EXPECT_EQ(got, c.outcome) << "held " << c.held << (c.where == Same ? " same" : " other")
                                  << ", request " << c.request << ": " << NameOf(got);
        lock.reset();
        Close(holder);
    }
}

// Plain POSIX locks are dropped when the process closes any descriptor of
// the file; the store's locks are not.
TEST_F(LockMatrix, ExclusiveWriterSurvivesClosingAnotherDescriptorOfTheFile) {
    Opened exclusive = Open(file(), 103);
    ASSERT_GT(exclusive.channel, 0);
    const int fd = ::open(QFile::encodeName(file()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ::close(fd);
    Opened reader = Open(file(), 202);  // a second channel of the same file, opened and closed
    ASSERT_GT(reader.channel, 0);
    Close(reader);
    const QString f = file();
    EXPECT_EQ(InChild([&] { return OpenOutcome(f, 100, 0); }), Refused);
    EXPECT_EQ(InChild([&] { return OpenOutcome(f, 102, 0); }), NewChannel);
    Close(exclusive);
    EXPECT_EQ(InChild([&] { return OpenOutcome(f, 100, 0); }), NewChannel);
}

// A program started while a channel is open does not inherit its descriptor:
// once the channel is closed, another process gets the lock.
TEST_F(LockMatrix, StartedProgramsDoNotKeepTheLocks) {
    Opened exclusive = Open(file(), 103);
    ASSERT_GT(exclusive.channel, 0);
    int sync[2];
    ASSERT_EQ(::pipe2(sync, O_CLOEXEC), 0);
    const pid_t sleeper = ::fork();
    if (sleeper == 0) {
        // The started program says it runs: its exec is complete, and with it
        // the closing of every descriptor it was not to inherit. (The end of
        // a close-on-exec pipe alone may come before the channel's descriptor
        // is released.)
        ::dup2(sync[1], STDOUT_FILENO);
        ::execl("/bin/sh", "sh", "-c", "echo x; exec sleep 2", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(sleeper, 0);
    ::close(sync[1]);
    char byte = 0;
    EXPECT_EQ(::read(sync[0], &byte, 1), 1);
    EXPECT_EQ(byte, 'x');
    ::close(sync[0]);
    Close(exclusive);
    const QString f = file();
    EXPECT_EQ(InChild([&] { return OpenOutcome(f, 103, 0); }), NewChannel);
    ::kill(sleeper, SIGKILL);
    ::waitpid(sleeper, nullptr, 0);
}

}  // namespace LockMatrixTestDetail
