// Writing records by number: 10,000 writes of address records (896 bytes,
// every fifth or so straddles a 4096-byte page and goes through the journal)
// by PutRecord under the write's own lock and under a record lock, against
// the fewest system calls that write the same bytes at the same places as a
// shared record file must be written:
//   - every write under a write lock on the record's bytes and its release
//     (two fcntl around the pwrite, the fewest the lock protocol of
//     DataLocks.h allows);
//   - a write that straddles a page boundary and changes bytes on both sides
//     of it (every such write here: each round writes other bytes) must come
//     out whole or not at all after a kill, which cuts writes at page
//     boundaries: its bytes go first into a journal, then to their place. The
//     least that takes is a journal left in place beyond the records (made
//     once, before the clock runs, where readers of the records never look),
//     its header and the record's bytes in one pwrite, the marker that names
//     it stored into the mapped header page, the write, and the marker
//     cleared, all under the record's lock. (A floor that repeated the
//     store's own journal protocol call for call, the journal's lock, the
//     file's size checked and the journal cut off after every such write,
//     measured that design against itself.)
// For comparison, the same writes under the lock without journals and plain
// pwrite without any lock.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <QFile>

#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/MoveJournal.h"
#include "base/storage/OfdLock.h"
#include "base/storage/RecordFileStore.h"
#include "bench/storage/Benchmarks.h"

namespace StorageBench {

namespace RecordWriteBenchDetail {

constexpr qint16 kLength = 896;
constexpr qint32 kFirst = 3;
constexpr qint32 kWrites = 10000;
constexpr qint32 kLast = kFirst - 1 + kWrites;

QByteArray RecordOf(qint32 recNo, int round) {
    return QByteArray(kLength, static_cast<char>('A' + (recNo + round) % 26));
}

// An address file of kWrites data records.
bool Build(const QString& path) {
    BIBModul01::DB_Kopfsatz header;
    header.lastRecord = kLast;
    header.firstRecord = kFirst;
    header.formatNumber = zk::storage::Kopfsatz::kFormatNumber;
    header.recordLength = kLength;
    QByteArray bytes(qint64(kLast) * kLength, '\0');
    bytes.replace(0, zk::storage::Kopfsatz::kSize, header.toBytes());
    for (qint32 r = kFirst; r <= kLast; ++r) bytes.replace(qint64(r - 1) * kLength, kLength, RecordOf(r, 0));
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

enum class How { PutRecord, UnderRecordLock, PlainPwrite, LockedPwrite, JournalInPlace };

// The write lock on `length` bytes from `offset` (F_WRLCK) or its release
// (F_UNLCK), as an open file description lock like the store's data locks.
bool LockBytes(int fd, off_t offset, off_t length, short type) {
    return zk::storage::TryOfdLock(fd, offset, length, type) == 0;
}

// The page-crossing write of `record` at `at` through the journal left in
// place at `journalAt` (see the top of the file), under the record's lock the
// caller holds: `header` the mapped header page, `journal` the journal's
// bytes (its header and the record's length).
bool JournaledWrite(int fd, char* header, off_t journalAt, off_t at, const QByteArray& record,
                    QByteArray& journal) {
    namespace S = zk::storage;
    static const QByteArray marker = S::MoveMarker(), none = S::NoMoveMarker();
    S::FileIo& io = S::FileIo::current();
    std::memcpy(journal.data() + S::kJournalHeaderBytes, record.constData(), kLength);
    bool ok = io.pwrite(fd, journal.constData(), journal.size(), journalAt) == journal.size();
    if (ok) std::memcpy(header + S::Kopfsatz::kReserveOffset, marker.constData(), marker.size());
    ok = ok && io.pwrite(fd, record.constData(), kLength, at) == kLength;
    std::memcpy(header + S::Kopfsatz::kReserveOffset, none.constData(), none.size());
    return ok;
}

// The writes through the store: PutRecord under its own lock or under a record lock.
void StoreWrites(benchmark::State& state, Environment& env, How how) {
    namespace S = zk::storage;
    QString path = env.path(QStringLiteral("writes%1.ADR").arg(static_cast<int>(how)));
    if (!Build(path)) return state.SkipWithError("the address file could not be made");
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    if (!BIBModul01::DB_Open(path, 100, channel, last, wasOpen) || channel <= 0)
        return state.SkipWithError("the file did not open");
    QList<QByteArray> rounds;
    for (int round = 0; round < 26; ++round) rounds << RecordOf(0, round);
    OpMeter meter(env);
    int round = 0;
    for (auto _ : state) {
        meter.begin();
        bool ok = true;
        for (qint32 r = kFirst; ok && r <= kLast; ++r) {
            const QByteArray& record = rounds.at((r + ++round) % 26);
            if (how == How::UnderRecordLock) {
                const S::RecordLock lock(channel, r);
                ok = lock.ok() && S::PutRecord(channel, r, record).ok();
            } else {
                ok = S::PutRecord(channel, r, record).ok();
            }
        }
        meter.end();
        if (!ok) {
            state.SkipWithError("a record write failed");
            break;
        }
    }
    BIBModul01::DB_Close(channel, wasOpen);
    meter.report(state);
}

// The same writes with plain calls on the file: pwrite alone, under the
// record's lock, and under the lock with the journal left in place for a
// page-crossing write.
void PlainWrites(benchmark::State& state, Environment& env, How how) {
    namespace S = zk::storage;
    QString path = env.path(QStringLiteral("writes%1.ADR").arg(static_cast<int>(how)));
    if (!Build(path)) return state.SkipWithError("the address file could not be made");
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return state.SkipWithError("the file did not open");
    void* page = ::mmap(nullptr, S::kPageBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED) {
        ::close(fd);
        return state.SkipWithError("the header page did not map");
    }
    char* header = static_cast<char*>(page);
    QList<QByteArray> rounds;
    for (int round = 0; round < 26; ++round) rounds << RecordOf(0, round);
    S::FileIo& io = S::FileIo::current();
    QByteArray journal(S::kJournalHeaderBytes + kLength, '\0');
    // The journal's place beyond the records, made once.
    const off_t journalAt = S::JournalOffset(kLast, kLength);
    if (how == How::JournalInPlace && io.ftruncate(fd, journalAt + journal.size()) != 0) {
        ::munmap(header, S::kPageBytes);
        ::close(fd);
        return state.SkipWithError("the journal could not be made");
    }
    OpMeter meter(env);
    int round = 0;
    for (auto _ : state) {
        meter.begin();
        bool ok = true;
        for (qint32 r = kFirst; ok && r <= kLast; ++r) {
            const QByteArray& record = rounds.at((r + ++round) % 26);
            const off_t at = S::RecordOffset(r, kLength);
            switch (how) {
                case How::PlainPwrite: ok = io.pwrite(fd, record.constData(), kLength, at) == kLength; break;
                case How::LockedPwrite:
                    ok = LockBytes(fd, at, kLength, F_WRLCK);
                    ok = ok && io.pwrite(fd, record.constData(), kLength, at) == kLength;
                    ok = LockBytes(fd, at, kLength, F_UNLCK) && ok;
                    break;
                default:
                    ok = LockBytes(fd, at, kLength, F_WRLCK);
                    if (S::WithinOnePage(at, kLength))
                        ok = ok && io.pwrite(fd, record.constData(), kLength, at) == kLength;
                    else
                        ok = ok && JournaledWrite(fd, header, journalAt, at, record, journal);
                    ok = LockBytes(fd, at, kLength, F_UNLCK) && ok;
                    break;
            }
        }
        meter.end();
        if (!ok) {
            state.SkipWithError("a record write failed");
            break;
        }
    }
    ::munmap(header, S::kPageBytes);
    ::close(fd);
    meter.report(state);
}

}  // namespace RecordWriteBenchDetail

void RegisterRecordWriteBenchmarks(Environment& env) {
    namespace D = RecordWriteBenchDetail;
    const struct {
        const char* name;
        D::How how;
    } cases[] = {{"Store/PutRecord/10000_writes_896B", D::How::PutRecord},
                 {"Store/PutRecord-under-RecordLock/10000_writes_896B", D::How::UnderRecordLock},
                 {"Plain/pwrite/10000_writes_896B", D::How::PlainPwrite},
                 {"Plain/pwrite-under-lock/10000_writes_896B", D::How::LockedPwrite},
                 {"Plain/pwrite-under-lock-journal-in-place/10000_writes_896B", D::How::JournalInPlace}};
    for (const auto& c : cases)
        Register(env, c.name, [&env, how = c.how](benchmark::State& s) {
            if (how == D::How::PutRecord || how == D::How::UnderRecordLock)
                D::StoreWrites(s, env, how);
            else
                D::PlainWrites(s, env, how);
        });
}

}  // namespace StorageBench
