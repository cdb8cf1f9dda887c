#include "base/records/RecordLayout.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/diag/Trace.h"

namespace GLTyp {

QString NulText(int n) { return QString(n, QChar(u'\0')); }

RecordReader::RecordReader(const QByteArray& bytes, int size)
    : bytes_(bytes.size() >= size ? bytes : bytes + QByteArray(size - bytes.size(), '\0')) {}

QByteArray RecordReader::field(int offset, int width) const {
    return QByteArray::fromRawData(bytes_.constData() + offset, width);
}

void RecordReader::get(int offset, int width, QString& v) const { v = zk::FromAnsi(field(offset, width)); }
void RecordReader::get(int offset, int width, QByteArray& v) const { v = bytes_.mid(offset, width); }
void RecordReader::get(int offset, int width, qint16& v) const { v = zk::CVI(field(offset, width)); }
void RecordReader::get(int offset, int width, qint32& v) const { v = zk::CVL(field(offset, width)); }
void RecordReader::get(int offset, int width, float& v) const { v = zk::CVS(field(offset, width)); }
void RecordReader::get(int offset, int width, double& v) const { v = zk::CVD(field(offset, width)); }

RecordWriter::RecordWriter(int size, const char* type) : out_(size, '\0'), type_(type) {}

void RecordWriter::place(int offset, const QByteArray& bytes) {
    std::copy(bytes.cbegin(), bytes.cend(), out_.begin() + offset);
}

void RecordWriter::put(int offset, int width, const char* name, const QString& v) {
    int lost = 0;
    QByteArray ansi = zk::ToAnsi(v, &lost);
    if (lost > 0)
        BIBModul01::Trace3(QStringLiteral("GLTyp"),
                           QStringLiteral("{1}.{2}: {3} Zeichen ohne ANSI-Code als \"?\" geschrieben"),
                           QString::fromLatin1(type_), QString::fromLatin1(name), lost, 3);
    if (ansi.size() > width) ansi.truncate(width);
    if (ansi.size() < width) ansi.append(width - ansi.size(), ' ');
    place(offset, ansi);
}

void RecordWriter::put(int offset, int width, const char* /*name*/, const QByteArray& v) {
    place(offset, v.size() > width ? v.left(width) : v);  // the rest stays 0
}

void RecordWriter::put(int offset, int, const char*, qint16 v) { place(offset, zk::MKI(v)); }
void RecordWriter::put(int offset, int, const char*, qint32 v) { place(offset, zk::MKL(v)); }
void RecordWriter::put(int offset, int, const char*, float v) { place(offset, zk::MKS(v)); }
void RecordWriter::put(int offset, int, const char*, double v) { place(offset, zk::MKD(v)); }

}  // namespace GLTyp
