/*
 * Checks how numbers are packed into byte fields of fixed size and read back, for 16-bit and
 * 32-bit integers, floats and doubles. The first test pins the exact bytes, the second the round
 * trip, and the third fields that are shorter or longer than their type.
 */
#include <limits>

#include <gtest/gtest.h>

#include "base/core/FieldPacking.h"

namespace FieldPackingTest {

// Takes unsigned codes so that 0xFE can stand in the braces without a narrowing error where char
// is signed.
QByteArray Bytes(std::initializer_list<unsigned char> codes) {
    QByteArray out;
    for (unsigned char c : codes) out += static_cast<char>(c);
    return out;
}

TEST(FieldPacking, WritesLittleEndianBytesOfFixedSize) {
    EXPECT_EQ(zk::MKI(0x1234), Bytes({0x34, 0x12}));
    EXPECT_EQ(zk::MKI(-2), Bytes({0xFE, 0xFF}));
    EXPECT_EQ(zk::MKL(0x01020304), Bytes({0x04, 0x03, 0x02, 0x01}));
    EXPECT_EQ(zk::MKL(-1), Bytes({0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(zk::MKS(1.0f), Bytes({0x00, 0x00, 0x80, 0x3F}));
    // As an IEEE double 1.0 is 0x3FF0000000000000; lowest byte first, that gives six zeros, then
    // F0 and 3F.
    EXPECT_EQ(zk::MKD(1.0), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(zk::MKD(-2.5), Bytes({0, 0, 0, 0, 0, 0, 0x04, 0xC0}));
}

TEST(FieldPacking, RoundTripsIncludingNegativeAndExtremeValues) {
    for (const qint16 v : {qint16(0), qint16(1), qint16(-1), qint16(12345), qint16(-32768), qint16(32767)})
        EXPECT_EQ(zk::CVI(zk::MKI(v)), v);
    for (const qint32 v :
         {0, -1, 710, -29219, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()})
        EXPECT_EQ(zk::CVL(zk::MKL(v)), v);
    for (const float v : {0.0f, -1.5f, 3.4e38f, -1e-30f}) EXPECT_EQ(zk::CVS(zk::MKS(v)), v);
    for (const double v : {0.0, -0.1, 1e300, -12345.678, 1e16}) EXPECT_EQ(zk::CVD(zk::MKD(v)), v);
}

TEST(FieldPacking, ShortFieldsReadAsPaddedWithZerosAndLongOnesByTheirFirstBytes) {
    // The byte after the field's end is 0x7F: reading it would change every result.
    const char buffer[] = {0x05, 0x02, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F};
    // fromRawData does not copy, so the 0x7F bytes really follow the field in memory.
    EXPECT_EQ(zk::CVI(QByteArray::fromRawData(buffer, 1)), 5);
    EXPECT_EQ(zk::CVI(QByteArray()), 0);
    EXPECT_EQ(zk::CVL(QByteArray::fromRawData(buffer, 2)), 0x0205);
    EXPECT_EQ(zk::CVD(QByteArray::fromRawData(buffer, 0)), 0.0);
    // The cut removes the highest byte, so both sides must read it as zero.
    EXPECT_EQ(zk::CVD(zk::MKD(3.0).left(7)), zk::CVD(zk::MKD(3.0).left(7) + '\0'));
    EXPECT_EQ(zk::CVI(Bytes({0x01, 0x00, 0xFF})), 1);
    EXPECT_EQ(zk::CVL(zk::MKL(-7) + "xyz"), -7);
}

}  // namespace FieldPackingTest
