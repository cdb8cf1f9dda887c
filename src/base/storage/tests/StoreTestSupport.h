// Helpers of the store's tests: header bytes, opening and closing by mode,
// a counting error handler, and running a step in a second process.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"
#include "base/platform/StorageErrorHandler.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/RecordFileStore.h"

namespace StoreTest {

// The 64 header bytes the store writes.
inline QByteArray HeaderBytes(qint32 last, qint32 first, qint16 format, qint16 length, qint16 day,
                              const QByteArray& user, const QByteArray& firm) {
    QByteArray h = zk::MKL(last) + zk::MKL(first) + zk::MKI(format) + zk::MKI(length) + zk::MKI(day);
    h += user.leftJustified(6, ' ', true);
    h += firm.leftJustified(40, ' ', true);
    h += QByteArray(4, '\0');
    return h;
}

// A file of `records` records of `length` bytes whose header says `last`,
// `first` and `length` (record n filled with the letter 'A' + n - 2 from record 2 on).
inline QByteArray FileBytes(qint32 records, qint16 length, qint32 last, qint32 first) {
    QByteArray bytes(static_cast<qsizetype>(records) * length, '\0');
    bytes.replace(0, 64, HeaderBytes(last, first, 710, length, 0, "", ""));
    for (qint32 n = 2; n <= records; ++n)
        bytes.replace((n - 1) * length, length, QByteArray(length, static_cast<char>('A' + (n - 2) % 26)));
    return bytes;
}

// Answers every failure with one answer and counts the failures.
class CountingHandler : public zk::StorageErrorHandler {
public:
    explicit CountingHandler(int answer = zk::ErrAnswer::Cancel) : answer_(answer) {}
    int handle(const zk::StorageError& error) override {
        ++count;
        last = error;
        return answer_;
    }
    int count = 0;
    zk::StorageError last;

private:
    int answer_;
};

struct Opened {
    qint16 channel = 0;
    qint32 last = 0;
    bool wasOpen = false;
};

inline Opened Open(const QString& path, qint16 mode) {
    Opened o;
    QString p = path;
    BIBModul01::DB_Open(p, mode, o.channel, o.last, o.wasOpen);
    return o;
}

inline void Close(Opened& o) { BIBModul01::DB_Close(o.channel, o.wasOpen); }

// Runs `step` in a child process with its own channel table and a handler
// that cancels every failure; returns the child's exit status (`step`'s
// result), or -1 when the child did not end normally.
inline int InChild(const std::function<int()>& step) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 99;
        {
            zk::storage::ChannelTable table;
            const zk::ProcessWide<zk::storage::ChannelTable>::Borrow useTable(table);
            CountingHandler handler;
            const zk::StorageErrorHandlerSlot::Borrow useHandler(handler);
            code = step();
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace StoreTest
