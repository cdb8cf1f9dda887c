// What the store's reads show of a keyed file through one channel: its header
// and its records read one by one (GetRecord), and whether every key of them
// is found by DB_Seek where it stands. The image can be checked from its
// bytes like the file itself (RawFileCheck.h).
#pragma once

#include <QByteArray>
#include <QString>

#include "base/core/FieldPacking.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/tests/RawFileCheck.h"

namespace StoreTest {

// The header and the records first..last (by the header the reads show) at
// their places; the reserved records between are 0 bytes. Empty when a read
// failed.
inline QByteArray ViewThroughStore(qint16 channel, qint16 length, qint32 first) {
    QByteArray head(64, '\0');
    if (!zk::storage::GetBytes(channel, 0, head)) return {};
    const qint32 last = zk::CVL(head.left(4));
    if (last < first - 1 || last > 1000000) return head;
    QByteArray view(qsizetype(last) * length, '\0');
    view.replace(0, 64, head);
    for (qint32 n = first; n <= last; ++n) {
        QByteArray record(length, '\0');
        if (!zk::storage::GetRecord(channel, n, record)) return {};
        view.replace(qsizetype(n - 1) * length, length, record);
    }
    return view;
}

// How many records of `view` DB_Seek through `channel` does not find at a
// record holding their key.
inline int KeysNotFound(const QByteArray& view, qint16 channel, const FileGeometry& g) {
    const qint32 last = view.size() >= 64 ? zk::CVL(view.left(4)) : 0;
    int missed = 0;
    for (qint32 n = g.first; n <= last; ++n) {
        const QByteArray key = view.mid(qsizetype(n - 1) * g.length + g.keyOffset, g.keyLength);
        QString k = QString::fromLatin1(key);
        qint32 seenLast = 0, recNo = 0;
        bool found = false;
        const bool ran = BIBModul01::DB_Seek(k, seenLast, g.kind, channel, recNo, found);
        const bool there = ran && found && recNo >= g.first && recNo <= last &&
                           view.mid(qsizetype(recNo - 1) * g.length + g.keyOffset, g.keyLength) == key;
        missed += there ? 0 : 1;
    }
    return missed;
}

// The header's last record number and the records first..last of two images
// agree.
inline bool SameRecords(const QByteArray& a, const QByteArray& b, qint16 length, qint32 first) {
    if (a.size() < 64 || b.size() < 64 || a.left(4) != b.left(4)) return false;
    const qint64 from = qint64(first - 1) * length;
    const qint64 to = qint64(zk::CVL(a.left(4))) * length;
    return a.size() >= to && b.size() >= to && a.mid(from, to - from) == b.mid(from, to - from);
}

// The image with the first exact twin among records first..last removed, the
// header's count lowered and its insertion marker cleared, as the next
// writer leaves a file an interrupted insertion left.
inline QByteArray WithoutTwin(const QByteArray& image, qint16 length, qint32 first) {
    if (image.size() < 64) return image;
    QByteArray out = image;
    if (out.mid(60, 4) == QByteArray("ZKIN")) out.replace(60, 4, QByteArray(4, '\0'));
    const qint32 last = zk::CVL(image.left(4));
    for (qint32 r = first; r < last; ++r) {
        const qint64 at = qint64(r - 1) * length;
        if (image.size() < at + 2 * length || image.mid(at, length) != image.mid(at + length, length))
            continue;
        out.remove(at + length, length);
        out.replace(0, 4, zk::MKL(last - 1));
        break;
    }
    return out;
}

}  // namespace StoreTest
