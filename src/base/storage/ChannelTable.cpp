/*
 * Keeps the process's open files in numbered slots, where a negative descriptor marks a free one.
 * Opening picks a slot, opens the file, takes marker locks that other openers run into, and only
 * then fills the slot, so a failed open leaves the table unchanged. The accessors find the slot by
 * channel number and answer neutrally for a number out of range. A user count decides when release
 * closes the file, while close ends it at once for all its users.
 */
#include "base/storage/ChannelTable.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>

#include "base/diag/Trace.h"
#include "base/storage/OfdLock.h"

namespace zk::storage {

namespace ChannelTableDetail {

// Sets an open-file-description lock on one marker byte without waiting.
bool LockMarker(int fd, qint64 offset, short type) { return TryOfdLock(fd, offset, 1, type) == 0; }

bool IsWriteMode(qint16 mode) { return mode != 102 && mode != 202; }
// 103 and 203 are absent, so an exclusive open fails rather than ending up read-only.
bool MayFallBackToReading(qint16 mode) { return mode == 100 || mode == 101 || mode == 200 || mode == 201; }
bool IsExclusiveWriter(qint16 mode) { return mode == 103 || mode == 203; }

}  // namespace ChannelTableDetail

ChannelTable::~ChannelTable() { closeAll(); }

// The channel number is the index itself, so element 0 stays unused; the range check must precede
// the cast, which would turn -1 into a huge index.
ChannelTable::Slot* ChannelTable::slot(qint16 channel) {
    if (channel < 1 || channel > kChannelCount) return nullptr;
    return &slots_[static_cast<size_t>(channel)];
}

const ChannelTable::Slot* ChannelTable::slot(qint16 channel) const {
    if (channel < 1 || channel > kChannelCount) return nullptr;
    return &slots_[static_cast<size_t>(channel)];
}

IoStatus ChannelTable::open(const ChannelOpen& request, qint16& channel) {
    namespace D = ChannelTableDetail;
    channel = 0;
    qint16 free = 0;
    // The lowest free number wins, so a number kept after its close may later name a different
    // file.
    for (qint16 n = 1; n <= kChannelCount && free == 0; ++n)
        if (slots_[static_cast<size_t>(n)].fd < 0) free = n;
    if (free == 0) return IoStatus::failure(EMFILE);

    const QByteArray name = QFile::encodeName(request.path);
    bool writable = D::IsWriteMode(request.mode);
    const int createFlag = request.create ? O_CREAT : 0;
    int fd = ::open(name.constData(), O_CLOEXEC | (writable ? O_RDWR : O_RDONLY) | createFlag, 0666);
    if (fd < 0 && writable && D::MayFallBackToReading(request.mode) &&
        (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // Cleared before the markers are taken, so that a channel that fell back takes no writer
        // marker and PutBytes refuses it.
        writable = false;
        fd = ::open(name.constData(), O_CLOEXEC | O_RDONLY);
    }
    // A file that cannot be created for want of its folder: "path not found".
    if (fd < 0) return IoStatus::failure(request.create && errno == ENOENT ? ENOTDIR : errno);

    bool locked = D::LockMarker(fd, kInUseMarker, F_RDLCK);
    // Ordinary writers share this marker through read locks, while mode 103 or 203 needs it alone:
    // with a mode 100 channel open for writing, a 103 open fails with EAGAIN. A 102 reader never
    // touches it.
    if (locked && writable)
        locked = D::LockMarker(fd, kWriterMarker, D::IsExclusiveWriter(request.mode) ? F_WRLCK : F_RDLCK);
    if (!locked) {
        // Saved first because close may overwrite errno; a lock conflict can be reported as either
        // code, so both become EAGAIN.
        const int err = (errno == EACCES || errno == EAGAIN) ? EAGAIN : errno;
        ::close(fd);
        return IoStatus::failure(err);
    }

    Slot& s = slots_[static_cast<size_t>(free)];
    s.path = request.path;
    s.fd = fd;
    s.writable = writable;
    // Mode 103 gives true, 203 false.
    s.byRecord = request.mode < 199;
    s.mappedReads = request.mappedReads;
    s.recordLength = request.recordLength;
    s.users = 1;
    s.network.reset();
    s.entry = request.listed ? KanalEintrag{request.mode, request.path, request.recordLength,
                                            request.firstRecord, request.formatNumber}
                             : KanalEintrag{};
    channel = free;
    return {};
}

void ChannelTable::close(qint16 channel) {
    Slot* s = slot(channel);
    if (s == nullptr || s->fd < 0) return;
    if (held_ && held_->channel == channel) held_.reset();  // the lock ends with the descriptor
    if (::close(s->fd) != 0)
        BIBModul01::Trace2(QStringLiteral("BIBModul01"), QStringLiteral("close({1}) failed: {2}"), s->path,
                           errno, 2);
    *s = Slot{};
}

void ChannelTable::closeAll() {
    for (qint16 n = 1; n <= kChannelCount; ++n) close(n);
    held_.reset();
}

void ChannelTable::share(qint16 channel) {
    if (Slot* s = slot(channel); s != nullptr && s->fd >= 0) ++s->users;
}

// True only when this call closed the file: after open and one share the count is 2, so the first
// release returns false and the second closes.
bool ChannelTable::release(qint16 channel) {
    Slot* s = slot(channel);
    if (s == nullptr || s->fd < 0) return false;
    if (--s->users > 0) return false;
    close(channel);
    return true;
}

int ChannelTable::users(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 ? s->users : 0;
}

bool ChannelTable::isOpen(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0;
}

KanalEintrag ChannelTable::entry(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr ? s->entry : KanalEintrag{};
}

// The record length is held twice and must change in step, since GetRecord and PutRecord compute
// offsets from the slot's copy. Whether the channel is writable stays as open decided, even if the
// new entry's mode differs.
void ChannelTable::setEntry(qint16 channel, const KanalEintrag& entry) {
    if (Slot* s = slot(channel); s != nullptr && s->fd >= 0) {
        s->entry = entry;
        s->recordLength = entry.recordLength;
    }
}

int ChannelTable::fd(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr ? s->fd : -1;
}

QString ChannelTable::path(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr ? s->path : QString();
}

bool ChannelTable::writable(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 && s->writable;
}

bool ChannelTable::byRecord(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 && s->byRecord;
}

bool ChannelTable::mappedReads(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 && s->mappedReads;
}

qint16 ChannelTable::recordLength(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 ? s->recordLength : 0;
}

std::optional<bool> ChannelTable::networkFile(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 ? s->network : std::nullopt;
}

void ChannelTable::setNetworkFile(qint16 channel, bool network) {
    if (Slot* s = slot(channel); s != nullptr && s->fd >= 0) s->network = network;
}

// The pointer leads into the slot itself, so it must not be kept across close, after which the
// slot may serve another file.
ReadMapping* ChannelTable::mapping(qint16 channel) {
    Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 ? &s->mapping : nullptr;
}

qint64 ChannelTable::lineSeenEmpty(qint16 channel) const {
    const Slot* s = slot(channel);
    return s != nullptr && s->fd >= 0 ? s->lineSeenEmpty : 0;
}

void ChannelTable::setLineSeenEmpty(qint16 channel, qint64 atNs) {
    if (Slot* s = slot(channel); s != nullptr && s->fd >= 0) s->lineSeenEmpty = atNs;
}

// The list is a copy in ascending order, so a caller may close channels while walking it.
QList<qint16> ChannelTable::openChannels() const {
    QList<qint16> out;
    for (qint16 n = 1; n <= kChannelCount; ++n)
        if (slots_[static_cast<size_t>(n)].fd >= 0) out << n;
    return out;
}

}  // namespace zk::storage
