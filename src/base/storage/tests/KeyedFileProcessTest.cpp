// Several processes on one keyed file: inserters and seekers at the same
// time, and a process killed in the middle of an insertion or a deletion.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/Clock.h"
#include "base/core/QuickPak.h"
#include "base/platform/Interaction.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/FileIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/KeyedTestSupport.h"
#include "testsupport/FaultyFileIo.h"
#include "testsupport/Fixture.h"

namespace KeyedFileProcessTest {

using zk::test::ReadFile;
using zk::test::WriteFile;

class KeyedFileProcesses : public zk::test::Fixture {};

// Answers every failure with retry: a child waits for a lock as long as it takes.
class PatientHandler : public zk::StorageErrorHandler {
public:
    int handle(const zk::StorageError&) override { return zk::ErrAnswer::Retry; }
};

// Starts `step` in a child process with its own channel table, a patient
// error handler and no user, on the real clock (lock waits take real time)
// unless `realClock` is false; the child exits with the step's result.
pid_t StartChild(const std::function<int()>& step, bool realClock = true) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    int code = 99;
    {
        zk::storage::ChannelTable table;
        const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
        zk::Clock clock;
        std::optional<zk::ProcessWide<zk::Clock>::Borrow> useClock;
        if (realClock) useClock.emplace(clock);
        PatientHandler handler;
        const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        code = step();
    }
    ::_exit(code);
}

// The exit status of a child, -1 when it did not end normally.
int ExitOf(pid_t pid) {
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

constexpr qint16 kKind = 51;  // addresses: 896-byte records from record 3
const KeyedTest::Layout kLayout{896, 3, 0, 10};

QString KeyText(int value) { return QString::fromLatin1(KeyedTest::KeyOf(value, kLayout.keyLength)); }

// Three processes insert distinct keys while two others search keys that
// exist all the time: every key ends up once, in order, counted by the
// header, and no search misses a key that was there.
TEST_F(KeyedFileProcesses, InsertersAndSeekersAtOnce) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    const QString stop = path(QStringLiteral("stop"));
    constexpr int kKnown = 200, kInserters = 3, kPerInserter = 80;
    const QByteArray before = KeyedTest::FileOf(kLayout, KeyedTest::EvenValues(kKnown));
    WriteFile(file, before);

    std::vector<pid_t> inserters, seekers;
    for (int c = 0; c < kInserters; ++c) {
        inserters.push_back(StartChild([&, c] {
            StoreTest::Opened o = StoreTest::Open(file, 100);
            for (int i = 0; i < kPerInserter; ++i) {
                QString key = KeyText(2 * (i * kInserters + c) + 1);  // odd values, distinct per process
                qint32 last = 0, recNo = 0;
                bool done = false;
                if (!BIBModul01::DB_InsertKey(file, key, kKind, o.channel, last, recNo, done) || !done)
                    return 1;
            }
            StoreTest::Close(o);
            return 0;
        }));
    }
    for (int s = 0; s < 2; ++s) {
        seekers.push_back(StartChild([&, s] {
            StoreTest::Opened o = StoreTest::Open(file, 102);
            int rounds = 0;
            for (; !zk::Exist(stop) || rounds == 0; ++rounds) {
                for (int v = 2 + 2 * s; v <= 2 * kKnown; v += 14) {
                    QString key = KeyText(v);
                    qint32 last = 0, recNo = 0;
                    bool found = false;
                    if (!BIBModul01::DB_Seek(key, last, kKind, o.channel, recNo, found) || !found) return 2;
                    if (s == 1) ::usleep(50);  // one seeker leaves the writers gaps between its locks
                }
            }
            StoreTest::Close(o);
            return 0;
        }));
    }
    for (pid_t pid : inserters) EXPECT_EQ(ExitOf(pid), 0);
    WriteFile(stop, "1");
    for (pid_t pid : seekers) EXPECT_EQ(ExitOf(pid), 0);

    const QByteArray after = ReadFile(file);
    QList<QByteArray> expected;
    for (int v = 1; v <= std::max(2 * kKnown, 2 * kInserters * kPerInserter); ++v)
        if ((v % 2 == 0 && v <= 2 * kKnown) || (v % 2 == 1 && v < 2 * kInserters * kPerInserter))
            expected << KeyedTest::KeyOf(v, kLayout.keyLength);
    EXPECT_EQ(KeyedTest::LastOf(after), kLayout.first - 1 + expected.size());
    EXPECT_EQ(after.size(), (kLayout.first - 1 + expected.size()) * kLayout.length);
    EXPECT_EQ(KeyedTest::KeysOf(after, kLayout), expected);
    // The records that were there keep their bytes.
    for (int i = 0; i < kKnown; ++i) {
        const qint32 at =
            kLayout.first + static_cast<qint32>(expected.indexOf(KeyedTest::KeyOf(2 * (i + 1), 10)));
        EXPECT_EQ(KeyedTest::RecordAt(after, kLayout.length, at),
                  KeyedTest::RecordAt(before, kLayout.length, kLayout.first + i));
    }
}

// Kills its process when a change is asked for after `budget` changes.
class KillingFileIo : public zk::storage::FileIo {
public:
    explicit KillingFileIo(int budget) : budget_(budget) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override {
        spend();
        return FileIo::pwrite(fd, buffer, count, offset);
    }
    int ftruncate(int fd, off_t length) override {
        spend();
        return FileIo::ftruncate(fd, length);
    }
    int fallocate(int fd, off_t offset, off_t length) override {
        spend();
        return FileIo::fallocate(fd, offset, length);
    }
    int fdatasync(int fd) override {
        spend();
        return FileIo::fdatasync(fd);
    }
    // A store into the header page (the reserve bytes, the count of a
    // structural change) is a change as a pwrite is: FaultyFileIo, which
    // makes no mappings, counts it as one.
    int writeMapped(int fd, char* to, const void* from, size_t count) override {
        spend();
        return FileIo::writeMapped(fd, to, from, count);
    }

private:
    void spend() {
        if (budget_-- <= 0) ::kill(::getpid(), SIGKILL);
    }
    int budget_;
};

// A process killed after any number of the writes of an insertion or a
// deletion that moves more than two chunks leaves every record in the file,
// in order, with at most one record twice in a row.
TEST_F(KeyedFileProcesses, KilledDuringAChangeLosesNoRecord) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    const int count = 2 * ((1 << 20) / kLayout.length) + 10;
    const QList<int> values = KeyedTest::EvenValues(count);
    const QByteArray before = KeyedTest::FileOf(kLayout, values);
    std::map<QByteArray, QByteArray> original;  // key -> record
    for (int i = 0; i < count; ++i)
        original[KeyedTest::KeyOf(values[i], 10)] =
            KeyedTest::RecordAt(before, kLayout.length, kLayout.first + i);

    const struct {
        const char* name;
        std::function<bool()> run;
        QByteArray gone;  // the key that may be missing afterwards
    } cases[] = {
        {"insertion",
         [&] {
             StoreTest::Opened o = StoreTest::Open(file, 100);
             QString key = KeyText(1);
             qint32 last = 0, recNo = 0;
             bool done = false;
             (void)BIBModul01::DB_InsertKey(file, key, kKind, o.channel, last, recNo, done);
             StoreTest::Close(o);
             return done;
         },
         {}},
        {"deletion",
         [&] {
             qint32 recNo = kLayout.first;
             return BIBModul01::DB_Delete(file, recNo);
         },
         KeyedTest::KeyOf(2, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(file, before);
        int changes = 0;
        {
            zk::test::FaultyFileIoScope io;
            ASSERT_TRUE(c.run());
            changes = io->count(zk::test::FaultyFileIo::Op::AnyChange);
        }
        const QByteArray complete = ReadFile(file);
        ASSERT_GE(changes, 5);

        for (int k = 0; k <= changes; ++k) {
            SCOPED_TRACE(testing::Message() << "killed after " << k << " changes");
            WriteFile(file, before);
            const pid_t pid = StartChild(
                [&] {
                    const zk::ProcessWide<zk::storage::FileIo>::Scope<KillingFileIo> killer(k);
                    return c.run() ? 0 : 1;
                },
                false);
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            const QByteArray after = ReadFile(file);
            if (k == changes) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                EXPECT_TRUE(after == complete);
                continue;
            }
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const QList<QByteArray> keys = KeyedTest::KeysOf(after, kLayout);
            int twice = 0;
            for (qsizetype i = 1; i < keys.size(); ++i) {
                EXPECT_LE(keys[i - 1], keys[i]) << "at record " << kLayout.first + i;
                if (keys[i - 1] == keys[i]) ++twice;
            }
            EXPECT_LE(twice, 1);
            std::map<QByteArray, QByteArray> present;
            for (qsizetype i = 0; i < keys.size(); ++i)
                present[keys[i]] =
                    KeyedTest::RecordAt(after, kLayout.length, kLayout.first + static_cast<qint32>(i));
            for (const auto& [key, record] : original) {
                if (key == c.gone) continue;
                const auto it = present.find(key);
                ASSERT_NE(it, present.end()) << key.constData();
                EXPECT_TRUE(it->second == record) << key.constData();
            }
        }
    }
}

}  // namespace KeyedFileProcessTest

namespace KeyedFileProcessTest {

// The real kernel limit instead of the I/O shim: a child whose file-size limit
// is the file's current size fails every insertion with EFBIG, answers the
// error dialog with cancel, and leaves the file as it was, byte for byte.
TEST_F(KeyedFileProcesses, FileSizeLimitLeavesTheFileUnchanged) {
    const QString file = path(QStringLiteral("STAMM___.ADR"));
    const QByteArray before = KeyedTest::FileOf(kLayout, KeyedTest::EvenValues(40));
    for (const int value : {1, 41, 99}) {  // front, middle, end
        SCOPED_TRACE(value);
        WriteFile(file, before);
        const pid_t pid = ::fork();
        if (pid == 0) {
            int code = 99;
            {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{static_cast<rlim_t>(before.size()), static_cast<rlim_t>(before.size())};
                ::setrlimit(RLIMIT_FSIZE, &limit);
                zk::storage::ChannelTable table;
                const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
                zk::CancellingErrorHandler cancel;
                const zk::StorageErrorHandlerSlot::Borrow useHandler(cancel);
                zk::NoUserInteraction nobody;
                const zk::InteractionSlot::Borrow useNobody(nobody);
                StoreTest::Opened o = StoreTest::Open(file, 100);
                QString key = KeyText(value);
                qint32 last = 0, recNo = 0;
                bool done = false;
                const bool ok = BIBModul01::DB_InsertKey(file, key, kKind, o.channel, last, recNo, done).ok;
                StoreTest::Close(o);
                code = (!ok && !done) ? 0 : 1;
            }
            ::_exit(code);
        }
        EXPECT_EQ(ExitOf(pid), 0) << "the insertion must fail and say so";
        EXPECT_TRUE(ReadFile(file) == before);
    }
}

}  // namespace KeyedFileProcessTest
