#include "base/storage/DbKopfsatz.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"

namespace BIBModul01 {

namespace DbKopfsatzDetail {

// `text` as Windows-1252, padded with blanks or cut to `width` bytes.
QByteArray AnsiField(const QString& text, int width) {
    QByteArray bytes = zk::ToAnsi(text).left(width);
    bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

}  // namespace DbKopfsatzDetail

QByteArray DB_Kopfsatz::toBytes() const {
    namespace K = zk::storage::Kopfsatz;
    QByteArray out;
    out.reserve(K::kSize);
    out += zk::MKL(lastRecord);
    out += zk::MKL(firstRecord);
    out += zk::MKI(formatNumber);
    out += zk::MKI(recordLength);
    out += zk::MKI(createdDay);
    out += DbKopfsatzDetail::AnsiField(user, K::kUserWidth);
    out += DbKopfsatzDetail::AnsiField(firm, K::kFirmWidth);
    QByteArray res = reserve.left(K::kReserveWidth);
    res.append(QByteArray(K::kReserveWidth - res.size(), '\0'));
    out += res;
    return out;
}

std::optional<DB_Kopfsatz> DB_Kopfsatz::fromBytes(const QByteArray& bytes) {
    namespace K = zk::storage::Kopfsatz;
    if (bytes.size() < K::kSize) return std::nullopt;
    DB_Kopfsatz h;
    h.lastRecord = zk::CVL(bytes.mid(K::kLastRecordOffset, 4));
    h.firstRecord = zk::CVL(bytes.mid(K::kFirstRecordOffset, 4));
    h.formatNumber = zk::CVI(bytes.mid(K::kFormatOffset, 2));
    h.recordLength = zk::CVI(bytes.mid(K::kRecordLengthOffset, 2));
    h.createdDay = zk::CVI(bytes.mid(K::kCreatedDayOffset, 2));
    h.user = zk::FromAnsi(bytes.mid(K::kUserOffset, K::kUserWidth));
    h.firm = zk::FromAnsi(bytes.mid(K::kFirmOffset, K::kFirmWidth));
    h.reserve = bytes.mid(K::kReserveOffset, K::kReserveWidth);
    return h;
}

}  // namespace BIBModul01
