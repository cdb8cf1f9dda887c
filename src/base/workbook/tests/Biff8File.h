// Builds tiny .xls workbooks for the tests: a compound file (512-byte
// sectors, one FAT sector, one directory sector) holding a "Workbook" stream
// of BIFF8 records, with shared strings, numbers, integers, truth values and
// date-formatted numbers.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zk::test {

struct XlsCell {
    int row = 0;
    int col = 0;
    QVariant value;     // QString (shared string), double (NUMBER), int (RK), bool (BOOLERR)
    bool date = false;  // a number shown as a date (built-in format 14)
};

struct XlsSheet {
    QString name;
    std::vector<XlsCell> cells;
};

namespace Biff8FileDetail {

inline void Put16(QByteArray& b, quint16 v) {
    const quint16 le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 2);
}
inline void Put32(QByteArray& b, quint32 v) {
    const quint32 le = qToLittleEndian(v);
    b.append(reinterpret_cast<const char*>(&le), 4);
}
inline void PutDouble(QByteArray& b, double v) {
    quint64 bits = 0;
    std::memcpy(&bits, &v, 8);
    const quint64 le = qToLittleEndian(bits);
    b.append(reinterpret_cast<const char*>(&le), 8);
}
inline void Record(QByteArray& stream, quint16 type, const QByteArray& body) {
    Put16(stream, type);
    Put16(stream, static_cast<quint16>(body.size()));
    stream += body;
}
// A BIFF8 string without its length field: the flag byte 1 (UTF-16) and the characters.
inline QByteArray Utf16(const QString& text) {
    QByteArray b(1, '\x01');
    for (const QChar c : text) Put16(b, c.unicode());
    return b;
}
inline QByteArray Bof(quint16 kind) {
    QByteArray b;
    Put16(b, 0x0600);
    Put16(b, kind);
    Put16(b, 0x0DBB);
    Put16(b, 0x07CC);
    Put32(b, 0);
    Put32(b, 0x0006);
    return b;
}

inline QByteArray SheetStream(const XlsSheet& sheet, const std::vector<QString>& strings) {
    QByteArray s;
    Record(s, 0x0809, Bof(0x0010));
    int rows = 0;
    int cols = 0;
    for (const XlsCell& c : sheet.cells) {
        rows = std::max(rows, c.row + 1);
        cols = std::max(cols, c.col + 1);
    }
    QByteArray dim;
    Put32(dim, 0);
    Put32(dim, static_cast<quint32>(rows));
    Put16(dim, 0);
    Put16(dim, static_cast<quint16>(cols));
    Put16(dim, 0);
    Record(s, 0x0200, dim);
    for (const XlsCell& c : sheet.cells) {
        QByteArray b;
        Put16(b, static_cast<quint16>(c.row));
        Put16(b, static_cast<quint16>(c.col));
        Put16(b, c.date ? 1 : 0);  // XF 1 shows a date
        if (c.value.typeId() == QMetaType::QString) {
            const auto it = std::find(strings.begin(), strings.end(), c.value.toString());
            Put32(b, static_cast<quint32>(it - strings.begin()));
            Record(s, 0x00FD, b);  // LABELSST
        } else if (c.value.typeId() == QMetaType::Bool) {
            b.append(c.value.toBool() ? '\x01' : '\x00');
            b.append('\x00');
            Record(s, 0x0205, b);  // BOOLERR
        } else if (c.value.typeId() == QMetaType::Int) {
            Put32(b, (static_cast<quint32>(c.value.toInt()) << 2) | 2u);
            Record(s, 0x027E, b);  // RK, an integer
        } else {
            PutDouble(b, c.value.toDouble());
            Record(s, 0x0203, b);  // NUMBER
        }
    }
    Record(s, 0x000A, {});
    return s;
}

}  // namespace Biff8FileDetail

// The bytes of an .xls file with `sheets`; `streamName` names the stream
// that holds the records.
inline QByteArray Biff8Workbook(const std::vector<XlsSheet>& sheets, bool date1904 = false,
                                const QString& streamName = QStringLiteral("Workbook")) {
    using namespace Biff8FileDetail;
    std::vector<QString> strings;
    for (const XlsSheet& sheet : sheets)
        for (const XlsCell& c : sheet.cells)
            if (c.value.typeId() == QMetaType::QString &&
                std::find(strings.begin(), strings.end(), c.value.toString()) == strings.end())
                strings.push_back(c.value.toString());

    std::vector<QByteArray> sheetStreams;
    for (const XlsSheet& sheet : sheets) sheetStreams.push_back(SheetStream(sheet, strings));

    // The globals, built twice: the sheets' offsets follow from the globals' length.
    std::vector<quint32> offsets(sheets.size(), 0);
    QByteArray globals;
    for (int pass = 0; pass < 2; ++pass) {
        globals.clear();
        Record(globals, 0x0809, Bof(0x0005));
        QByteArray cp;
        Put16(cp, 1200);
        Record(globals, 0x0042, cp);  // CODEPAGE: UTF-16
        QByteArray mode;
        Put16(mode, date1904 ? 1 : 0);
        Record(globals, 0x0022, mode);  // DATEMODE
        for (const quint16 format : {quint16(0), quint16(14)}) {
            QByteArray xf;
            Put16(xf, 0);
            Put16(xf, format);
            xf.append(16, '\0');
            Record(globals, 0x00E0, xf);  // XF
        }
        for (size_t i = 0; i < sheets.size(); ++i) {
            QByteArray b;
            Put32(b, offsets[i]);
            b.append('\0');
            b.append('\0');
            b.append(static_cast<char>(sheets[i].name.size()));
            b += Utf16(sheets[i].name);
            Record(globals, 0x0085, b);  // BOUNDSHEET
        }
        QByteArray sst;
        Put32(sst, static_cast<quint32>(strings.size()));
        Put32(sst, static_cast<quint32>(strings.size()));
        for (const QString& t : strings) {
            Put16(sst, static_cast<quint16>(t.size()));
            sst += Utf16(t);
        }
        Record(globals, 0x00FC, sst);
        Record(globals, 0x000A, {});
        quint32 at = static_cast<quint32>(globals.size());
        for (size_t i = 0; i < sheets.size(); ++i) {
            offsets[i] = at;
            at += static_cast<quint32>(sheetStreams[i].size());
        }
    }
    QByteArray stream = globals;
    for (const QByteArray& s : sheetStreams) stream += s;
    const qsizetype streamSize =
        std::max<qsizetype>(stream.size(), 4096);  // below that a stream would be a mini stream
    stream.append(streamSize - stream.size(), '\0');
    const quint32 sectors = static_cast<quint32>((streamSize + 511) / 512);
    stream.append(static_cast<qsizetype>(sectors) * 512 - stream.size(), '\0');

    QByteArray file;
    file += QByteArray::fromHex("d0cf11e0a1b11ae1");
    file.append(16, '\0');
    Put16(file, 0x003E);
    Put16(file, 0x0003);
    Put16(file, 0xFFFE);
    Put16(file, 9);  // 512-byte sectors
    Put16(file, 6);
    file.append(6, '\0');
    Put32(file, 0);           // directory sectors (version 3: 0)
    Put32(file, 1);           // FAT sectors
    Put32(file, 1);           // first directory sector
    Put32(file, 0);           // transaction
    Put32(file, 4096);        // mini stream cutoff
    Put32(file, 0xFFFFFFFE);  // no mini FAT
    Put32(file, 0);
    Put32(file, 0xFFFFFFFE);  // no DIFAT
    Put32(file, 0);
    Put32(file, 0);  // the FAT is sector 0
    for (int i = 1; i < 109; ++i) Put32(file, 0xFFFFFFFF);

    QByteArray fat;
    Put32(fat, 0xFFFFFFFD);  // sector 0: the FAT
    Put32(fat, 0xFFFFFFFE);  // sector 1: the directory
    for (quint32 i = 0; i < sectors; ++i) Put32(fat, i + 1 < sectors ? 2 + i + 1 : 0xFFFFFFFE);
    while (fat.size() < 512) Put32(fat, 0xFFFFFFFF);
    file += fat;

    auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (const QChar c : name) Put16(e, c.unicode());
        e.append(64 - e.size(), '\0');
        Put16(e, static_cast<quint16>(name.isEmpty() ? 0 : (name.size() + 1) * 2));
        e.append(static_cast<char>(type));
        e.append('\x01');  // black
        Put32(e, 0xFFFFFFFF);
        Put32(e, 0xFFFFFFFF);
        Put32(e, child);
        e.append(16 + 4 + 8 + 8, '\0');
        Put32(e, start);
        Put32(e, size);
        Put32(e, 0);
        return e;
    };
    QByteArray dir;
    dir += entry(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    dir += entry(streamName, 2, 0xFFFFFFFF, 2, static_cast<quint32>(streamSize));
    dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    dir += entry(QString(), 0, 0xFFFFFFFF, 0, 0);
    file += dir;
    file += stream;
    return file;
}

}  // namespace zk::test
