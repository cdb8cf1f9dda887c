// Writing a file so that it is replaced only by its whole new content.
//
// The content goes to a temporary file beside the target (QSaveFile) opened
// unbuffered, in pieces whose every write is checked for its full count, so a
// write that a full disk or the file size limit cuts short fails at once; a
// buffered QSaveFile lets such a cut pass its commit and renames the short
// file over the old one. After the first failed write nothing more is
// written, commit() discards the temporary file and the old file stays as it
// was. A writer destroyed without commit() discards it too.
#pragma once

#include <optional>

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace zk {

class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Creates the temporary file; false (errorString()) when it cannot.
    [[nodiscard]] bool open();
    // Adds bytes to the file; false once any write has failed. Small pieces
    // are gathered and written together.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Writes what is held and replaces the target with the new file; false
    // (errorString(), target untouched) when any write failed or the
    // replacement did.
    [[nodiscard]] bool commit();
    // Discards the new file at once; the target stays as it was.
    void cancel();

    bool failed() const { return failed_; }
    // Why the last step failed.
    QString errorString() const;

private:
    bool writeOut(const char* data, qint64 size);
    bool flushHeld();
    void discard();

    QSaveFile file_;
    QByteArray held_;
    bool failed_ = false;
    bool done_ = false;
    QString why_;
};

// Replaces `path` with `bytes` as one whole file: nothing on success, else
// why it failed (the old file is then untouched).
[[nodiscard]] std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace zk
