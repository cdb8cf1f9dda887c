#include "base/storage/RecordCheck.h"

#include <algorithm>

#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/HeaderIo.h"

namespace BIBModul01 {

namespace RecordCheckDetail {

using zk::storage::IoStatus;

// Tries of the check-and-write before it gives up (each try follows a record
// that another program moved).
constexpr int kTries = 5;

QByteArray Padded(const QByteArray& key, int keyLen) {
    QByteArray k = key.left(keyLen);
    k.append(QByteArray(keyLen - k.size(), ' '));
    return k;
}

// Whether record `recNo` holds `key`; reads under the lock held by the caller
// or a short lock of its own. A record not wholly in the file holds no key
// (its missing bytes would read as 0 bytes).
bool HoldsKey(qint16 channel, qint32 recNo, const QByteArray& key, int keyPos, IoStatus& status) {
    if (recNo < 1) return false;
    QByteArray record;
    qint64 got = 0;
    status = zk::storage::GetRecord(channel, recNo, record, &got);
    return status.ok() && got == record.size() && record.mid(keyPos, key.size()) == key;
}

// The record that holds `key`, searched under the read lock the caller holds
// over the data records; 0 when none does. A linear pass: it finds the key in
// sorted and unsorted files alike. It ends at the last whole record in the
// file, whatever a damaged header claims: records beyond the end are no records.
qint32 SeekKeyLocked(qint16 channel, const QByteArray& key, int keyPos, IoStatus& status) {
    DB_Kopfsatz header;
    status = zk::storage::ReadHeader(channel, header);
    qint64 size = 0;
    if (status) status = zk::storage::ChannelFileSize(channel, size);
    if (!status) return 0;
    const zk::storage::ChannelTable& table = zk::storage::ChannelTable::current();
    const qint16 first = table.entry(channel).firstRecord;
    const qint16 length = table.recordLength(channel);
    if (length < 1) return 0;
    const qint32 last = qint32(std::min<qint64>(header.lastRecord, size / length));
    for (qint32 n = std::max<qint32>(first, 1); n <= last; ++n) {
        if (HoldsKey(channel, n, key, keyPos, status)) return n;
        if (!status) return 0;
    }
    return 0;
}

// The same search under a read lock of its own.
qint32 SeekKey(qint16 channel, const QByteArray& key, int keyPos, IoStatus& status) {
    const zk::storage::ReadLock lock(channel);
    if (!lock.ok()) {
        status = lock.status();
        return 0;
    }
    return SeekKeyLocked(channel, key, keyPos, status);
}

}  // namespace RecordCheckDetail

bool DB_SatzNrPruefen(qint16 channel, qint32& recNo, const QByteArray& key, int keyPos, int keyLen) {
    namespace D = RecordCheckDetail;
    const QByteArray k = D::Padded(key, keyLen);
    zk::storage::IoStatus status;
    if (D::HoldsKey(channel, recNo, k, keyPos, status)) return true;
    recNo = status.ok() ? D::SeekKey(channel, k, keyPos, status) : 0;
    return recNo > 0;
}

bool DB_SatzSchreibenGeprueft(qint16 channel, qint32& recNo, const QByteArray& key, int keyPos, int keyLen,
                              const QByteArray& record) {
    const auto replace = [&record](QByteArray& disk) {
        disk.replace(0, std::min(record.size(), disk.size()), record.left(disk.size()));
        return true;
    };
    return zk::storage::ChangeCheckedRecord(channel, recNo, {key, keyPos, keyLen}, replace) ==
           zk::storage::CheckedChange::Written;
}

}  // namespace BIBModul01

namespace zk::storage {

CheckedChange ChangeCheckedRecord(qint16 channel, qint32& recNo, const HeldKey& key,
                                  const RecordChange& change, const KeySeek& seek) {
    namespace D = BIBModul01::RecordCheckDetail;
    const QByteArray k = D::Padded(key.key, key.length);
    for (int attempt = 0; attempt < D::kTries; ++attempt) {
        IoStatus status;
        if (recNo > 0) {
            const RecordLock lock(channel, recNo);
            if (!lock.ok()) return CheckedChange::Failed;
            QByteArray record;
            qint64 got = 0;
            status = GetRecord(channel, recNo, record, &got);
            if (!status) return CheckedChange::Failed;
            if (got == record.size() && record.mid(key.offset, k.size()) == k) {
                if (!change(record)) return CheckedChange::Declined;
                return PutRecord(channel, recNo, record) ? CheckedChange::Written : CheckedChange::Failed;
            }
        }
        // Another copy moved the record (or the number was none): the key is
        // searched again with no lock held.
        if (seek) {
            recNo = seek();
        } else {
            recNo = D::SeekKey(channel, k, key.offset, status);
            if (!status) {
                recNo = 0;
                return CheckedChange::Failed;
            }
        }
        if (recNo <= 0) {
            recNo = 0;
            return CheckedChange::Gone;
        }
    }
    return CheckedChange::Failed;
}

CheckedRead ReadCheckedRecord(qint16 channel, qint32& recNo, const HeldKey& key, QByteArray& record) {
    namespace D = BIBModul01::RecordCheckDetail;
    const QByteArray k = D::Padded(key.key, key.length);
    const ReadLock lock(channel);
    if (!lock.ok()) return CheckedRead::Failed;
    IoStatus status;
    if (!D::HoldsKey(channel, recNo, k, key.offset, status)) {
        if (recNo > 0 && !status.ok()) return CheckedRead::Failed;
        recNo = D::SeekKeyLocked(channel, k, key.offset, status);
        if (!status.ok()) {
            recNo = 0;
            return CheckedRead::Failed;
        }
        if (recNo <= 0) {
            recNo = 0;
            return CheckedRead::Gone;
        }
    }
    return GetRecord(channel, recNo, record).ok() ? CheckedRead::Found : CheckedRead::Failed;
}

}  // namespace zk::storage
