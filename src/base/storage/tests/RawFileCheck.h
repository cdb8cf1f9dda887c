// A check of a keyed record file made from its bytes alone, without the
// storage code: the header's numbers read by hand, every record between the
// first data record and the header's last compared byte for byte with the
// record that may stand there, the order of the keys, the duplicates, and the
// records that must be there.
#pragma once

#include <string>

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QtEndian>

namespace StoreTest {

// The kind of keyed file a test builds: its extension, record length, first
// data record, key kind and where the key stands in a record.
struct FileGeometry {
    const char* extension;
    qint16 length;
    qint32 first;
    qint16 kind;
    int keyOffset;
    int keyLength;
};

// What the file may and must hold.
struct RawExpectation {
    qint16 length = 0;  // record length
    qint32 first = 0;   // first data record
    int keyOffset = 0;
    int keyLength = 0;
    QHash<QByteArray, QByteArray> allowed;  // key -> the only bytes a record with this key may have
    QSet<QByteArray> required;              // keys that must be there (each also in `allowed`)
};

// What the check found.
struct RawFindings {
    int lost = 0;             // required keys missing
    int mixed = 0;            // records that are no allowed record: unknown key or other bytes
    int unordered = 0;        // neighbours whose keys are out of order
    int duplicates = 0;       // neighbours that are the same record twice
    bool headerBad = false;   // header numbers that do not fit the file
    bool reserveSet = false;  // the header's 4 reserve bytes are not 0
    std::string first;        // the first problem, for the message

    bool faulty() const {
        return lost > 0 || mixed > 0 || unordered > 0 || duplicates > 1 || headerBad || reserveSet;
    }
};

namespace RawFileCheckDetail {

inline qint32 Int32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}
inline qint16 Int16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<qint16>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

inline void Note(RawFindings& f, const std::string& what) {
    if (f.first.empty()) f.first = what;
}

// Where a record that is no allowed record first differs from the allowed one,
// as a file offset, and whether that offset is a 4096-byte boundary.
inline std::string Divergence(const QByteArray& record, const QByteArray& allowed, qint64 offset) {
    qsizetype i = 0;
    while (i < record.size() && i < allowed.size() && record[i] == allowed[i]) ++i;
    const qint64 at = offset + i;
    return " from file offset " + std::to_string(at) + (at % 4096 == 0 ? " (a 4096-byte boundary)" : "");
}

}  // namespace RawFileCheckDetail

inline RawFindings CheckRawFile(const QByteArray& file, const RawExpectation& e) {
    namespace D = RawFileCheckDetail;
    RawFindings f;
    if (file.size() < 64) {
        f.headerBad = true;
        D::Note(f, "no header");
        return f;
    }
    const qint32 last = D::Int32At(file, 0);
    if (D::Int32At(file, 4) != e.first || D::Int16At(file, 10) != e.length || last < e.first - 1 ||
        qint64(last) * e.length > file.size()) {
        f.headerBad = true;
        D::Note(f, "header: last " + std::to_string(last) + ", size " + std::to_string(file.size()));
        return f;
    }
    if (file.mid(60, 4) != QByteArray(4, '\0')) {
        f.reserveSet = true;
        D::Note(f, "the header's reserve bytes are set");
    }

    QSet<QByteArray> seen;
    seen.reserve(qsizetype(last - e.first + 1));
    QByteArray previousKey, previous;
    for (qint32 n = e.first; n <= last; ++n) {
        const qint64 offset = qint64(n - 1) * e.length;
        const QByteArray record = file.mid(offset, e.length);
        const QByteArray key = record.mid(e.keyOffset, e.keyLength);
        const auto it = e.allowed.find(key);
        if (it == e.allowed.end()) {
            ++f.mixed;
            const std::string near =
                previous.isEmpty() ? std::string() : D::Divergence(record, previous, offset);
            D::Note(f, "record " + std::to_string(n) + " has no known key" + near);
        } else if (it.value() != record) {
            ++f.mixed;
            D::Note(f, "record " + std::to_string(n) + " (" + key.trimmed().toStdString() + ") differs" +
                           D::Divergence(record, it.value(), offset));
        }
        if (n > e.first) {
            if (key < previousKey) {
                ++f.unordered;
                D::Note(f, "record " + std::to_string(n) + " is out of order");
            } else if (key == previousKey && record == previous) {
                ++f.duplicates;
            } else if (key == previousKey) {
                ++f.mixed;
                D::Note(f, "record " + std::to_string(n) + " repeats a key with other bytes");
            }
        }
        seen.insert(key);
        previousKey = key;
        previous = record;
    }
    for (const QByteArray& key : e.required) {
        if (seen.contains(key)) continue;
        ++f.lost;
        D::Note(f, "record " + key.trimmed().toStdString() + " is missing");
    }
    if (f.duplicates > 1) D::Note(f, std::to_string(f.duplicates) + " duplicates");
    return f;
}

}  // namespace StoreTest
