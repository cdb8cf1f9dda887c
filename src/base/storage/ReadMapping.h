// What a channel keeps for its mapped reads (MappedReads.h): the mapping of
// its file, the file's size as learnt under the current lock, the record a
// search found, kept for the record read that follows it, and the move a
// killed copy left pending as learnt under the current lock
// (PendingMoveReads.h), and the mapping of the file's first page for the
// record writes' look at the header and their marker (HeaderPage.h).
#pragma once

#include <sys/mman.h>

#include <utility>

#include <QByteArray>
#include <QtGlobal>

namespace zk::storage {

class FileIo;

class ReadMapping {
public:
    ReadMapping() = default;
    ~ReadMapping() {
        unmap();
        unmapHead();
    }
    ReadMapping(ReadMapping&& o) noexcept { *this = std::move(o); }
    ReadMapping& operator=(ReadMapping&& o) noexcept {
        if (this != &o) {
            unmap();
            base = std::exchange(o.base, nullptr);
            length = std::exchange(o.length, 0);
            madeBy = std::exchange(o.madeBy, nullptr);
            refusedBy = std::exchange(o.refusedBy, nullptr);
            size = o.size;
            sizeSerial = o.sizeSerial;
            found = std::move(o.found);
            move = o.move;
            unmapHead();
            head = std::exchange(o.head, nullptr);
            headLength = std::exchange(o.headLength, 0);
            headMadeBy = std::exchange(o.headMadeBy, nullptr);
            headRefusedBy = std::exchange(o.headRefusedBy, nullptr);
        }
        return *this;
    }
    ReadMapping(const ReadMapping&) = delete;
    ReadMapping& operator=(const ReadMapping&) = delete;

    void unmap() {
        if (base != nullptr) ::munmap(const_cast<char*>(base), length);
        base = nullptr;
        length = 0;
        madeBy = nullptr;
    }

    void unmapHead() {
        if (head != nullptr) ::munmap(head, headLength);
        head = nullptr;
        headLength = 0;
        headMadeBy = nullptr;
    }

    const char* base = nullptr;  // the mapping of [0, length) of the file
    size_t length = 0;
    const FileIo* madeBy = nullptr;     // the file I/O layer that made it
    const FileIo* refusedBy = nullptr;  // the layer that made none, last time asked
    qint64 size = -1;                   // the file's size under the lock of `sizeSerial`
    quint64 sizeSerial = 0;

    // The record a search found, copied under its lock.
    struct Found {
        qint32 recNo = 0;  // 0: none kept
        quint64 serial = 0;
        qint32 atTick = 0;  // the clock's tick count at the copy (Clock.h)
        qint64 got = 0;     // bytes of it that came from the file
        QByteArray bytes;
    };
    Found found;

    // The pending move under the lock of `serial` (0: not learnt yet).
    struct Move {
        quint64 serial = 0;
        bool pending = false;
        qint64 offset = 0;
        qint64 length = 0;
        qint64 journalStart = 0;
        qint64 journalData = 0;
        qint32 shift = 0;
        qint64 journalBytes = 0;
    };
    Move move;

    // The first page of the file, mapped for reading and writing (HeaderPage.h).
    char* head = nullptr;
    size_t headLength = 0;
    const FileIo* headMadeBy = nullptr;
    const FileIo* headRefusedBy = nullptr;  // the layer that made none, last time asked
};

}  // namespace zk::storage
