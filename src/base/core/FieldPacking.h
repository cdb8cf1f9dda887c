// Packing of numbers into record fields and back.
//
// Record files hold numbers as little-endian bytes inside the record text:
// 16-bit integers (MKI/CVI), 32-bit integers (MKL/CVL), IEEE singles
// (MKS/CVS) and doubles (MKD/CVD). The MK* routines give exactly 2, 4, 4 or 8
// bytes. The CV* routines read the first bytes of the field; a field shorter
// than the number reads as if padded with 0 bytes, never past its end.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace zk {

QByteArray MKI(qint16 value);
QByteArray MKL(qint32 value);
QByteArray MKS(float value);
QByteArray MKD(double value);

qint16 CVI(const QByteArray& field);
qint32 CVL(const QByteArray& field);
float CVS(const QByteArray& field);
double CVD(const QByteArray& field);

}  // namespace zk
