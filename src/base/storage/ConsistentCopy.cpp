#include "base/storage/ConsistentCopy.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QFile>

#include "base/diag/Trace.h"
#include "base/files/FileCopy.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"

namespace zk::storage {

namespace ConsistentCopyDetail {

const QString kModul = QStringLiteral("BIBModul01");

// Reads up to `length` bytes at `offset`; the count read, -1 with errno.
ssize_t ReadSome(int fd, char* data, size_t length, off_t offset) {
    for (;;) {
        const ssize_t n = ::pread(fd, data, length, offset);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Whether the file of `fd` holds exactly the bytes of the file `kopie`; an
// error of either read counts as a difference.
bool SameBytes(int fd, const QString& kopie) {
    QFile copy(kopie);
    if (!copy.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 kPiece = 1 << 16;
    QByteArray a(kPiece, Qt::Uninitialized);
    for (off_t at = 0;;) {
        const ssize_t n = ReadSome(fd, a.data(), kPiece, at);
        if (n < 0) return false;
        const QByteArray b = copy.read(n > 0 ? n : 1);
        if (n == 0) return b.isEmpty();
        if (b.size() != n || std::memcmp(a.constData(), b.constData(), size_t(n)) != 0) return false;
        at += n;
    }
}

// The failure of a source that could not be opened or locked: the store has
// asked the user already.
zk::FileFailure Unlocked(const QString& pfad) {
    return zk::FileFailureOf(EACCES, pfad, zk::FileSide::Source);
}

}  // namespace ConsistentCopyDetail

ReadLockedFile::ReadLockedFile(const QString& pfad) {
    QString p = pfad;
    qint32 last = 0;
    if (!BIBModul01::DB_Open(p, 102, channel_, last, wasOpen_) || channel_ < 1) {
        channel_ = 0;
        return;
    }
    lock_.emplace(channel_);
    if (!lock_->ok()) lock_.reset();
}

ReadLockedFile::~ReadLockedFile() {
    lock_.reset();
    if (channel_ > 0) BIBModul01::DB_Close(channel_, wasOpen_);
}

int ReadLockedFile::fd() const { return ChannelTable::current().fd(channel_); }

std::optional<zk::FileFailure> CopyRecordFilesConsistently(const QList<FileToCopy>& files) {
    namespace D = ConsistentCopyDetail;
    const auto copy = [](const FileToCopy& f) -> std::optional<zk::FileFailure> {
        const ReadLockedFile source(f.quelle);
        if (!source.ok()) return D::Unlocked(f.quelle);
        return zk::CopyOpenFileReplacing(source.fd(), f.quelle, f.ziel);
    };
    for (const FileToCopy& f : files)
        if (auto failure = copy(f)) return failure;
    for (qsizetype i = 0; i + 1 < files.size(); ++i) {
        bool same = false;
        {
            const ReadLockedFile source(files[i].quelle);
            if (!source.ok()) return D::Unlocked(files[i].quelle);
            same = D::SameBytes(source.fd(), files[i].ziel);
        }
        if (same) continue;
        BIBModul01::Trace1(D::kModul, QStringLiteral("Kopie: {1} hat sich geändert, neu kopiert"),
                           files[i].quelle, 3);
        if (auto failure = copy(files[i])) return failure;
    }
    return std::nullopt;
}

}  // namespace zk::storage
