/*
 * Turns numbers into little-endian bytes and back by shifting, so the result does not depend on
 * the byte order of the machine. Two templates do the work, and the width of their type argument
 * fixes the number of bytes. Integers pass through the unsigned type of the same width and
 * floating-point values through bit_cast, which keeps their bit pattern instead of converting the
 * value.
 */
#include "base/core/FieldPacking.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace FieldPackingDetail {

template <class Unsigned>
QByteArray PackLittleEndian(Unsigned bits) {
    QByteArray out(sizeof(Unsigned), '\0');
    // Lowest byte first: the 16-bit value 0x1234 becomes the bytes 0x34, 0x12.
    for (std::size_t i = 0; i < sizeof(Unsigned); ++i)
        out[static_cast<qsizetype>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFFu);
    return out;
}

// The first sizeof(Unsigned) bytes of `field`, missing bytes taken as 0.
template <class Unsigned>
Unsigned UnpackLittleEndian(const QByteArray& field) {
    Unsigned bits = 0;
    // Taking the smaller length ignores surplus bytes and leaves the high bytes of a short field
    // 0.
    const std::size_t n = std::min<std::size_t>(sizeof(Unsigned), static_cast<std::size_t>(field.size()));
    for (std::size_t i = 0; i < n; ++i)
        bits |= static_cast<Unsigned>(static_cast<unsigned char>(field.at(static_cast<qsizetype>(i))))
                << (8 * i);
    return bits;
}

}  // namespace FieldPackingDetail

namespace zk {

QByteArray MKI(qint16 value) {
    return FieldPackingDetail::PackLittleEndian(static_cast<std::uint16_t>(value));
}
QByteArray MKL(qint32 value) {
    return FieldPackingDetail::PackLittleEndian(static_cast<std::uint32_t>(value));
}
QByteArray MKS(float value) {
    return FieldPackingDetail::PackLittleEndian(std::bit_cast<std::uint32_t>(value));
}
QByteArray MKD(double value) {
    return FieldPackingDetail::PackLittleEndian(std::bit_cast<std::uint64_t>(value));
}

qint16 CVI(const QByteArray& field) {
    // The bytes 0xFF, 0xFF give 65535 unsigned, which the cast turns into -1.
    return static_cast<qint16>(FieldPackingDetail::UnpackLittleEndian<std::uint16_t>(field));
}
qint32 CVL(const QByteArray& field) {
    return static_cast<qint32>(FieldPackingDetail::UnpackLittleEndian<std::uint32_t>(field));
}
float CVS(const QByteArray& field) {
    return std::bit_cast<float>(FieldPackingDetail::UnpackLittleEndian<std::uint32_t>(field));
}
double CVD(const QByteArray& field) {
    return std::bit_cast<double>(FieldPackingDetail::UnpackLittleEndian<std::uint64_t>(field));
}

}  // namespace zk
