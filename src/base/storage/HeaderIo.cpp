#include "base/storage/HeaderIo.h"

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"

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

IoStatus WriteLastRecord(qint16 channel, qint32 last, std::optional<qint32> before, qint64 fileSize) {
    if (!before) return PutBytes(channel, Kopfsatz::kLastRecordOffset, MKL(last));
    const QByteArray replaced = MKL(*before);
    return PutBytes(channel, Kopfsatz::kLastRecordOffset, MKL(last), KnownBytes{fileSize, replaced});
}

}  // namespace zk::storage
