/*
 * Reads and changes single properties of a compound file by turning a whole property set stream
 * into libgsf metadata and, for writing, back into bytes. Both directions find the stream by the
 * set's type and the property by its identifier in the same two tables. Writing loads the old set
 * first, applies the listed changes in memory and replaces the stream in one step at the end, so a
 * rejected identifier or value leaves the stored set as it was. Storage errors are reduced to the
 * few result codes of the header.
 */
#include "textserver/core/SummaryInformation.h"

#include <QFileInfo>

#include <gsf/gsf-doc-meta-data.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-meta-names.h>
#include <gsf/gsf-msole-utils.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-timestamp.h>

#include "textserver/core/CompoundStorage.h"

namespace zk::textserver::SummaryInformation {

namespace SummaryInformationDetail {

struct Name {
    qint32 id;
    const char* name;
};

// The properties of each set by identifier, as libgsf names them.
constexpr Name kSummary[] = {
    {2, GSF_META_NAME_TITLE},         {3, GSF_META_NAME_SUBJECT},        {4, GSF_META_NAME_CREATOR},
    {5, GSF_META_NAME_KEYWORDS},      {6, GSF_META_NAME_DESCRIPTION},    {7, GSF_META_NAME_TEMPLATE},
    {8, GSF_META_NAME_LAST_SAVED_BY}, {9, GSF_META_NAME_REVISION_COUNT}, {10, GSF_META_NAME_EDITING_DURATION},
    {11, GSF_META_NAME_LAST_PRINTED}, {12, GSF_META_NAME_DATE_CREATED},  {13, GSF_META_NAME_DATE_MODIFIED},
    {14, GSF_META_NAME_PAGE_COUNT},   {15, GSF_META_NAME_WORD_COUNT},    {16, GSF_META_NAME_CHARACTER_COUNT},
    {18, GSF_META_NAME_GENERATOR},    {19, GSF_META_NAME_SECURITY},
};
constexpr Name kDocumentSummary[] = {
    {2, GSF_META_NAME_CATEGORY},        {3, GSF_META_NAME_PRESENTATION_FORMAT},
    {4, GSF_META_NAME_BYTE_COUNT},      {5, GSF_META_NAME_LINE_COUNT},
    {6, GSF_META_NAME_PARAGRAPH_COUNT}, {7, GSF_META_NAME_SLIDE_COUNT},
    {8, GSF_META_NAME_NOTE_COUNT},      {9, GSF_META_NAME_HIDDEN_SLIDE_COUNT},
    {10, GSF_META_NAME_MM_CLIP_COUNT},  {14, GSF_META_NAME_MANAGER},
    {15, GSF_META_NAME_COMPANY},
};

// The same identifier means different things in the two sets: 2 is the title in type 1 and the
// category in type 2. Null for an identifier not in the table, such as 17 in type 1; reading turns
// that into an empty value, writing into kDamagedSet.
const char* NameOf(qint16 type, qint32 id) {
    if (type == 1) {
        for (const Name& n : kSummary)
            if (n.id == id) return n.name;
    } else {
        for (const Name& n : kDocumentSummary)
            if (n.id == id) return n.name;
    }
    return nullptr;
}

// For these identifiers ToGValue takes only date forms; a number or a text is refused.
bool IsDate(qint16 type, qint32 id) { return type == 1 && (id == 11 || id == 12 || id == 13); }

// The leading control character belongs to the stream name. It is written in octal because such an
// escape ends after three digits, while a hexadecimal one would swallow the D of the second name.
const char* StreamOf(qint16 type) {
    return type == 1 ? "\005SummaryInformation" : "\005DocumentSummaryInformation";
}

// Owns one reference to the metadata, so every early return of the callers releases it. Copying is
// barred because two destructors would drop the same reference.
struct Meta {
    GsfDocMetaData* p = gsf_doc_meta_data_new();
    Meta() = default;
    ~Meta() { g_object_unref(p); }
    Meta(const Meta&) = delete;
    Meta& operator=(const Meta&) = delete;
};

// Reads the set's bytes into `meta`; false when libgsf refuses them.
bool ReadSet(const QByteArray& bytes, Meta& meta) {
    // FALSE means that the input does not take over the buffer; `bytes` must outlive it, which
    // holds as the input is released before the return.
    GsfInput* input =
        gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    if (!input) return false;
    // Null means success; an error returned here belongs to the caller and has to be freed.
    GError* error = gsf_doc_meta_data_read_from_msole(meta.p, input);
    g_object_unref(input);
    if (!error) return true;
    g_error_free(error);
    return false;
}

// Cuts after decoding, so no UTF-8 sequence is split by the limit. A null text, which a string
// GValue may hold, gives an empty string.
QString Capped(const char* text) { return QString::fromUtf8(text).left(kMaxText); }

QVariant ToVariant(const GValue* v) {
    if (!v) return {};
    if (G_VALUE_HOLDS_STRING(v)) return Capped(g_value_get_string(v));
    if (G_VALUE_HOLDS_INT(v)) return g_value_get_int(v);
    // Counts above the int range are clamped: 3000000000 comes back as 2147483647 and not as a
    // negative number.
    if (G_VALUE_HOLDS_UINT(v)) return int(std::min<guint>(g_value_get_uint(v), G_MAXINT));
    if (G_VALUE_HOLDS_BOOLEAN(v)) return bool(g_value_get_boolean(v));
    if (VAL_IS_GSF_TIMESTAMP(v)) {
        const auto* stamp = static_cast<const GsfTimestamp*>(g_value_get_boxed(v));
        if (!stamp) return {};
        return SystemTime(QDateTime::fromSecsSinceEpoch(qint64(stamp->timet)).toLocalTime());
    }
    // Any other type comes back as GLib's printable rendering of the value, a new string to be
    // freed here.
    gchar* text = g_strdup_value_contents(v);
    const QString out = Capped(text);
    g_free(text);
    return out;
}

// A new GValue for `value` as the property wants it; null for a value of
// another kind.
GValue* ToGValue(qint16 type, qint32 id, const QVariant& value) {
    // g_value_init requires a zero-filled GValue, hence g_new0. The caller owns the result.
    auto* v = g_new0(GValue, 1);
    if (IsDate(type, id)) {
        const QDateTime at = value.typeId() == QMetaType::QDateTime    ? value.toDateTime()
                             : value.typeId() == QMetaType::QByteArray ? FromSystemTime(value.toByteArray())
                                                                       : QDateTime();
        // The seconds are cast to unsigned below, so a date before 1970 would turn into a huge
        // one; it is refused instead.
        if (!at.isValid() || at.toSecsSinceEpoch() < 0) {
            g_free(v);
            return nullptr;
        }
        GsfTimestamp* stamp = gsf_timestamp_new();
        gsf_timestamp_set_time(stamp, guint64(at.toSecsSinceEpoch()));
        g_value_init(v, GSF_TIMESTAMP_TYPE);
        gsf_timestamp_to_value(stamp, v);
        gsf_timestamp_free(stamp);
        return v;
    }
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            g_value_init(v, G_TYPE_INT);
            g_value_set_int(v, value.toInt());
            return v;
        case QMetaType::Bool:
            g_value_init(v, G_TYPE_BOOLEAN);
            g_value_set_boolean(v, value.toBool());
            return v;
        case QMetaType::QString: {
            g_value_init(v, G_TYPE_STRING);
            // The temporary UTF-8 bytes live until the end of the statement, which is enough
            // because GLib copies the string.
            g_value_set_string(v, value.toString().left(kMaxText).toUtf8().constData());
            return v;
        }
        // The GValue has not been initialised on this path, so freeing its memory is all the
        // cleanup needed.
        default: g_free(v); return nullptr;
    }
}

}  // namespace SummaryInformationDetail

qint32 ReadSummaryInformation(const QString& path, qint16 type, const QList<qint32>& ids,
                              QVariantList& values) {
    namespace D = SummaryInformationDetail;
    // Emptied first, so a failure gives no values; after kDone there is exactly one for each
    // identifier.
    values.clear();
    if (type != 1 && type != 2) return kDamagedSet;
    qint32 error = 0;
    const std::shared_ptr<CompoundStorage> storage = CompoundStorage::Open(path, kStgmRead, error);
    // A missing path or denied access counts as no file; other errors, such as 30251 for an
    // invalid header, count as no compound file.
    if (!storage)
        return error == kStgFileNotFound || error == kStgPathNotFound || error == kStgAccessDenied
                   ? kNoFile
                   : kNoCompoundFile;
    const std::optional<QByteArray> set = storage->OpenStream(QString::fromLatin1(D::StreamOf(type)), error);
    if (!set) return kNoPropertySet;
    D::Meta meta;
    if (!D::ReadSet(*set, meta)) return kDamagedSet;
    for (const qint32 id : ids) {
        const char* name = D::NameOf(type, id);
        const GsfDocProp* prop = name ? gsf_doc_meta_data_lookup(meta.p, name) : nullptr;
        values.append(prop ? D::ToVariant(gsf_doc_prop_get_val(prop)) : QVariant());
    }
    return kDone;
}

qint32 WriteSummaryInformation(const QString& path, qint16 type, const QList<qint32>& ids,
                               const QVariantList& values) {
    namespace D = SummaryInformationDetail;
    // The loop below walks both lists with one index, so they must be equally long.
    if ((type != 1 && type != 2) || ids.size() != values.size()) return kDamagedSet;
    qint32 error = 0;
    // Create gets no kStgmCreate, so a file that appears between the check and the call is not
    // replaced.
    std::shared_ptr<CompoundStorage> storage = QFileInfo::exists(path)
                                                   ? CompoundStorage::Open(path, kStgmReadWrite, error)
                                                   : CompoundStorage::Create(path, kStgmReadWrite, error);
    // The path is looked up again: a file that is there but was refused is no compound file, while
    // one that could not be created or accessed gives kNoFile.
    if (!storage) return QFileInfo::exists(path) && error != kStgAccessDenied ? kNoCompoundFile : kNoFile;
    const QString stream = QString::fromLatin1(D::StreamOf(type));
    D::Meta meta;
    // A missing set is no error, the metadata then starts empty. One that cannot be read stops the
    // write, as replacing it would lose its other properties.
    if (const std::optional<QByteArray> old = storage->OpenStream(stream, error);
        old && !D::ReadSet(*old, meta))
        return kDamagedSet;
    for (qsizetype i = 0; i < ids.size(); ++i) {
        const char* name = D::NameOf(type, ids[i]);
        if (!name) return kDamagedSet;
        // An empty QVariant removes the property, the counterpart of what reading gives for a
        // missing one.
        if (!values[i].isValid()) {
            gsf_doc_meta_data_remove(meta.p, name);
            continue;
        }
        GValue* v = D::ToGValue(type, ids[i], values[i]);
        if (!v) return kDamagedSet;
        // The name is a constant from the table, and the metadata frees what it takes, so it gets
        // a heap copy.
        gsf_doc_meta_data_insert(meta.p, g_strdup(name), v);  // takes both
    }
    GsfOutput* out = gsf_output_memory_new();
    // The last argument selects which of the two sets libgsf writes, true for the document
    // summary; it must agree with the stream name.
    const bool written = gsf_doc_meta_data_write_to_msole(meta.p, out, type == 2);
    gsf_output_close(out);
    QByteArray bytes;
    // The buffer belongs to the output object, so the bytes are copied before it is released.
    if (written)
        bytes = QByteArray(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(out))),
                           qsizetype(gsf_output_size(out)));
    g_object_unref(out);
    if (!written) return kDamagedSet;
    return storage->CreateStream(stream, bytes, kStgmCreate, error) ? kDone : kNoFile;
}

QByteArray SystemTime(const QDateTime& at) {
    QByteArray out;
    const QDate d = at.date();
    const QTime t = at.time();
    // Qt counts Sunday as 7 and SYSTEMTIME as 0, hence the remainder. Each word goes out low byte
    // first: 2024 is 0x07E8 and becomes E8 07.
    for (const int v :
         {d.year(), d.month(), d.dayOfWeek() % 7, d.day(), t.hour(), t.minute(), t.second(), t.msec()}) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    }
    return out;
}

QDateTime FromSystemTime(const QByteArray& b) {
    if (b.size() < 16) return {};
    // The casts to quint8 keep bytes above 7F from becoming negative where char is signed: E8 07
    // gives 232 + 1792 = 2024.
    const auto word = [&b](int i) { return int(quint8(b[2 * i]) | (quint8(b[2 * i + 1]) << 8)); };
    // Word 2, the day of the week, is skipped because it follows from the date.
    const QDate date(word(0), word(1), word(3));
    const QTime time(word(4), word(5), word(6));
    if (!date.isValid() || !time.isValid()) return {};
    return QDateTime(date, time);
}

}  // namespace zk::textserver::SummaryInformation
