#include "base/files/FileCopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

// Copies everything from `in` to `out`.
CopyOutcome CopyContent(int in, int out) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {errno, false};
        }
        if (n == 0) return {};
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

// Creates a new temporary file beside `ziel`; returns its descriptor (or -1
// with errno set) and its path in `tempPfad`.
int CreateTempBeside(const QString& ziel, mode_t mode, QByteArray& tempPfad) {
    const QFileInfo info(ziel);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = QStringLiteral(".%1.%2.tmp")
                                 .arg(info.fileName())
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        tempPfad = QFile::encodeName(info.dir().filePath(name));
        const int fd = ::open(tempPfad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace FileCopyDetail

std::optional<FileFailure> CopyFileReplacing(const QString& quelle, const QString& ziel) {
    using FileCopyDetail::Descriptor;
    const QByteArray quellPfad = QFile::encodeName(quelle);
    const QByteArray zielPfad = QFile::encodeName(ziel);

    Descriptor in(::open(quellPfad.constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) return FileFailureOf(errno, quelle, FileSide::Source);
    struct stat quellStat {};
    if (::fstat(in.get(), &quellStat) != 0) return FileFailureOf(errno, quelle, FileSide::Source);
    if (S_ISDIR(quellStat.st_mode)) return FileFailureOf(EISDIR, quelle, FileSide::Source);

    QByteArray tempPfad;
    Descriptor out(FileCopyDetail::CreateTempBeside(ziel, quellStat.st_mode & 0777, tempPfad));
    if (out.get() < 0) return FileFailureOf(errno, ziel, FileSide::Target);

    auto fail = [&](int err, const QString& path, FileSide side) {
        if (out.get() >= 0) out.close();
        ::unlink(tempPfad.constData());
        return FileFailureOf(err, path, side);
    };

    // An existing target keeps its permissions.
    struct stat zielStat {};
    if (::stat(zielPfad.constData(), &zielStat) == 0 && S_ISREG(zielStat.st_mode))
        ::fchmod(out.get(), zielStat.st_mode & 07777);

    const FileCopyDetail::CopyOutcome copied = FileCopyDetail::CopyContent(in.get(), out.get());
    if (copied.err != 0)
        return copied.writing ? fail(copied.err, ziel, FileSide::Target)
                              : fail(copied.err, quelle, FileSide::Source);
    const struct timespec times[2] = {quellStat.st_atim, quellStat.st_mtim};
    ::futimens(out.get(), times);
    // Network file systems report write errors at the flush or the close.
    if (::fdatasync(out.get()) != 0) return fail(errno, ziel, FileSide::Target);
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
