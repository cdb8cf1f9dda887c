// One record write in a child process that ends itself right after the n-th
// change of the file (each piece of a write up to a 4096-byte page boundary,
// each store into the header page's mapping, each cut counts on its own),
// and the record as a fresh channel then reads it: the steps of the kill
// tests that stop a writer at every moment a kill could hit.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

#include "base/platform/Interaction.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/DataLocks.h"
#include "base/storage/FileIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/PageByPageIo.h"
#include "base/storage/tests/StoreTestSupport.h"

namespace StoreTest {

// The exit codes of the writing child.
constexpr int kStopped = 3;  // stopped after its n-th change
constexpr int kDone = 0;     // the write came back done before that
constexpr int kRefused = 4;  // the write failed

// Counts every change of a file and ends the process right after the n-th.
class StoppingIo : public PageByPageIo {
public:
    explicit StoppingIo(int stopAfter) : stopAfter_(stopAfter) {}
    int ftruncate(int fd, off_t length) override {
        const int result = FileIo::ftruncate(fd, length);
        changed();
        return result;
    }

private:
    void changed() override {
        if (++changes_ == stopAfter_) ::_exit(kStopped);
    }

    int stopAfter_;
    int changes_ = 0;
};

// Writes `record` as record `recordNo` of `file`, under a record lock or the
// write's own lock, and stops after `stopAfter` changes of the file.
inline int WriteStoppingAfter(const QString& file, qint32 recordNo, const QByteArray& record,
                              bool underRecordLock, int stopAfter) {
    return InChild([&] {
        zk::NoUserInteraction nobody;
        const zk::InteractionSlot::Borrow useNobody(nobody);
        Opened o = Open(file, 100);
        if (o.channel <= 0) return kRefused;
        StoppingIo io(stopAfter);
        bool ok = false;
        {
            const zk::ProcessWide<zk::storage::FileIo>::Borrow useIo(io);
            if (underRecordLock) {
                const zk::storage::RecordLock lock(o.channel, recordNo);
                ok = lock.ok() && zk::storage::PutRecord(o.channel, recordNo, record);
            } else {
                ok = bool(zk::storage::PutRecord(o.channel, recordNo, record));
            }
        }
        Close(o);
        return ok ? kDone : kRefused;
    });
}

// Record `recordNo` of `length` bytes as a channel opened in `mode` reads it.
inline QByteArray ReadThrough(const QString& file, qint16 mode, qint32 recordNo, qint16 length) {
    Opened o = Open(file, mode);
    if (o.channel <= 0) return "not opened";
    QByteArray record(length, '\0');
    if (!zk::storage::GetRecord(o.channel, recordNo, record)) record = "not read";
    Close(o);
    return record;
}

}  // namespace StoreTest
