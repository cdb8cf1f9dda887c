// The process-wide table of the 50 channels of open record files.
//
// Each channel is one open file description (a raw descriptor opened with
// O_CLOEXEC) with the locks of the lock protocol: a read lock on the "in use"
// marker byte for its whole life, and for write-capable channels a read lock
// (modes 103 and 203: a write lock) on the writer marker byte. The markers lie
// far beyond any data, so data locks never touch them. DB_Open, DB_Close and
// the rest are facades over the current table; tests install a fresh one with
// ChannelTableScope.
#pragma once

#include <array>
#include <optional>

#include <QList>
#include <QString>

#include "base/core/ProcessWide.h"
#include "base/storage/ReadMapping.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

inline constexpr int kChannelCount = 50;
// Lock offsets: the data range is [0, kDataRangeEnd); the markers follow it.
inline constexpr qint64 kInUseMarker = qint64(1) << 62;
inline constexpr qint64 kWriterMarker = kInUseMarker + 1;
inline constexpr qint64 kDataRangeEnd = kInUseMarker;

// One entry of DB_KanalTabelle: what the store tells about a channel.
struct KanalEintrag {
    qint16 accessMode = 0;    // mode of the open; 0 when the entry is free
    QString fileName;         // path as opened, trailing blanks removed
    qint16 recordLength = 0;  // record length L in force for this channel
    qint16 firstRecord = 0;   // first data record b from the extension table
    qint16 formatNumber = 0;  // format number read from the header at the open
};

// How a descriptor is opened for a channel.
struct ChannelOpen {
    QString path;
    qint16 mode = 0;          // access mode (100..103, 200..203); decides locks and access
    qint16 recordLength = 0;  // L for access by record
    qint16 firstRecord = 0;   // b
    qint16 formatNumber = 0;
    bool listed = true;   // false: takes a number from the pool but DB_Open never shares it
    bool create = false;  // creates a missing file (the creation step only)
    // false: reads never go through a mapping of the file, always by pread
    // (a channel opened for one short look, where a mapping made and undone
    // for a header costs more than the reads it would serve)
    bool mappedReads = true;
};

class ChannelTable {
public:
    ChannelTable() = default;
    ~ChannelTable();  // closes every descriptor still open
    ChannelTable(const ChannelTable&) = delete;
    ChannelTable& operator=(const ChannelTable&) = delete;

    // Opens `request.path` on the lowest free channel number with the access
    // and marker locks of its mode. Fails with EMFILE when all 50 are in use,
    // with EAGAIN when a marker lock is refused (the file is held exclusively
    // elsewhere), with the errno of open() otherwise. Creates a missing file
    // only when `request.create` is set.
    IoStatus open(const ChannelOpen& request, qint16& channel);
    // Closes the descriptor and frees the entry, whatever the sharers.
    void close(qint16 channel);
    void closeAll();

    // Counted sharing: one more caller uses the channel / one caller is done
    // with it. release() closes the channel when the last caller is done and
    // returns true then.
    void share(qint16 channel);
    bool release(qint16 channel);
    int users(qint16 channel) const;

    bool isOpen(qint16 channel) const;
    // The entry of a channel; a free entry for a channel out of 1..50.
    KanalEintrag entry(qint16 channel) const;
    void setEntry(qint16 channel, const KanalEintrag& entry);
    // Descriptor, path and access of an open channel (-1, empty, false otherwise).
    int fd(qint16 channel) const;
    QString path(qint16 channel) const;
    bool writable(qint16 channel) const;
    bool byRecord(qint16 channel) const;        // modes below 199
    bool mappedReads(qint16 channel) const;     // reads may be served from a mapping (MappedReads.h)
    qint16 recordLength(qint16 channel) const;  // L used for access by record (also for unlisted channels)
    // Whether the channel's file lies on a network file system, once it was
    // found out for the descriptor (IsNetworkFile); nothing before.
    std::optional<bool> networkFile(qint16 channel) const;
    void setNetworkFile(qint16 channel, bool network);
    QList<qint16> openChannels() const;

    // The data lock held through a channel (at most one in the process).
    // Each lock taken has a serial of its own, higher than any before.
    struct HeldLock {
        qint16 channel = 0;
        qint64 start = 0;
        qint64 length = 0;
        bool write = false;
        quint64 serial = 0;
    };
    const std::optional<HeldLock>& heldLock() const { return held_; }
    void setHeldLock(std::optional<HeldLock> lock) { held_ = lock; }
    // The serial for the next lock taken / of the last one.
    quint64 nextLockSerial() { return ++lockSerial_; }
    quint64 lockSerial() const { return lockSerial_; }

    // What the channel keeps for its mapped reads; nullptr when it is not open.
    ReadMapping* mapping(qint16 channel);
    // When the channel last found the file's waiting line empty (steady
    // nanoseconds; LockQueue.h), 0 for not yet.
    qint64 lineSeenEmpty(qint16 channel) const;
    void setLineSeenEmpty(qint16 channel, qint64 atNs);

    static ChannelTable& current() { return ProcessWide<ChannelTable>::get(); }

private:
    struct Slot {
        KanalEintrag entry;
        QString path;
        int fd = -1;
        bool writable = false;
        bool byRecord = false;
        bool mappedReads = false;
        qint16 recordLength = 0;
        int users = 0;
        std::optional<bool> network;  // a property of the descriptor: its file system never changes
        ReadMapping mapping;
        qint64 lineSeenEmpty = 0;
    };
    std::array<Slot, kChannelCount + 1> slots_{};  // index 0 unused
    std::optional<HeldLock> held_;
    quint64 lockSerial_ = 0;

    Slot* slot(qint16 channel);
    const Slot* slot(qint16 channel) const;
};

using ChannelTableScope = ProcessWide<ChannelTable>::Scope<>;

}  // namespace zk::storage
