/*
 * Converts the 64-byte file header between its struct and its bytes on disk. toBytes() appends the
 * fields one after another without using the offsets, while fromBytes() reads each at its named
 * offset, so a change to the layout has to be made in both.
 */
#include "base/storage/DbKopfsatz.h"

#include <cstdint>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"

namespace BIBModul01 {

namespace DbKopfsatzDetail {

// `text` as Windows-1252, padded with blanks or cut to `width` bytes.
QByteArray AnsiField(const QString& text, int width) {
    // Cutting after the conversion makes the width count bytes and keeps the padding length from
    // going negative: "AB" in a field of 6 gets four blanks.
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
    // A reserve of any other length is brought to 4 bytes, so the header always ends at byte 64.
    QByteArray res = reserve.left(K::kReserveWidth);
    res.append(QByteArray(K::kReserveWidth - res.size(), '\0'));
    out += res;
    return out;
}

std::optional<DB_Kopfsatz> DB_Kopfsatz::fromBytes(const QByteArray& bytes) {
    namespace K = zk::storage::Kopfsatz;
    // Longer input is fine, so a caller may pass a whole record.
    if (bytes.size() < K::kSize) return std::nullopt;
    // Read where the fields stand: every insertion and lookup reads the
    // header, so no field is copied out before it is decoded.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    // The bytes are read as unsigned, so one of 0x80 or more cannot spill sign bits into its
    // neighbours.
    const auto u32 = [b](int at) {
        return static_cast<qint32>(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                                   std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24);
    };
    // Low byte first: C6 02 gives 0x02C6, which is 710.
    const auto u16 = [b](int at) { return static_cast<qint16>(std::uint16_t(b[at] | b[at + 1] << 8)); };
    DB_Kopfsatz h;
    h.lastRecord = u32(K::kLastRecordOffset);
    h.firstRecord = u32(K::kFirstRecordOffset);
    h.formatNumber = u16(K::kFormatOffset);
    h.recordLength = u16(K::kRecordLengthOffset);
    h.createdDay = u16(K::kCreatedDayOffset);
    h.user = zk::FromAnsi(bytes.constData() + K::kUserOffset, K::kUserWidth);
    h.firm = zk::FromAnsi(bytes.constData() + K::kFirmOffset, K::kFirmWidth);
    h.reserve = bytes.mid(K::kReserveOffset, K::kReserveWidth);
    return h;
}

}  // namespace BIBModul01
