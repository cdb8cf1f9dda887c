/*
 * Brings document properties from files into maps keyed by name, and wraps the opening, creating,
 * reading and writing of compound storages. GetFileSummaryInformation first tries the file as RTF;
 * failing that, it requests two summary sets by identifier and pairs the values with names by
 * index. Dates travel as 16-byte SYSTEMTIME arrays and gain German text forms on their way into
 * the map. showErrorMsg_ is the only state: it governs the message boxes of opening and creating,
 * while the summary methods follow their own bErrorMsg argument and the stream methods show
 * nothing.
 */
#include "textserver/core/cCompoundFile.h"

#include <QFile>
#include <QLocale>
#include <QTextDocument>

#include <array>

#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "richtext/core/RtfDocumentProps.h"
#include "richtext/core/RtfReader.h"
#include "textserver/core/SummaryInformation.h"

namespace cCompoundFileDetail {

namespace S = zk::textserver::SummaryInformation;

// One row of a summary set: `id` is what the reader is asked for, `name` the key under which the
// value enters the map.
struct Prop {
    qint32 id;
    const char* name;  // a date writes name + "String", "StringShort" and "ByteArray"
    bool date;
};

// Ids builds the request in this order and value i is taken as row i, so the array is the single
// source for both. The declared size must match the rows: a size too large would leave rows with
// id 0 and no name.
constexpr std::array<Prop, 15> kSummary{{
    {2, "DocTitle", false},
    {3, "DocSubject", false},
    {4, "DocAuthor", false},
    {5, "DocKeywords", false},
    {6, "DocComments", false},
    {7, "DocTemplate", false},
    {8, "DocLastSavedBy", false},
    {10, "DocTotalEditingTime", false},
    {11, "DocLastPrinted", true},
    {12, "DocCreateDateTime", true},
    {13, "DocLastSaved", true},
    {14, "DocNumberOfPages", false},
    {15, "DocNumberOfWords", false},
    {16, "DocNumberOfChars", false},
    {18, "DocNameOfCreatingApp", false},
}};

// Identifiers are only unique within their set: 2 is DocCategory here but DocTitle above, and 14
// is DocManager here but DocNumberOfPages there. That is why the two sets are requested
// separately.
constexpr std::array<Prop, 5> kDocumentSummary{{
    {2, "DocCategory", false},
    {5, "DocLines", false},
    {6, "DocParagraphs", false},
    {14, "DocManager", false},
    {15, "DocCompany", false},
}};

template <size_t N>
QList<qint32> Ids(const std::array<Prop, N>& props) {
    QList<qint32> ids;
    for (const Prop& p : props) ids.append(p.id);
    return ids;
}

// The raw value as it came back; a date also as its long and short texts.
void PutDate(QVariantMap& into, const char* name, const QVariant& raw) {
    // A value that is not a byte array gives empty texts, yet all three keys are still inserted,
    // with the raw value under the last one.
    const QByteArray st = raw.typeId() == QMetaType::QByteArray ? raw.toByteArray().left(16) : QByteArray();
    const QString base = QString::fromLatin1(name);
    into.insert(
        base + QStringLiteral("String"),
        cCompoundFile::SystemTimeToString(st, QStringLiteral("Long Date"), QStringLiteral("Long Time")));
    into.insert(
        base + QStringLiteral("StringShort"),
        cCompoundFile::SystemTimeToString(st, QStringLiteral("Short Date"), QStringLiteral("Short Time")));
    into.insert(base + QStringLiteral("ByteArray"), raw);
}

// Turns a storage error number into text: 30002 gives catalogue text 24120, while 30001, which has
// no row, gives the general text 24110 followed by " (30001)".
QString StgText(qint32 number) {
    struct Row {
        qint32 number;
        int text;
    };
    static constexpr Row kRows[] = {
        {30002, 24120}, {30003, 24125}, {30004, 24130}, {30005, 24135}, {30006, 24140}, {30008, 24145},
        {30009, 24150}, {30018, 24155}, {30025, 24160}, {30029, 24165}, {30030, 24170}, {30032, 24175},
        {30033, 24180}, {30080, 24185}, {30087, 24190}, {30112, 24195}, {30250, 24200}, {30251, 24205},
        {30252, 24210}, {30253, 24215}, {30255, 24220}, {30259, 24225}, {30260, 24230}, {30261, 24235},
    };
    // These two errors show their symbolic name instead of a catalogue text.
    if (number == 30257) return QStringLiteral("STG_E_NOTCURRENT");
    if (number == 30258) return QStringLiteral("STG_E_REVERTED");
    for (const Row& r : kRows)
        if (r.number == number) return zk::Txt(r.text);
    return zk::Txt(24110) + QStringLiteral(" (") + QString::number(number) + QLatin1Char(')');
}

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace cCompoundFileDetail

bool cCompoundFile::IsCompoundFile(const QString& strFilePath) const {
    return zk::textserver::CompoundStorage::IsCompoundFile(strFilePath);
}

cCompoundFile::Storage cCompoundFile::CreateCompoundFile(const QString& strFilePath, qint32 lOpenFlags) {
    qint32 error = 0;
    Storage root = zk::textserver::CompoundStorage::Create(strFilePath, lOpenFlags, error);
    // The error number is only needed for the box; the caller just sees a null storage.
    if (!root) ShowStgError(error, QStringLiteral("cCompoundFile::CreateCompoundFile"), strFilePath);
    return root;
}

cCompoundFile::Storage cCompoundFile::OpenCompoundFile(const QString& strFilePath, qint32 lOpenFlags) {
    if (!IsCompoundFile(strFilePath)) return nullptr;
    qint32 error = 0;
    Storage root = zk::textserver::CompoundStorage::Open(strFilePath, lOpenFlags, error);
    if (!root) ShowStgError(error, QStringLiteral("cCompoundFile::OpenCompoundFile"), strFilePath);
    return root;
}

qint32 cCompoundFile::WriteStreamData(const Storage& pRootStg, const QString& strStreamName,
                                      const QVariant& vData, qint32 lAccessMode) {
    if (!pRootStg) return 0;
    // Anything but a byte array goes through its string form, so the number 12 is stored as the
    // two characters "12". A value without a string form, such as a list, becomes an empty stream.
    const QByteArray bytes =
        vData.typeId() == QMetaType::QByteArray ? vData.toByteArray() : vData.toString().toUtf8();
    qint32 error = 0;
    // The error number is dropped, so callers learn of a failure only through the 0.
    return pRootStg->CreateStream(strStreamName, bytes, lAccessMode, error) ? 1 : 0;
}

bool cCompoundFile::ReadStreamData(const Storage& pRootStg, const QString& strStreamName, QVariant& vData,
                                   qint32 lAccessMode) {
    Q_UNUSED(lAccessMode)  // streams of a storage in memory: any mode reads
    if (!pRootStg) return false;
    qint32 error = 0;
    const std::optional<QByteArray> data = pRootStg->OpenStream(strStreamName, error);
    if (!data) return false;
    // With an empty stream the result is true but `vData` keeps its earlier content, so a caller
    // that reuses a variant must clear it first to notice.
    if (!data->isEmpty()) vData = *data;
    return true;
}

qint32 cCompoundFile::GetSummaryInformation(const QString& strFilePath, qint32 SummaryType,
                                            const QList<qint32>& lIDs, QVariantList& vValues,
                                            bool bErrorMsg) {
    namespace D = cCompoundFileDetail;
    const qint32 code = D::S::ReadSummaryInformation(strFilePath, qint16(SummaryType), lIDs, vValues);
    if (code != D::S::kDone && bErrorMsg) {
        // Codes -1, -2 and -3 have a reason of their own; any other failure shows the general text
        // 24110.
        const int reason = code == -1 ? 24095 : code == -2 ? 24100 : code == -3 ? 24105 : 24110;
        zk::MsgBox(zk::Txt(24090) + D::kCrLf + D::kCrLf + zk::Txt(reason), zk::MsgStyle::vbExclamation,
                   zk::Txt(780));
    }
    return code;
}

qint32 cCompoundFile::SetSummaryInformation(const QString& strFilePath, qint32 SummaryType,
                                            const QList<qint32>& lIDs, const QVariantList& vValues,
                                            bool bErrorMsg) {
    namespace D = cCompoundFileDetail;
    const qint32 code = D::S::WriteSummaryInformation(strFilePath, qint16(SummaryType), lIDs, vValues);
    // Here only -1 has its own reason. The code is returned whether or not a box was shown.
    if (code != D::S::kDone && bErrorMsg)
        zk::MsgBox(zk::Txt(24115) + D::kCrLf + D::kCrLf + zk::Txt(code == -1 ? 24095 : 24110),
                   zk::MsgStyle::vbExclamation, zk::Txt(780));
    return code;
}

// Result and content are separate: when only one compound set could be read the result is 0, but
// `pProps` still holds that set.
qint16 cCompoundFile::GetFileSummaryInformation(const QString& strFilePath,
                                                std::optional<QVariantMap>& pProps, bool bErrorMsg) {
    namespace D = cCompoundFileDetail;
    pProps.reset();
    // Any RTF file ends here, even one without properties. 0 means the file could not be opened or
    // is not RTF, and the compound reading follows.
    if (const qint16 rtf = RtfSummary(strFilePath, pProps); rtf == 1) return 1;

    QVariantList values;
    const qint32 first = GetSummaryInformation(strFilePath, 1, D::Ids(D::kSummary), values, bErrorMsg);
    if (first == D::S::kDone) {
        pProps.emplace();
        for (size_t i = 0; i < D::kSummary.size(); ++i) {
            const D::Prop& p = D::kSummary[i];
            // value() yields an invalid variant when the list is too short, so every name gets its
            // entry in the map.
            const QVariant v = values.value(qsizetype(i));
            if (p.date)
                D::PutDate(*pProps, p.name, v);
            else
                pProps->insert(QString::fromLatin1(p.name), v);
        }
    }
    // The list is reused; clearing it keeps values of the first set from being taken for the
    // second.
    values.clear();
    const qint32 second =
        GetSummaryInformation(strFilePath, 2, D::Ids(D::kDocumentSummary), values, bErrorMsg);
    if (second == D::S::kDone) {
        // Only creates the map when the first set failed; otherwise emplace() would throw away the
        // entries already there.
        if (!pProps) pProps.emplace();
        for (size_t i = 0; i < D::kDocumentSummary.size(); ++i)
            pProps->insert(QString::fromLatin1(D::kDocumentSummary[i].name), values.value(qsizetype(i)));
    }
    return first == D::S::kDone && second == D::S::kDone ? 1 : 0;
}

qint16 cCompoundFile::GetFileSummaryInformation(const QString& folder, const QString& file,
                                                QVariantMap& values, bool bErrorMsg) {
    std::optional<QVariantMap> props;
    // The parts are joined as they are, so `folder` must end with its separator.
    const qint16 result = GetFileSummaryInformation(folder + file, props, bErrorMsg);
    // No set at all becomes an empty map; a partly read one is passed on although the result is 0.
    values = props.value_or(QVariantMap());
    return result;
}

// An RTF file answers from its \info group: title, author, the creation and
// revision times; a template without one gives an empty set.
qint16 cCompoundFile::RtfSummary(const QString& path, std::optional<QVariantMap>& pProps) {
    namespace D = cCompoundFileDetail;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    // Reads no more than the reader's input limit, so the rest of a larger file is ignored.
    const QByteArray bytes = f.read(zk::rtf::kMaxInputBytes);
    if (!zk::rtf::IsRtf(bytes)) return 0;
    QTextDocument doc;
    zk::rtf::Read(bytes, doc);
    // Created before the info group is looked up, so that an RTF file without one yields an empty
    // map and not a missing one.
    pProps.emplace();
    const std::optional<zk::rtf::DocumentInfo> info = zk::rtf::GetDocumentInfo(doc);
    if (!info) return 1;
    // Empty properties get no key here, unlike in the compound reading, where every name is
    // present. Callers should look keys up with a default.
    if (!info->title.isEmpty()) pProps->insert(QStringLiteral("DocTitle"), info->title);
    if (!info->author.isEmpty()) pProps->insert(QStringLiteral("DocAuthor"), info->author);
    // The time is packed as a SYSTEMTIME first, so PutDate produces the same three entries as for
    // a compound file.
    if (info->created.isValid()) D::PutDate(*pProps, "DocCreateDateTime", SystemTime(info->created));
    if (info->revised.isValid()) D::PutDate(*pProps, "DocLastSaved", SystemTime(info->revised));
    return 1;
}

void cCompoundFile::ShowStgError(qint32 number, const QString& procedure, const QString& filePath) const {
    namespace D = cCompoundFileDetail;
    // Suppresses only the box; the failure still reaches the caller as a null storage.
    if (!showErrorMsg_) return;
    QString message = zk::Txt(24240) + D::kCrLf + D::kCrLf + D::StgText(number) + D::kCrLf + D::kCrLf;
    if (!filePath.isEmpty()) message += QStringLiteral("Datei: ") + filePath + D::kCrLf;
    if (!procedure.isEmpty()) message += QStringLiteral("Modul: ") + procedure;
    zk::MsgBox(message, zk::MsgStyle::vbCritical, zk::Txt(1110));
}

QByteArray cCompoundFile::SystemTime(const QDateTime& at) { return cCompoundFileDetail::S::SystemTime(at); }

QDateTime cCompoundFile::FromSystemTime(const QVariant& value) {
    // Only a byte array is accepted; a variant holding a date or a string gives an invalid date.
    if (value.typeId() != QMetaType::QByteArray) return {};
    const QByteArray b = value.toByteArray();
    if (b.size() < 16) return {};
    return cCompoundFileDetail::S::FromSystemTime(b);
}

QString cCompoundFile::SystemTimeToString(const QByteArray& st, const QString& dateFormat,
                                          const QString& timeFormat) {
    // Reads word i as little-endian: the bytes E8 07 give 0x07E8, or 2024. The quint8 casts keep
    // bytes above 7F from turning negative. An array under 16 bytes reads as zeros and fails the
    // next check.
    const auto word = [&st](int i) {
        return st.size() >= 16 ? int(quint8(st[2 * i]) | (quint8(st[2 * i + 1]) << 8)) : 0;
    };
    // Word 2, the day of the week, is not consulted; the long format derives it from the date.
    if (word(0) <= 0 || word(1) <= 0 || word(3) <= 0) return {};
    const QDate date(word(0), word(1), word(3));
    const QTime time(word(4), word(5), word(6));
    // Rejects impossible dates such as 30 February; midnight passes, since only the date parts
    // must be above 0.
    if (!date.isValid() || !time.isValid()) return {};
    const QLocale german(QLocale::German, QLocale::Germany);
    // The fixed German locale makes the result independent of the system's settings. 5 March 2024,
    // 14:07:09 gives "Dienstag, 5. März 2024 14:07:09" in the long formats and "05.03.2024 14:07"
    // in the short ones, which also serve any unknown format name.
    const QString d = dateFormat == QLatin1String("Long Date") ? german.toString(date, QLocale::LongFormat)
                                                               : date.toString(QStringLiteral("dd.MM.yyyy"));
    const QString t = timeFormat == QLatin1String("Long Time") ? time.toString(QStringLiteral("HH:mm:ss"))
                                                               : time.toString(QStringLiteral("HH:mm"));
    return d + QLatin1Char(' ') + t;
}
