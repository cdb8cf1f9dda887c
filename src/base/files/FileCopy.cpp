#include "base/files/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "base/platform/StorageErrorHandler.h"

namespace zk {

namespace FileCopyDetail {

// Closes the descriptor when the scope ends unless it was closed before.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and returns 0 or the errno of close.
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

struct CopyOutcome {
    int err = 0;           // errno of the failed call, 0 when all was copied
    bool writing = false;  // the write failed (else the read)
};

// Copies everything of `in` from offset 0 on to `out`.
CopyOutcome CopyContent(int in, int out) {
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(in, buffer, sizeof buffer, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {errno, false};
        }
        if (n == 0) return {};
        at += n;
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return {errno, true};
            }
            done += w;
        }
    }
}

// The byte of a temporary file whose read lock says that a copy is writing
// it: the in-use marker byte of the record files (2^62), far beyond any data.
constexpr off_t kMarkerByte = off_t(1) << 62;
// A temporary file that is still empty is left this long to its copy.
constexpr qint64 kFreshSeconds = 10;

// Takes (or tries, without waiting) the lock on the marker byte of `fd`.
bool LockMarker(int fd, short type, bool wait) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kMarkerByte;
    lock.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// The name of a temporary file of a copy to the file named `zielName`.
QString TempName(const QString& zielName, quint32 zufall) {
    return QStringLiteral(".%1.%2.tmp").arg(zielName).arg(zufall, 8, 16, QLatin1Char('0'));
}

bool IsTempNameOf(const QString& name, const QString& zielName) {
    const QString prefix = QLatin1Char('.') + zielName + QLatin1Char('.');
    if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".tmp")) ||
        name.size() != prefix.size() + 8 + 4)
        return false;
    for (const QChar c : name.mid(prefix.size(), 8))
        if (!(c.isDigit() || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) return false;
    return true;
}

// Creates a new temporary file beside `ziel` and marks it as being written;
// returns its descriptor (or -1 with errno set) and its path in `tempPfad`.
int CreateTempBeside(const QString& ziel, mode_t mode, QByteArray& tempPfad) {
    const QFileInfo info(ziel);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPfad = QFile::encodeName(
            info.dir().filePath(TempName(info.fileName(), QRandomGenerator::global()->generate())));
        const int fd = ::open(tempPfad.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return fd;
        // Waits only for a sweeping copy that looks at it this moment.
        if (LockMarker(fd, F_RDLCK, true)) return fd;
        const int why = errno;
        ::close(fd);
        ::unlink(tempPfad.constData());
        errno = why;
        return -1;
    }
    errno = EEXIST;
    return -1;
}

// Removes the temporary file `pfad` when no copy holds its marker.
bool RemoveWhenAbandoned(const QByteArray& pfad) {
    const int fd = ::open(pfad.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat st {};
    struct stat named {};
    if (LockMarker(fd, F_WRLCK, false) && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        (st.st_size > 0 || ::time(nullptr) - st.st_mtime >= kFreshSeconds) &&
        ::lstat(pfad.constData(), &named) == 0 && named.st_ino == st.st_ino && named.st_dev == st.st_dev)
        removed = ::unlink(pfad.constData()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace FileCopyDetail

int RemoveAbandonedCopies(const QString& ziel) {
    const QFileInfo info(ziel);
    const QDir ordner = info.dir();
    int removed = 0;
    for (const QString& name :
         ordner.entryList({QLatin1Char('.') + info.fileName() + QStringLiteral(".*.tmp")},
                          QDir::Files | QDir::Hidden | QDir::System))
        if (FileCopyDetail::IsTempNameOf(name, info.fileName()) &&
            FileCopyDetail::RemoveWhenAbandoned(QFile::encodeName(ordner.filePath(name))))
            ++removed;
    return removed;
}

std::optional<FileFailure> CopyFileReplacing(const QString& quelle, const QString& ziel) {
    const FileCopyDetail::Descriptor in(::open(QFile::encodeName(quelle).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return FileFailureOf(errno, quelle, FileSide::Source);
    return CopyOpenFileReplacing(in.get(), quelle, ziel);
}

std::optional<FileFailure> CopyOpenFileReplacing(int quelle, const QString& quellName, const QString& ziel) {
    using FileCopyDetail::Descriptor;
    const QByteArray zielPfad = QFile::encodeName(ziel);

    struct stat quellStat {};
    if (::fstat(quelle, &quellStat) != 0) return FileFailureOf(errno, quellName, FileSide::Source);
    if (S_ISDIR(quellStat.st_mode)) return FileFailureOf(EISDIR, quellName, FileSide::Source);

    RemoveAbandonedCopies(ziel);
    QByteArray tempPfad;
    Descriptor out(FileCopyDetail::CreateTempBeside(ziel, quellStat.st_mode & 0777, tempPfad));
    if (out.get() < 0) return FileFailureOf(errno, ziel, FileSide::Target);

    auto fail = [&](int err, const QString& path, FileSide side) {
        ::unlink(tempPfad.constData());
        if (out.get() >= 0) (void)out.close();
        return FileFailureOf(err, path, side);
    };

    // An existing target keeps its permissions.
    struct stat zielStat {};
    if (::stat(zielPfad.constData(), &zielStat) == 0 && S_ISREG(zielStat.st_mode))
        ::fchmod(out.get(), zielStat.st_mode & 07777);

    const FileCopyDetail::CopyOutcome copied = FileCopyDetail::CopyContent(quelle, out.get());
    if (copied.err != 0)
        return copied.writing ? fail(copied.err, ziel, FileSide::Target)
                              : fail(copied.err, quellName, FileSide::Source);
    const struct timespec times[2] = {quellStat.st_atim, quellStat.st_mtim};
    ::futimens(out.get(), times);
    // Network file systems report write errors at the flush or the close.
    if (::fdatasync(out.get()) != 0) return fail(errno, ziel, FileSide::Target);
    // The marker stays held through a second descriptor of the same open
    // file until the rename, so no sweeping copy takes the file meanwhile.
    const Descriptor marker(::fcntl(out.get(), F_DUPFD_CLOEXEC, 0));
    if (marker.get() < 0) return fail(errno, ziel, FileSide::Target);
    if (const int err = out.close()) return fail(err, ziel, FileSide::Target);
    if (::rename(tempPfad.constData(), zielPfad.constData()) != 0) return fail(errno, ziel, FileSide::Target);
    return std::nullopt;
}

}  // namespace zk

namespace BIBModul01 {

bool D_FileCopy(const QString& quelle, const QString& ziel) {
    const QString operation = QStringLiteral("D_FileCopy | ") + quelle;
    zk::CurrentOperation::set(operation);
    for (;;) {
        const std::optional<zk::FileFailure> failure = zk::CopyFileReplacing(quelle, ziel);
        if (!failure) return true;

        zk::StorageError error;
        error.hasErrObj = true;
        error.errNumber = failure->number;
        error.errDescription = failure->description;
        error.errInProc = operation;
        error.errInModul = QStringLiteral("BIBModul01");
        error.buttons = QStringLiteral("1101");
        // Ignore is not offered; a handler that answers it gets no copy either.
        if (zk::StorageErrorHandler::current().handle(error) != zk::ErrAnswer::Retry) return false;
    }
}

}  // namespace BIBModul01
