#include "base/storage/HeaderIo.h"

#include <QtEndian>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/MappedReads.h"

namespace zk::storage {

IoStatus ReadHeader(qint16 channel, BIBModul01::DB_Kopfsatz& header) {
    QByteArray bytes(Kopfsatz::kSize, '\0');
    qint64 got = 0;
    if (IoStatus s = GetBytes(channel, 0, bytes, &got); !s) return s;
    const auto parsed = BIBModul01::DB_Kopfsatz::fromBytes(bytes);
    if (got < Kopfsatz::kSize || !parsed) return IoStatus::failure(StoreErr::Damaged);
    header = *parsed;
    return {};
}

IoStatus ReadLastRecord(qint16 channel, qint32& last) {
    if (const auto file = MapForReading(channel)) {
        char number[4];
        qint64 got = 0;
        if (IoStatus s = file->read(Kopfsatz::kLastRecordOffset, number, sizeof number, got); !s) return s;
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
    return PutBytes(channel, Kopfsatz::kLastRecordOffset, MKL(last), KnownBytes{fileSize, replaced});
}

}  // namespace zk::storage
