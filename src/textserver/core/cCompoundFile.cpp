#include "textserver/core/cCompoundFile.h"

#include <QFile>
#include <QTextDocument>

#include "richtext/core/RtfDocumentProps.h"
#include "richtext/core/RtfReader.h"

namespace cCompoundFileDetail {

void PutWord(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

int Word(const QByteArray& b, int i) { return quint8(b[2 * i]) | (quint8(b[2 * i + 1]) << 8); }

}  // namespace cCompoundFileDetail

QByteArray cCompoundFile::SystemTime(const QDateTime& at) {
    QByteArray out;
    const QDate d = at.date();
    const QTime t = at.time();
    for (const int v :
         {d.year(), d.month(), d.dayOfWeek() % 7, d.day(), t.hour(), t.minute(), t.second(), t.msec()})
        cCompoundFileDetail::PutWord(out, v);
    return out;
}

QDateTime cCompoundFile::FromSystemTime(const QVariant& value) {
    if (value.typeId() != QMetaType::QByteArray) return {};
    const QByteArray b = value.toByteArray();
    if (b.size() != 16) return {};
    using cCompoundFileDetail::Word;
    if (Word(b, 0) == 0 || Word(b, 1) == 0 || Word(b, 3) == 0) return {};
    const QDate date(Word(b, 0), Word(b, 1), Word(b, 3));
    const QTime time(Word(b, 4), Word(b, 5), Word(b, 6));
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

qint16 cCompoundFile::GetFileSummaryInformation(const QString& folder, const QString& file,
                                                QVariantMap& values, bool bErrorMsg) {
    Q_UNUSED(bErrorMsg)
    values.clear();
    QFile f(folder + file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = f.read(zk::rtf::kMaxInputBytes);
    if (!zk::rtf::IsRtf(bytes)) return 0;
    QTextDocument doc;
    zk::rtf::Read(bytes, doc);
    const std::optional<zk::rtf::DocumentInfo> info = zk::rtf::GetDocumentInfo(doc);
    if (!info) return 1;  // a template without properties: no values
    if (!info->title.isEmpty()) values.insert(QStringLiteral("DocTitle"), info->title);
    if (!info->author.isEmpty()) values.insert(QStringLiteral("DocAuthor"), info->author);
    if (info->created.isValid()) values.insert(QStringLiteral("DocCreated"), SystemTime(info->created));
    if (info->revised.isValid()) {
        values.insert(QStringLiteral("DocLastSaved"), SystemTime(info->revised));
        values.insert(QStringLiteral("DocLastSavedStringShort"),
                      info->revised.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    }
    return 1;
}
