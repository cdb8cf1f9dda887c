/*
 * Serves reads of a channel's file from a memory mapping kept in the ChannelTable; when it returns
 * nothing or false, the caller reads the file itself. MapForReading checks the held lock, learns
 * the size once per lock serial, lets Remap renew the mapping and hands out a MappedFile, whose
 * reads run through FileIo::readMapped. CopyReplacedBytes uses the same mapping under a write
 * lock. KeepFoundRecord copies one record under the read lock, and TakeFoundRecord hands it out
 * after the unlock, at most once.
 */
#include "base/storage/MappedReads.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/core/Clock.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"
#include "base/storage/PendingMoveReads.h"

namespace zk::storage {

namespace MappedReadsDetail {

constexpr qint64 kMinSlack = qint64(1) << 20;

// Milliseconds since `tick`, on the injected clock's tick count (which wraps).
qint64 MsSince(qint32 tick) {
    // Unsigned 32-bit subtraction survives the wrap: kept at 0x7FFFFFFE and asked at 0x80000003,
    // it gives 5 and not a huge negative number.
    return static_cast<qint64>(static_cast<quint32>(Clock::current().tickCount()) -
                               static_cast<quint32>(tick));
}

qint64 PageRounded(qint64 bytes) {
    static const qint64 page = std::max<long>(4096, ::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// Maps the file anew to cover `size` bytes with room to grow; false when the
// layer makes no mapping (remembered until another layer is in place).
bool Remap(ReadMapping& m, int fd, qint64 size) {
    FileIo& io = FileIo::current();
    // The slack saves a new mapping at every growth: a file of 2 MiB maps 3 MiB, one of 80 MiB
    // maps 90 MiB.
    const qint64 length = PageRounded(size + std::max(kMinSlack, size / 8));
    const char* base = io.mapForReading(fd, static_cast<size_t>(length));
    if (base == nullptr) {
        // The old mapping is too short or another layer's, so it goes too. The remembered refusal
        // keeps later calls from asking this layer again.
        m.unmap();
        m.refusedBy = &io;
        return false;
    }
    m.unmap();
    m.base = base;
    m.length = static_cast<size_t>(length);
    m.madeBy = &io;
    m.refusedBy = nullptr;
    return true;
}

}  // namespace MappedReadsDetail

IoStatus MappedFile::read(qint64 offset, char* dest, qint64 length, qint64& got) const {
    // With size 1000, offset 900 and length 256, got is 100 and the other 156 bytes become 0
    // below. An offset past the end gives a negative difference, clamped to 0, so the mapping is
    // not touched.
    got = std::clamp<qint64>(size_ - offset, 0, length);
    if (got > 0) {
        struct Copy {
            char* dest;
            const char* source;
            size_t count;
        } copy{dest, base_ + offset, static_cast<size_t>(got)};
        const auto reads = [](void* c) {
            const auto* k = static_cast<Copy*>(c);
            std::memcpy(k->dest, k->source, k->count);
        };
        if (const int err = FileIo::current().readMapped(fd_, copy.source, copy.count, reads, &copy);
            err != 0) {
            got = 0;
            return IoStatus::failure(err);
        }
    }
    if (got < length) std::memset(dest + got, 0, static_cast<size_t>(length - got));
    return {};
}

IoStatus MappedFile::run(void (*reads)(void*), void* context) const {
    if (size_ <= 0) {
        reads(context);
        return {};
    }
    if (const int err = FileIo::current().readMapped(fd_, base_, static_cast<size_t>(size_), reads, context);
        err != 0)
        return IoStatus::failure(err);
    return {};
}

std::optional<MappedFile> MapForReading(qint16 channel) {
    namespace D = MappedReadsDetail;
    ChannelTable& table = ChannelTable::current();
    const auto& held = table.heldLock();
    if (!held || held->channel != channel || held->write || !table.mappedReads(channel)) return std::nullopt;
    ReadMapping* m = table.mapping(channel);
    if (m == nullptr) return std::nullopt;
    const FileIo* io = &FileIo::current();
    if (m->refusedBy == io || IsNetworkFile(channel)) return std::nullopt;
    const int fd = table.fd(channel);
    // The file may have changed between two locks, so a size learnt under an earlier serial does
    // not count; further reads under this lock reuse it.
    if (m->sizeSerial != held->serial || m->size < 0) {
        // The end by lseek, the cheapest way to the size: the store reads and
        // writes by position (pread, pwrite), never at the descriptor's offset.
        const off_t end = ::lseek(fd, 0, SEEK_END);
        if (end < 0) return std::nullopt;
        m->size = end;
        m->sizeSerial = held->serial;
    }
    const bool covers = m->base != nullptr && m->madeBy == io && qint64(m->length) >= m->size;
    if (!covers && !D::Remap(*m, fd, std::max(m->size, qint64(1)))) return std::nullopt;
    // The mapping can reach past the end of the file, so the size, not the mapped length, bounds
    // the reads.
    const MappedFile file(fd, m->base, m->size);
    // While a move a killed copy left is pending, every read goes through
    // GetBytes, which lays the journal over it (PendingMoveReads.h).
    std::optional<PendingMove> move;
    if (!PendingMoveUnderLock(channel, &file, move) || move) return std::nullopt;
    return file;
}

bool CopyReplacedBytes(qint16 channel, qint64 offset, char* into, qint64 length) {
    namespace D = MappedReadsDetail;
    ChannelTable& table = ChannelTable::current();
    const auto& held = table.heldLock();
    const qint64 end = offset + length;
    // The bytes must lie wholly inside the lock: with a lock over 512 to 768, 256 bytes at 512
    // pass and 100 bytes at 700 do not. The last condition refuses the structure lock, which
    // starts at 0 and reaches kDataRangeEnd.
    if (!held || held->channel != channel || !held->write || offset < held->start ||
        end > held->start + held->length || (held->start == 0 && held->length >= kDataRangeEnd))
        return false;
    ReadMapping* m = table.mapping(channel);
    if (m == nullptr || length <= 0) return false;
    const FileIo* io = &FileIo::current();
    if (m->refusedBy == io || !table.mappedReads(channel) || IsNetworkFile(channel)) return false;
    const int fd = table.fd(channel);
    if (m->base == nullptr || m->madeBy != io || qint64(m->length) < end) {
        // Only the mapping's extent follows from the size: what it learnt
        // under a read lock stays as it was.
        const off_t size = ::lseek(fd, 0, SEEK_END);
        if (size < end || !D::Remap(*m, fd, size)) return false;
    }
    qint64 got = 0;
    return MappedFile(fd, m->base, end).read(offset, into, length, got) && got == length;
}

void KeepFoundRecord(qint16 channel, qint32 recNo) {
    ChannelTable& table = ChannelTable::current();
    ReadMapping* m = table.mapping(channel);
    const qint16 length = table.recordLength(channel);
    if (m == nullptr || recNo < 1 || length < 1) return;
    // 0 means no copy. It is set before the steps that can fail, so that a failure cannot leave
    // the older record to be served.
    m->found.recNo = 0;
    const qint64 offset = RecordOffset(recNo, length);
    const auto file = MapForReading(channel);
    if (!file) return;
    m->found.bytes.resize(length);
    if (!file->read(offset, m->found.bytes.data(), length, m->found.got)) return;
    m->found.recNo = recNo;
    m->found.serial = table.heldLock()->serial;
    m->found.atTick = Clock::current().tickCount();
}

bool TakeFoundRecord(qint16 channel, qint32 recNo, QByteArray& buffer, qint64* bytesRead) {
    ChannelTable& table = ChannelTable::current();
    ReadMapping* m = table.mapping(channel);
    if (m == nullptr || m->found.recNo == 0) return false;
    ReadMapping::Found& f = m->found;
    // A lock taken since the copy changes the serial and makes it stale. Kept at tick 1000, it
    // still serves at 1009 but not at 1010. A buffer longer than the record is refused, a shorter
    // one gets the record's front.
    const bool fresh = f.recNo == recNo && f.serial == table.lockSerial() && !table.heldLock() &&
                       MappedReadsDetail::MsSince(f.atTick) < kFoundFreshMs &&
                       buffer.size() <= f.bytes.size();
    // Cleared before the result is looked at, so a stale copy is dropped as well.
    f.recNo = 0;
    if (!fresh) return false;
    if (buffer.isEmpty()) buffer.resize(f.bytes.size());
    std::memcpy(buffer.data(), f.bytes.constData(), static_cast<size_t>(buffer.size()));
    if (bytesRead != nullptr) *bytesRead = std::min<qint64>(f.got, buffer.size());
    return true;
}

}  // namespace zk::storage
