/*
 * Gives access to a channel's header through a writable mapping of the file's first page. The
 * mapping belongs to the channel's ReadMapping; a HeaderPage only borrows its address and the
 * descriptor, so it must not be kept beyond the channel's closing. Both accessors refuse a range
 * outside the header before touching memory.
 */
#include "base/storage/HeaderPage.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "base/storage/BusGuard.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DbKopfsatz.h"
#include "base/storage/FileIo.h"

namespace zk::storage {

namespace HeaderPageDetail {

size_t PageLength() {
    // The lower bound also covers sysconf returning -1.
    static const size_t page = static_cast<size_t>(std::max<long>(4096, ::sysconf(_SC_PAGESIZE)));
    return page;
}

bool WithinHeader(qint64 offset, qint64 length) {
    return offset >= 0 && length >= 0 && offset + length <= Kopfsatz::kSize;
}

}  // namespace HeaderPageDetail

std::optional<HeaderPage> HeaderPage::Of(qint16 channel) {
    namespace D = HeaderPageDetail;
    ChannelTable& table = ChannelTable::current();
    if (!table.isOpen(channel) || !table.writable(channel)) return std::nullopt;
    ReadMapping* m = table.mapping(channel);
    if (m == nullptr) return std::nullopt;
    FileIo& io = FileIo::current();
    const int fd = table.fd(channel);
    // Reused only by the I/O layer that made it, so a layer installed later gets its own
    // mapForWriting call.
    if (m->head != nullptr && m->headMadeBy == &io) return HeaderPage(fd, m->head);
    // A refusal is remembered for the layer that gave it, which spares a failing mmap on each
    // further write.
    if (m->headRefusedBy == &io || IsNetworkFile(channel)) return std::nullopt;
    char* base = io.mapForWriting(fd, D::PageLength());
    // A mapping still present here was made by another layer; it goes even when the new one
    // failed.
    m->unmapHead();
    if (base == nullptr) {
        m->headRefusedBy = &io;
        return std::nullopt;
    }
    m->head = base;
    m->headLength = D::PageLength();
    m->headMadeBy = &io;
    m->headRefusedBy = nullptr;
    return HeaderPage(fd, base);
}

IoStatus HeaderPage::read(qint64 offset, char* into, qint64 length) const {
    if (!HeaderPageDetail::WithinHeader(offset, length)) return IoStatus::failure(EINVAL);
    // Carries the copy's arguments through the guard's single context pointer.
    struct Copy {
        char* dest;
        const char* source;
        size_t count;
    } copy{into, base_ + offset, static_cast<size_t>(length)};
    const auto reads = [](void* c) {
        const auto* k = static_cast<Copy*>(c);
        std::memcpy(k->dest, k->source, k->count);
    };
    // Past the file I/O layer, as the look at the marker by pread (PendingMoveReads.h).
    if (const int err = GuardedRun(copy.source, copy.count, reads, &copy); err != 0)
        return IoStatus::failure(err);
    return {};
}

IoStatus HeaderPage::write(qint64 offset, QByteArrayView bytes) const {
    if (!HeaderPageDetail::WithinHeader(offset, bytes.size())) return IoStatus::failure(EINVAL);
    if (const int err = FileIo::current().writeMapped(fd_, base_ + offset, bytes.data(),
                                                      static_cast<size_t>(bytes.size()));
        err != 0)
        return IoStatus::failure(err);
    return {};
}

}  // namespace zk::storage
