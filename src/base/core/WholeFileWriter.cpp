// Writing a file so that it is replaced only by its whole new content.
#include "base/core/WholeFileWriter.h"

#include <cerrno>
#include <cstring>

namespace zk {

namespace {
// Pieces up to this size are gathered before they are written.
constexpr qint64 kPiece = qint64(1) << 16;
}  // namespace

WholeFileWriter::WholeFileWriter(const QString& path) : file_(path) { file_.setDirectWriteFallback(false); }

WholeFileWriter::~WholeFileWriter() { cancel(); }

void WholeFileWriter::discard() {
    // A cancelled save file removes its temporary file on commit().
    file_.cancelWriting();
    (void)file_.commit();
}

bool WholeFileWriter::open() {
    if (file_.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return true;
    failed_ = true;
    why_ = file_.errorString();
    return false;
}

bool WholeFileWriter::writeOut(const char* data, qint64 size) {
    if (failed_) return false;
    if (size <= 0) return true;
    errno = 0;
    const qint64 written = file_.write(data, size);
    if (written == size) return true;
    failed_ = true;
    // A cut-short write leaves the device without an error of its own; the
    // system's reason is in errno.
    const int err = errno;
    why_ = file_.error() != QFileDevice::NoError || err == 0 ? file_.errorString()
                                                             : QString::fromLocal8Bit(std::strerror(err));
    return false;
}

bool WholeFileWriter::flushHeld() {
    const bool ok = writeOut(held_.constData(), held_.size());
    held_.resize(0);
    return ok;
}

bool WholeFileWriter::write(const char* data, qint64 size) {
    if (failed_ || !file_.isOpen()) {
        failed_ = true;
        return false;
    }
    if (held_.size() + size <= kPiece) {
        held_.append(data, static_cast<qsizetype>(size));
        return true;
    }
    if (!flushHeld()) return false;
    if (size >= kPiece) return writeOut(data, size);
    held_.append(data, static_cast<qsizetype>(size));
    return true;
}

bool WholeFileWriter::commit() {
    if (!file_.isOpen() || done_) return false;
    done_ = true;
    if (!flushHeld()) {
        discard();
        return false;
    }
    if (file_.commit()) return true;
    failed_ = true;
    why_ = file_.errorString();
    return false;
}

void WholeFileWriter::cancel() {
    if (file_.isOpen() && !done_) discard();
    done_ = true;
}

QString WholeFileWriter::errorString() const { return why_.isEmpty() ? file_.errorString() : why_; }

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
    WholeFileWriter file(path);
    if (!file.open() || !file.write(bytes) || !file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace zk
