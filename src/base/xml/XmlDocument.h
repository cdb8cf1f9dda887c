// The XML layer: reading and writing XML documents over pugixml.
//
// Reading refuses what the program never needs and an outside file could
// abuse: any document with a DOCTYPE, and files over 64 MB. The encoding
// declaration is honoured: Windows-1252 (also when labelled ISO-8859-1, as
// older programs wrote it) and UTF-16 are transcoded to UTF-8 before parsing,
// so every text in the tree is UTF-8. Writing always produces UTF-8 with its
// own declaration. Callers work on the pugixml nodes directly; XmlText and
// SetXmlText convert between node texts and QString.
#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace zk::xml {

// The largest document the layer reads.
inline constexpr qint64 kMaxXmlBytes = qint64(64) * 1024 * 1024;

enum class XmlError {
    None,
    FileOpen,  // the file could not be opened or read
    TooLarge,  // larger than kMaxXmlBytes
    Doctype,   // the document has a DOCTYPE
    Encoding,  // the declared encoding is unknown, or the bytes do not fit it
    Parse,     // not well-formed
    Write,     // the file could not be written
};

struct XmlResult {
    XmlError error = XmlError::None;
    QString message;     // what went wrong, for a message or the trace (empty on success)
    qint64 offset = -1;  // byte offset of a parse error in the (UTF-8) text, else -1

    bool ok() const { return error == XmlError::None; }
    explicit operator bool() const { return ok(); }
};

// Parses `bytes` into `doc` (cleared first). On failure `doc` is empty.
XmlResult LoadXml(pugi::xml_document& doc, const QByteArray& bytes);
// Reads the file `path` and parses it like LoadXml.
XmlResult LoadXmlFile(pugi::xml_document& doc, const QString& path);

// The encoding named in the declaration at the start of `bytes`, lower-case,
// or empty when there is none.
QByteArray DeclaredEncoding(const QByteArray& bytes);
// `bytes` as UTF-8 following its byte-order mark or declaration; false when
// the encoding is unknown or the bytes are not valid in it.
bool TranscodeToUtf8(const QByteArray& bytes, QByteArray& utf8, QString* message = nullptr);

struct XmlWriteOptions {
    bool indent = true;       // one element a line, indented by a tab
    bool declaration = true;  // starts with <?xml version="1.0" encoding="UTF-8"?>
};

// The document as UTF-8 text. Declaration nodes in `doc` are not written; the
// layer writes its own.
QByteArray SaveXml(const pugi::xml_document& doc, const XmlWriteOptions& options = {});
// Writes the document to `path` through a temporary file that replaces the old
// file only when it is complete.
XmlResult SaveXmlFile(const pugi::xml_document& doc, const QString& path,
                      const XmlWriteOptions& options = {});

// The text of a node (its first PCDATA or CDATA child) or attribute as QString.
QString XmlText(const pugi::xml_node& node);
QString XmlText(const pugi::xml_attribute& attr);
// Sets the text of a node or attribute from a QString.
void SetXmlText(pugi::xml_node node, const QString& text);
void SetXmlText(pugi::xml_attribute attr, const QString& text);

}  // namespace zk::xml
