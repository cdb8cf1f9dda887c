// Helpers of the keyed-file tests: keyed files built byte by byte, their keys
// read back, and checks that a file is sorted and complete.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "base/core/FieldPacking.h"
#include "base/storage/tests/StoreTestSupport.h"

namespace KeyedTest {

// The key of test value `value`: "K" and eight digits, padded with blanks.
inline QByteArray KeyOf(int value, int keyLength) {
    return (QByteArray("K") + QByteArray::number(value).rightJustified(8, '0'))
        .leftJustified(keyLength, ' ', true);
}

// A data record carrying `key` at `keyOffset`; its other bytes tell `value`
// (a record moved to a wrong place or torn shows in any byte).
inline QByteArray RecordOf(int value, qint16 length, int keyOffset, const QByteArray& key) {
    QByteArray r(length, static_cast<char>('a' + value % 23));
    const QByteArray tag = zk::MKL(value);
    r.replace(length - 4, 4, tag);
    r.replace(keyOffset, key.size(), key);
    return r;
}

struct Layout {
    qint16 length;  // record length
    qint32 first;   // first data record
    int keyOffset;
    int keyLength;
};

// A keyed file whose data records first.. hold the keys of `values` in this order.
inline QByteArray FileOf(const Layout& l, const QList<int>& values) {
    const qint32 last = l.first - 1 + static_cast<qint32>(values.size());
    QByteArray bytes(static_cast<qsizetype>(l.first - 1) * l.length, '\0');
    bytes.replace(0, 64, StoreTest::HeaderBytes(last, l.first, 710, l.length, 0, "TEST", "Firma"));
    for (int v : values) bytes += RecordOf(v, l.length, l.keyOffset, KeyOf(v, l.keyLength));
    return bytes;
}

// The values 2, 4, 6, ... of `count` records.
inline QList<int> EvenValues(int count) {
    QList<int> v;
    for (int i = 1; i <= count; ++i) v << 2 * i;
    return v;
}

inline qint32 LastOf(const QByteArray& file) { return zk::CVL(file.left(4)); }

inline QByteArray RecordAt(const QByteArray& file, qint16 length, qint32 recNo) {
    return file.mid(static_cast<qsizetype>(recNo - 1) * length, length);
}

// The keys of records first..last as the header counts them.
inline QList<QByteArray> KeysOf(const QByteArray& file, const Layout& l) {
    QList<QByteArray> keys;
    for (qint32 n = l.first; n <= LastOf(file); ++n)
        keys << RecordAt(file, l.length, n).mid(l.keyOffset, l.keyLength);
    return keys;
}

}  // namespace KeyedTest
