/*
 * Moves single fields between a record's bytes and its struct members. The generated `fromBytes`
 * calls `get` once per field row on one RecordReader, `toBytes` calls `put` once per row on one
 * RecordWriter and then takes the buffer; the member's type picks the overload. Offsets and widths
 * are not checked here: they rest on the `LayoutIsComplete` assertion in ZK_RECORD_DEFINE.
 */
#include "base/records/RecordLayout.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/diag/Trace.h"

namespace GLTyp {

QString NulText(int n) { return QString(n, QChar(u'\0')); }

// The padding keeps `field` from pointing past the end: 500 bytes for a 512-byte record gain 12
// zero bytes.
RecordReader::RecordReader(const QByteArray& bytes, int size)
    : bytes_(bytes.size() >= size ? bytes : bytes + QByteArray(size - bytes.size(), '\0')) {}

// The result borrows the memory of `bytes_` without copying, so it must not outlive the reader.
QByteArray RecordReader::field(int offset, int width) const {
    return QByteArray::fromRawData(bytes_.constData() + offset, width);
}

void RecordReader::get(int offset, int width, QString& v) const { v = zk::FromAnsi(field(offset, width)); }
// Uses `mid` instead of `field` because the value stays in the record after the reader is gone.
void RecordReader::get(int offset, int width, QByteArray& v) const { v = bytes_.mid(offset, width); }
void RecordReader::get(int offset, int width, qint16& v) const { v = zk::CVI(field(offset, width)); }
void RecordReader::get(int offset, int width, qint32& v) const { v = zk::CVL(field(offset, width)); }
void RecordReader::get(int offset, int width, float& v) const { v = zk::CVS(field(offset, width)); }
void RecordReader::get(int offset, int width, double& v) const { v = zk::CVD(field(offset, width)); }

RecordWriter::RecordWriter(int size, const char* type) : out_(size, '\0'), type_(type) {}

// Texts and numbers go straight into the record's buffer: a record is
// written for every line of every chain, so no field costs an allocation.
void RecordWriter::put(int offset, int width, const char* name, const QString& v) {
    const int lost = zk::ToAnsiField(v, out_.data() + offset, width);
    if (lost > 0)
        BIBModul01::Trace3(QStringLiteral("GLTyp"),
                           QStringLiteral("{1}.{2}: {3} Zeichen ohne ANSI-Code als \"?\" geschrieben"),
                           QString::fromLatin1(type_), QString::fromLatin1(name), lost, 3);
}

void RecordWriter::put(int offset, int width, const char* /*name*/, const QByteArray& v) {
    // The rest stays 0.
    std::memcpy(out_.data() + offset, v.constData(), size_t(std::min<qsizetype>(v.size(), width)));
}

// Stores byte by byte, so odd offsets work: -1 in `DokuSys` fills bytes 7 and 8 with FF.
void RecordWriter::put(int offset, int, const char*, qint16 v) { qToLittleEndian(v, out_.data() + offset); }
void RecordWriter::put(int offset, int, const char*, qint32 v) { qToLittleEndian(v, out_.data() + offset); }
void RecordWriter::put(int offset, int, const char*, float v) {
    qToLittleEndian(std::bit_cast<quint32>(v), out_.data() + offset);
}
void RecordWriter::put(int offset, int, const char*, double v) {
    qToLittleEndian(std::bit_cast<quint64>(v), out_.data() + offset);
}

}  // namespace GLTyp
