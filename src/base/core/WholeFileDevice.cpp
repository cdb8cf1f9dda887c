// A whole-file writer as a device.
#include "base/core/WholeFileDevice.h"

namespace zk {

WholeFileDevice::WholeFileDevice(const QString& path) : writer_(path) {}

WholeFileDevice::~WholeFileDevice() {
    // Leaving without commit() discards the content; after commit() the device is already closed.
    if (isOpen()) cancelWriting();
}

bool WholeFileDevice::open(OpenMode mode) {
    // Refuses a second open and any further flag, such as Append or Text.
    if (isOpen() || (mode & ~(WriteOnly | Truncate | Unbuffered)) != 0 || !(mode & WriteOnly)) {
        setErrorString(QStringLiteral("write-only device"));
        return false;
    }
    if (!writer_.open()) {
        setErrorString(writer_.errorString());
        return false;
    }
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool WholeFileDevice::commit() {
    if (!isOpen()) return false;
    // Closing comes first because it resets the error string; the writer's reason, set afterwards,
    // survives for the caller.
    QIODevice::close();
    if (writer_.commit()) return true;
    setErrorString(writer_.errorString());
    return false;
}

void WholeFileDevice::cancelWriting() {
    writer_.cancel();
    if (isOpen()) QIODevice::close();
}

qint64 WholeFileDevice::readData(char*, qint64) { return -1; }

qint64 WholeFileDevice::writeData(const char* data, qint64 size) {
    // The writer takes a piece whole or fails, so no partial count is reported.
    if (writer_.write(data, size)) return size;
    setErrorString(writer_.errorString());
    return -1;
}

}  // namespace zk
