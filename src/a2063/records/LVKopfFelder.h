// The fields of a bill of quantities' header records and of the lines of
// its ".PK7" chains as the header reader takes them: texts without trailing
// blanks, Integers, Longs and Doubles little-endian at positions from 1; a
// field whose bytes are not all there reads as 0.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/QuickPak.h"

namespace zk::a2063::LVKopfFelder {

inline QString Text(const QByteArray& b, int pos, int breite) {
    return QPRTrim(FromAnsi(b.mid(pos - 1, breite)));
}
inline qint16 Int(const QByteArray& b, int pos) {
    return pos + 1 <= b.size() ? qFromLittleEndian<qint16>(b.constData() + pos - 1) : qint16(0);
}
inline qint32 Long(const QByteArray& b, int pos) {
    return pos + 3 <= b.size() ? qFromLittleEndian<qint32>(b.constData() + pos - 1) : 0;
}
inline double Double(const QByteArray& b, int pos) {
    return pos + 7 <= b.size() ? qFromLittleEndian<double>(b.constData() + pos - 1) : 0.0;
}
// `v` when it lies in von..bis, else `sonst`.
inline qint16 Bereich(qint16 v, qint16 von, qint16 bis, qint16 sonst) {
    return v < von || v > bis ? sonst : v;
}

}  // namespace zk::a2063::LVKopfFelder
