// Writing records by number: 10,000 writes of address records (896 bytes,
// every fourth or so straddles a 4096-byte page and goes through the journal)
// by PutRecord under the write's own lock and under a record lock, against
// pwrite of the same bytes at the same places under the lock every write of a
// shared record file must take (a write lock on the record's bytes and its
// release: two fcntl around each pwrite, the fewest the lock protocol of
// DataLocks.h allows and what the product's plainest write makes), and for
// comparison against plain pwrite without any lock.
#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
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

enum class How { PutRecord, UnderRecordLock, PlainPwrite, LockedPwrite };

// The write lock on `length` bytes from `offset` (F_WRLCK) or its release
// (F_UNLCK), as an open file description lock like the store's data locks.
bool LockBytes(int fd, off_t offset, off_t length, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = offset;
    fl.l_len = length;
    return ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

void Writes(benchmark::State& state, Environment& env, How how) {
    namespace S = zk::storage;
    QString path = env.path(QStringLiteral("writes%1.ADR").arg(static_cast<int>(how)));
    if (!Build(path)) return state.SkipWithError("the address file could not be made");
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
    int fd = -1;
    if (how == How::PlainPwrite || how == How::LockedPwrite) {
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return state.SkipWithError("the file did not open");
    } else if (!BIBModul01::DB_Open(path, 100, channel, last, wasOpen) || channel <= 0) {
        return state.SkipWithError("the file did not open");
    }
    QList<QByteArray> rounds;
    for (int round = 0; round < 26; ++round) rounds << RecordOf(0, round);
    S::FileIo& io = S::FileIo::current();
    OpMeter meter(env);
    int round = 0;
    for (auto _ : state) {
        meter.begin();
        bool ok = true;
        for (qint32 r = kFirst; ok && r <= kLast; ++r) {
            const QByteArray& record = rounds.at((r + ++round) % 26);
            switch (how) {
                case How::PutRecord: ok = S::PutRecord(channel, r, record).ok(); break;
                case How::UnderRecordLock: {
                    const S::RecordLock lock(channel, r);
                    ok = lock.ok() && S::PutRecord(channel, r, record).ok();
                    break;
                }
                case How::PlainPwrite:
                    ok = io.pwrite(fd, record.constData(), kLength, S::RecordOffset(r, kLength)) == kLength;
                    break;
                case How::LockedPwrite: {
                    const off_t at = S::RecordOffset(r, kLength);
                    ok = LockBytes(fd, at, kLength, F_WRLCK);
                    ok = ok && io.pwrite(fd, record.constData(), kLength, at) == kLength;
                    ok = LockBytes(fd, at, kLength, F_UNLCK) && ok;
                    break;
                }
            }
        }
        meter.end();
        if (!ok) {
            state.SkipWithError("a record write failed");
            break;
        }
    }
    if (fd >= 0) ::close(fd);
    if (channel > 0) BIBModul01::DB_Close(channel, wasOpen);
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
                 {"Plain/pwrite-under-lock/10000_writes_896B", D::How::LockedPwrite}};
    for (const auto& c : cases)
        Register(env, c.name, [&env, how = c.how](benchmark::State& s) { D::Writes(s, env, how); });
}

}  // namespace StorageBench
