// A whole-file writer as a device, for content that is streamed into a
// QIODevice (QDataStream, QPdfWriter, line by line).
//
// It stands in for a QSaveFile: open(WriteOnly), write, then commit() or
// cancelWriting(). Every write goes to a WholeFileWriter, so a write the disk
// cuts short fails that and every later write, commit() then replaces
// nothing and the old file stays. The device only writes forward; it cannot
// be read or sought.
#pragma once

#include <QIODevice>
#include <QString>

#include "base/core/WholeFileWriter.h"

namespace zk {

class WholeFileDevice : public QIODevice {
public:
    explicit WholeFileDevice(const QString& path);
    ~WholeFileDevice() override;

    // Opens for writing only (any other mode fails).
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Replaces the target with what was written; false (errorString()) when a
    // write or the replacement failed. The device is closed afterwards.
    [[nodiscard]] bool commit();
    // Discards what was written; the target stays as it was.
    void cancelWriting();

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    WholeFileWriter writer_;
};

}  // namespace zk
