/*
 * Loads XML into pugixml trees and prints trees back as UTF-8. Both loaders check the size, let
 * TranscodeToUtf8 bring the bytes to UTF-8 and pass them to Parse, which refuses a DOCTYPE.
 * LoadXmlFile reads into memory from pugixml's allocator, so that a file already in UTF-8 can be
 * parsed in place and its buffer handed to the document. Both savers share Print and differ only
 * in the pugixml writer that receives the pieces.
 */
#include "base/xml/XmlDocument.h"

#include <algorithm>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "base/core/AnsiCodec.h"
#include "base/core/WholeFileWriter.h"

namespace zk::xml {

namespace XmlDocumentDetail {

// Collects pugixml's output in a byte array.
class ByteWriter : public pugi::xml_writer {
public:
    // Holds a reference only, so `out` must outlive the writer.
    explicit ByteWriter(QByteArray& out) : out_(out) {}
    void write(const void* data, size_t size) override {
        out_.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

private:
    QByteArray& out_;
};

// The comparison is exact, so `name` must be lower-case, as DeclaredEncoding returns it. The ASCII
// names are in the list because ASCII text reads the same in the ANSI code page.
bool IsAnsiName(const QByteArray& name) {
    static const char* const names[] = {"windows-1252", "cp1252",     "x-cp1252", "iso-8859-1",
                                        "iso8859-1",    "iso_8859-1", "latin1",   "latin-1",
                                        "l1",           "us-ascii",   "ascii",    "ansi_x3.4-1968"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// An empty name means that no encoding was declared, and XML then defaults to UTF-8.
bool IsUtf8Name(const QByteArray& name) { return name.isEmpty() || name == "utf-8" || name == "utf8"; }

// Decodes `bytes` with `decoder`; false when the bytes do not fit the encoding.
bool DecodeStrict(QStringDecoder& decoder, QByteArrayView bytes, QByteArray& utf8) {
    const QString text = decoder.decode(bytes);
    // `utf8` is written only after this check, so a failed decoding leaves it as it was.
    if (decoder.hasError()) return false;
    utf8 = text.toUtf8();
    return true;
}

void SetMessage(QString* message, const QString& text) {
    if (message) *message = text;
}

// A file's bytes in memory of the parser's allocator, so that a document
// can be parsed in it and take it over. Frees it unless taken.
class ParserBuffer {
public:
    ParserBuffer() = default;
    ~ParserBuffer() {
        // Memory from pugixml's allocation function has to go back through its matching
        // deallocation function, also when a program has installed its own pair.
        if (data_) pugi::get_memory_deallocation_function()(data_);
    }
    // A copy would free the same memory a second time.
    ParserBuffer(const ParserBuffer&) = delete;
    ParserBuffer& operator=(const ParserBuffer&) = delete;

    char* data() const { return data_; }
    qsizetype size() const { return size_; }
    char* release() {
        char* d = data_;
        // With the pointer cleared the destructor frees nothing; from here on the caller owns the
        // memory.
        data_ = nullptr;
        return d;
    }

    // Reads `file` to its end, at most kMaxXmlBytes + 1 bytes, so that a
    // file that grew since its size was checked is caught too.
    bool readAll(QFile& file) {
        // The one byte over the maximum lets the caller tell a file of exactly kMaxXmlBytes from a
        // larger one.
        const qint64 limit = kMaxXmlBytes + 1;
        // The extra byte leaves room for the read that finds the end. A file of 10 bytes gets a
        // capacity of 11: the first read can fill 10, the next returns 0, and no second allocation
        // is needed. It also keeps the capacity above zero when the size is reported as 0.
        qint64 capacity = std::min<qint64>(std::max<qint64>(file.size(), 0) + 1, limit);
        if (!grow(capacity)) return false;
        for (;;) {
            if (size_ == capacity) {
                // A full buffer at the limit counts as success here; LoadXmlFile then refuses it
                // by its size.
                if (capacity == limit) return true;
                capacity = std::min<qint64>(capacity * 2, limit);
                if (!grow(capacity)) return false;
            }
            const qint64 n = file.read(data_ + size_, capacity - size_);
            if (n < 0) return false;
            if (n == 0) return true;
            size_ += static_cast<qsizetype>(n);
        }
    }

private:
    bool grow(qint64 capacity) {
        // On failure the old block stays in place and the destructor frees it.
        char* neu = static_cast<char*>(pugi::get_memory_allocation_function()(static_cast<size_t>(capacity)));
        if (!neu) return false;
        if (data_) {
            std::memcpy(neu, data_, static_cast<size_t>(size_));
            pugi::get_memory_deallocation_function()(data_);
        }
        data_ = neu;
        return true;
    }

    char* data_ = nullptr;
    qsizetype size_ = 0;
};

// Parses the UTF-8 text `utf8` into `doc`; parsed in place and handed to
// the document when `own` holds it. A refused document leaves `doc` empty.
XmlResult Parse(pugi::xml_document& doc, const QByteArray& utf8, ParserBuffer* own) {
    // By default pugixml skips a DOCTYPE without a trace. With parse_doctype it becomes a node,
    // which the loop below can find and refuse.
    const unsigned flags = pugi::parse_default | pugi::parse_doctype;
    const size_t size = static_cast<size_t>(utf8.size());
    // The encoding is given outright, because a transcoded text may still declare its former one,
    // such as UTF-16. With `own`, `utf8` must be a view of that same buffer: parsing changes the
    // bytes in place and the document frees them, so `utf8` must not be read afterwards.
    const pugi::xml_parse_result parsed =
        own ? doc.load_buffer_inplace_own(own->release(), size, flags, pugi::encoding_utf8)
            : doc.load_buffer(utf8.constData(), size, flags, pugi::encoding_utf8);
    if (!parsed) {
        const XmlResult failure{XmlError::Parse, QString::fromUtf8(parsed.description()),
                                static_cast<qint64>(parsed.offset)};
        doc.reset();
        return failure;
    }
    for (const pugi::xml_node& child : doc.children()) {
        if (child.type() == pugi::node_doctype) {
            doc.reset();
            return {XmlError::Doctype, QStringLiteral("XML-Dokumente mit DOCTYPE werden nicht gelesen."), -1};
        }
    }
    return {};
}

// Hands pugixml's output to a whole-file writer, which gathers it in pieces
// and stops at the first failed write.
class FileWriter : public pugi::xml_writer {
public:
    explicit FileWriter(WholeFileWriter& file) : file_(file) {}
    void write(const void* data, size_t size) override {
        // pugixml's write returns nothing, so a failure cannot be reported from here; SaveXmlFile
        // takes the outcome from commit().
        file_.write(static_cast<const char*>(data), static_cast<qint64>(size));
    }

private:
    WholeFileWriter& file_;
};

void Print(const pugi::xml_document& doc, const XmlWriteOptions& options, pugi::xml_writer& writer) {
    if (options.declaration) {
        const char decl[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        // sizeof counts the closing zero byte, so of the 40 bytes 39 are written with the line
        // break, or 38 without it when the output is not indented.
        writer.write(decl, sizeof decl - (options.indent ? 1 : 2));
    }
    const unsigned flags = options.indent ? pugi::format_indent : pugi::format_raw;
    for (const pugi::xml_node& child : doc.children()) {
        // Print writes its own declaration or none at all; one from the tree would be a second
        // one.
        if (child.type() == pugi::node_declaration) continue;
        child.print(writer, "\t", flags, pugi::encoding_utf8, 0);
    }
}

}  // namespace XmlDocumentDetail

QByteArray DeclaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    // The search ends at the declaration's "?>", so the word "encoding" further on in the document
    // is not mistaken for it.
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    const QByteArray decl = bytes.left(end);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0) return {};
    // 8 is the length of "encoding". Blanks are allowed on both sides of the equals sign: encoding
    // = 'Latin1' gives latin1.
    qsizetype i = at + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
    if (i >= decl.size() || decl[i] != '=') return {};
    ++i;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '\t' || decl[i] == '\r' || decl[i] == '\n')) ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\'')) return {};
    // The value ends at the same kind of quote that opened it.
    const char quote = decl[i];
    const qsizetype close = decl.indexOf(quote, i + 1);
    if (close < 0) return {};
    return decl.mid(i + 1, close - i - 1).trimmed().toLower();
}

bool TranscodeToUtf8(const QByteArray& bytes, QByteArray& utf8, QString* message) {
    using namespace XmlDocumentDetail;
    // `utf8` must be a different object from `bytes`, which this would empty. After a failure it
    // stays empty.
    utf8.clear();
    // Byte-order marks, and UTF-16 without one (told by the "<?" it starts with).
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder dec(QStringConverter::Utf8);
        if (DecodeStrict(dec, QByteArrayView(bytes).sliced(3), utf8)) return true;
        SetMessage(message, QStringLiteral("Der Text ist kein gültiges UTF-8."));
        return false;
    }
    // The lengths are given because a C string would end at the first zero byte. This has to come
    // before the declaration is looked at, since DeclaredEncoding searches for single-byte text
    // and finds nothing in UTF-16.
    const bool le = bytes.startsWith("\xFF\xFE") || bytes.startsWith(QByteArrayView("<\0?\0", 4));
    const bool be = bytes.startsWith("\xFE\xFF") || bytes.startsWith(QByteArrayView("\0<\0?", 4));
    if (le || be) {
        QStringDecoder dec(le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const bool bom = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
        if (DecodeStrict(dec, QByteArrayView(bytes).sliced(bom ? 2 : 0), utf8)) return true;
        SetMessage(message, QStringLiteral("Der Text ist kein gültiges UTF-16."));
        return false;
    }
    const QByteArray name = DeclaredEncoding(bytes);
    if (IsUtf8Name(name)) {
        // Valid UTF-8 (no byte-order mark here) decodes and encodes back to
        // the same bytes: take them as they are. What is not valid takes the
        // decoder's way, which drops a sequence cut short at the end.
        if (QByteArrayView(bytes).isValidUtf8()) {
            // Shares the data instead of copying it; LoadXmlFile relies on the unchanged pointer
            // to recognise this case.
            utf8 = bytes;
            return true;
        }
        QStringDecoder dec(QStringConverter::Utf8);
        if (DecodeStrict(dec, bytes, utf8)) return true;
        SetMessage(message, QStringLiteral("Der Text ist kein gültiges UTF-8."));
        return false;
    }
    if (IsAnsiName(name)) {
        utf8 = zk::FromAnsi(bytes).toUtf8();
        return true;
    }
    // A declaration that could be read byte by byte contradicts these names, and real UTF-16 was
    // already handled above.
    if (name.startsWith("utf-16") || name.startsWith("utf-32") || name.startsWith("ucs")) {
        SetMessage(
            message,
            QStringLiteral("Die Kodierung \"%1\" passt nicht zum Text.").arg(QString::fromLatin1(name)));
        return false;
    }
    QStringDecoder dec(name.constData());
    if (!dec.isValid()) {
        SetMessage(message, QStringLiteral("Unbekannte Kodierung \"%1\".").arg(QString::fromLatin1(name)));
        return false;
    }
    if (DecodeStrict(dec, bytes, utf8)) return true;
    SetMessage(message,
               QStringLiteral("Der Text passt nicht zur Kodierung \"%1\".").arg(QString::fromLatin1(name)));
    return false;
}

XmlResult LoadXml(pugi::xml_document& doc, const QByteArray& bytes) {
    doc.reset();
    if (bytes.size() > kMaxXmlBytes)
        return {XmlError::TooLarge, QStringLiteral("Die XML-Datei ist größer als 64 MB."), -1};
    QByteArray utf8;
    QString message;
    if (!TranscodeToUtf8(bytes, utf8, &message)) return {XmlError::Encoding, message, -1};
    return XmlDocumentDetail::Parse(doc, utf8, nullptr);
}

XmlResult LoadXmlFile(pugi::xml_document& doc, const QString& path) {
    using namespace XmlDocumentDetail;
    doc.reset();
    const QFileInfo info(path);
    // Refuses an oversized file before any memory is taken for it. A path that is no file goes on
    // to open(), which supplies the error text.
    if (info.isFile() && info.size() > kMaxXmlBytes)
        return {XmlError::TooLarge, QStringLiteral("Die XML-Datei ist größer als 64 MB."), -1};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {XmlError::FileOpen, file.errorString(), -1};
    // The bytes go into a buffer of the parser's own, which a document in
    // UTF-8 is then parsed in and kept by, without a copy.
    ParserBuffer buffer;
    if (!buffer.readAll(file)) return {XmlError::FileOpen, file.errorString(), -1};
    // A view without ownership: it is valid only as long as the memory in `buffer` is.
    const QByteArray bytes = QByteArray::fromRawData(buffer.data(), buffer.size());
    if (bytes.size() > kMaxXmlBytes)
        return {XmlError::TooLarge, QStringLiteral("Die XML-Datei ist größer als 64 MB."), -1};
    QByteArray utf8;
    QString message;
    if (!TranscodeToUtf8(bytes, utf8, &message)) return {XmlError::Encoding, message, -1};
    // The same bytes back: the file was UTF-8 already.
    const bool unchanged = utf8.constData() == bytes.constData();
    return Parse(doc, utf8, unchanged ? &buffer : nullptr);
}

QByteArray SaveXml(const pugi::xml_document& doc, const XmlWriteOptions& options) {
    QByteArray out;
    XmlDocumentDetail::ByteWriter writer(out);
    XmlDocumentDetail::Print(doc, options, writer);
    return out;
}

XmlResult SaveXmlFile(const pugi::xml_document& doc, const QString& path, const XmlWriteOptions& options) {
    WholeFileWriter file(path);
    if (!file.open()) return {XmlError::Write, file.errorString(), -1};
    XmlDocumentDetail::FileWriter writer(file);
    XmlDocumentDetail::Print(doc, options, writer);
    // Printing reports no errors of its own, so success is known only after this call.
    if (!file.commit()) return {XmlError::Write, file.errorString(), -1};
    return {};
}

QString XmlText(const pugi::xml_node& node) { return QString::fromUtf8(node.text().get()); }

QString XmlText(const pugi::xml_attribute& attr) { return QString::fromUtf8(attr.value()); }

// `node` is a handle, so the change reaches the tree although it is passed by value. pugixml
// copies the text, which lets the temporary UTF-8 array go at the end of the statement.
void SetXmlText(pugi::xml_node node, const QString& text) { node.text().set(text.toUtf8().constData()); }

void SetXmlText(pugi::xml_attribute attr, const QString& text) { attr.set_value(text.toUtf8().constData()); }

}  // namespace zk::xml
