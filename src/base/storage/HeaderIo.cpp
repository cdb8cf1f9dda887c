/*
 * Reads the header or its last record number, and writes single header words, by the cheapest way
 * the channel allows. Each routine tries a mapping where it may and otherwise falls back to
 * GetBytes or PutBytes. Failures come back as IoStatus, without any message.
 */
#include "base/storage/HeaderIo.h"

#include <QtEndian>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/ChannelTable.h"
#include "base/storage/DataLocks.h"
#include "base/storage/HeaderPage.h"
#include "base/storage/MappedReads.h"

namespace zk::storage {

IoStatus ReadHeader(qint16 channel, BIBModul01::DB_Kopfsatz& header) {
    QByteArray bytes(Kopfsatz::kSize, '\0');
    qint64 got = 0;
    if (IoStatus s = GetBytes(channel, 0, bytes, &got); !s) return s;
    const auto parsed = BIBModul01::DB_Kopfsatz::fromBytes(bytes);
    // GetBytes can succeed with fewer bytes than asked for, so the count is tested as well.
    // `header` is assigned only after both tests.
    if (got < Kopfsatz::kSize || !parsed) return IoStatus::failure(StoreErr::Damaged);
    header = *parsed;
    return {};
}

IoStatus ReadLastRecord(qint16 channel, qint32& last) {
    if (const auto file = MapForReading(channel)) {
        char number[4];
        qint64 got = 0;
        if (IoStatus s = file->read(Kopfsatz::kLastRecordOffset, number, sizeof number, got); !s) return s;
        // Reading four bytes would succeed on a file of 10 bytes, so the size is held against the
        // full header, as in the fallback below.
        if (file->size() < Kopfsatz::kSize) return IoStatus::failure(StoreErr::Damaged);
        last = qFromLittleEndian<qint32>(number);
        return {};
    }
    QByteArray bytes(Kopfsatz::kSize, '\0');
    qint64 got = 0;
    if (IoStatus s = GetBytes(channel, 0, bytes, &got); !s) return s;
    if (got < Kopfsatz::kSize) return IoStatus::failure(StoreErr::Damaged);
    last = qFromLittleEndian<qint32>(bytes.constData() + Kopfsatz::kLastRecordOffset);
    return {};
}

IoStatus WriteLastRecord(qint16 channel, qint32 last, std::optional<qint32> before, qint64 fileSize) {
    if (!before) return PutBytes(channel, Kopfsatz::kLastRecordOffset, MKL(last));
    const QByteArray replaced = MKL(*before);
    // `replaced` must be a named local: it keeps the old bytes alive while the call uses them.
    return WriteHeaderWord(channel, Kopfsatz::kLastRecordOffset, MKL(last), KnownBytes{fileSize, replaced});
}

IoStatus WriteHeaderWord(qint16 channel, qint64 offset, QByteArrayView bytes, const KnownBytes& known) {
    const auto& held = ChannelTable::current().heldLock();
    // The lock must be a write lock of this very channel, from byte 0 over the whole data range; a
    // record lock does not qualify.
    const bool structureLock =
        held && held->channel == channel && held->write && held->start == 0 && held->length >= kDataRangeEnd;
    // Matches the condition under which writeMapped makes one undivided store. Offset 60 is the
    // last that fits, ending at 64.
    const bool word = bytes.size() == sizeof(quint32) && offset >= 0 && offset % sizeof(quint32) == 0 &&
                      offset + bytes.size() <= Kopfsatz::kSize;
    if (structureLock && word) {
        // A store the page refuses (SIGBUS) has written nothing: PutBytes then says what the system says.
        if (const std::optional<HeaderPage> page = HeaderPage::Of(channel);
            page && page->write(offset, bytes))
            return {};
    }
    return PutBytes(channel, offset, bytes, known);
}

}  // namespace zk::storage
