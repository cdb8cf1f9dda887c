// Reading .xlsx workbooks: the package's relationships lead from the
// workbook part to its sheets, shared strings and styles; cells are shared
// strings, inline strings, formula texts, numbers, truth values, error codes
// and ISO dates. Element and attribute names are compared by their local
// part, so documents that write a namespace prefix on every element read too.
#include <algorithm>
#include <cmath>
#include <cstring>

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <QUrl>

#include "base/workbook/WorkbookReaders.h"
#include "base/workbook/XlsxPackage.h"
#include "base/xml/XmlDocument.h"

namespace zk::workbook {

namespace XlsxReadDetail {

const char* LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool IsElement(const pugi::xml_node& node, const char* local) {
    return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), local) == 0;
}

pugi::xml_node Child(const pugi::xml_node& node, const char* local) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
        if (IsElement(c, local)) return c;
    return {};
}

pugi::xml_attribute Attr(const pugi::xml_node& node, const char* local) {
    for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
        if (std::strcmp(LocalName(a.name()), local) == 0) return a;
    return {};
}

QString AttrText(const pugi::xml_node& node, const char* local) { return xml::XmlText(Attr(node, local)); }

// Parses a part with the XML layer's rules. Texts that consist of blanks only
// are kept: the layer's parse drops them, so a document that has such texts
// (marked xml:space="preserve") is parsed once more, keeping them, after the
// layer has accepted it.
WorkbookResult LoadPart(const XlsxPackage& package, const QString& name, pugi::xml_document& doc) {
    QByteArray bytes;
    if (WorkbookResult read = package.part(name, bytes); !read) return read;
    const xml::XmlResult parsed = xml::LoadXml(doc, bytes);
    if (!parsed) {
        const WorkbookError error = parsed.error == xml::XmlError::Doctype    ? WorkbookError::Unsafe
                                    : parsed.error == xml::XmlError::TooLarge ? WorkbookError::TooLarge
                                                                              : WorkbookError::Damaged;
        return {error, QStringLiteral("Der Teil \"%1\" der Arbeitsmappe ist nicht lesbar: %2")
                           .arg(name, parsed.message)};
    }
    if (bytes.contains("preserve")) {
        QByteArray utf8;
        if (xml::TranscodeToUtf8(bytes, utf8)) {
            pugi::xml_document keeping;
            const unsigned flags = pugi::parse_default | pugi::parse_ws_pcdata_single;
            if (keeping.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()), flags,
                                    pugi::encoding_utf8))
                doc = std::move(keeping);
        }
    }
    return {};
}

// The folder of a part name ("xl/workbook.xml" gives "xl").
QString FolderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// The part a relationship target names, seen from the folder `base`; empty
// when it leads out of the package or is an outside link.
QString ResolveTarget(const QString& base, const QString& target) {
    QString t = QUrl::fromPercentEncoding(target.toUtf8());
    if (t.contains(QLatin1String("://"))) return {};
    const QString joined =
        t.startsWith(QLatin1Char('/')) ? t.mid(1) : (base.isEmpty() ? t : base + QLatin1Char('/') + t);
    QStringList parts;
    for (const QString& p : joined.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (p == QLatin1String(".")) continue;
        if (p == QLatin1String("..")) {
            if (parts.isEmpty()) return {};
            parts.removeLast();
            continue;
        }
        parts << p;
    }
    return parts.join(QLatin1Char('/'));
}

// The relationships part of `part` ("xl/workbook.xml" has "xl/_rels/workbook.xml.rels").
QString RelsOf(const QString& part) {
    const QString folder = FolderOf(part);
    const QString file = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + file +
           QStringLiteral(".rels");
}

struct Relationship {
    QString type;    // the last part of the type, "worksheet", "sharedStrings", ...
    QString target;  // the resolved part name
};

WorkbookResult ReadRelationships(const XlsxPackage& package, const QString& part,
                                 QHash<QString, Relationship>& rels) {
    rels.clear();
    const QString name = RelsOf(part);
    if (!package.has(name)) return {};
    pugi::xml_document doc;
    if (WorkbookResult loaded = LoadPart(package, name, doc); !loaded) return loaded;
    const pugi::xml_node root = doc.document_element();
    for (pugi::xml_node r = root.first_child(); r; r = r.next_sibling()) {
        if (!IsElement(r, "Relationship")) continue;
        if (AttrText(r, "TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0) continue;
        const QString type = AttrText(r, "Type");
        rels.insert(AttrText(r, "Id"), {type.mid(type.lastIndexOf(QLatin1Char('/')) + 1),
                                        ResolveTarget(FolderOf(part), AttrText(r, "Target"))});
    }
    return {};
}

// Replaces the escapes "_xHHHH_" of the format by their characters.
QString Unescape(const QString& text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_') && i + 6 < text.size() && text[i + 1] == QLatin1Char('x') &&
            text[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The text of a string item (<si> or <is>): its <t>, or the <t> of its runs;
// phonetic runs are left out.
QString ItemText(const pugi::xml_node& item) {
    if (const pugi::xml_node t = Child(item, "t")) return Unescape(xml::XmlText(t));
    QString out;
    for (pugi::xml_node r = item.first_child(); r; r = r.next_sibling())
        if (IsElement(r, "r")) out += xml::XmlText(Child(r, "t"));
    return Unescape(out);
}

// Whether a number format shows a date: the built-in date formats, or a
// format code with a day or year part outside quotes and brackets.
bool IsDateFormat(int id, const QString& code) {
    if ((id >= 14 && id <= 17) || id == 22) return true;
    if (code.isEmpty()) return false;
    bool quoted = false;
    int bracket = 0;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('['))
            ++bracket;
        else if (c == QLatin1Char(']'))
            bracket = std::max(0, bracket - 1);
        else if (bracket == 0 && (c == QLatin1Char('d') || c == QLatin1Char('D') || c == QLatin1Char('y') ||
                                  c == QLatin1Char('Y')))
            return true;
    }
    return false;
}

// For each cell style (index of <xf> in <cellXfs>): true when it shows a date.
WorkbookResult ReadDateStyles(const XlsxPackage& package, const QString& part, std::vector<bool>& dates) {
    dates.clear();
    if (part.isEmpty() || !package.has(part)) return {};
    pugi::xml_document doc;
    if (WorkbookResult loaded = LoadPart(package, part, doc); !loaded) return loaded;
    const pugi::xml_node root = doc.document_element();
    QHash<int, QString> codes;
    for (pugi::xml_node f = Child(root, "numFmts").first_child(); f; f = f.next_sibling())
        if (IsElement(f, "numFmt")) codes.insert(AttrText(f, "numFmtId").toInt(), AttrText(f, "formatCode"));
    for (pugi::xml_node xf = Child(root, "cellXfs").first_child(); xf; xf = xf.next_sibling()) {
        if (!IsElement(xf, "xf")) continue;
        const int id = AttrText(xf, "numFmtId").toInt();
        dates.push_back(IsDateFormat(id, codes.value(id)));
    }
    return {};
}

WorkbookResult ReadSharedStrings(const XlsxPackage& package, const QString& part, QStringList& strings) {
    strings.clear();
    if (part.isEmpty() || !package.has(part)) return {};
    pugi::xml_document doc;
    if (WorkbookResult loaded = LoadPart(package, part, doc); !loaded) return loaded;
    for (pugi::xml_node si = doc.document_element().first_child(); si; si = si.next_sibling())
        if (IsElement(si, "si")) strings << ItemText(si);
    return {};
}

// A cell reference such as "AB12": column and row from 0; false when it is none.
bool ParseRef(const QString& ref, int& col, int& row) {
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        c = c * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (c > kMaxCols) return false;
        ++i;
    }
    if (i == 0 || i == ref.size()) return false;
    bool ok = false;
    const qint64 r = ref.mid(i).toLongLong(&ok);
    if (!ok || r < 1 || r > kMaxRows) return false;
    col = static_cast<int>(c - 1);
    row = static_cast<int>(r - 1);
    return true;
}

struct SheetContext {
    const QStringList& strings;
    const std::vector<bool>& dateStyles;
    bool date1904 = false;
};

WorkbookResult Damaged(const QString& part, const QString& what) {
    return {WorkbookError::Damaged,
            QStringLiteral("Die Tabelle \"%1\" der Arbeitsmappe ist beschädigt: %2").arg(part, what)};
}

// The value of cell <c>; false when it is broken.
bool CellValue(const pugi::xml_node& c, const SheetContext& context, QVariant& value, QString& problem) {
    const QString type = AttrText(c, "t");
    const pugi::xml_node v = Child(c, "v");
    const QString text = xml::XmlText(v);
    value = QVariant();
    if (type == QLatin1String("inlineStr")) {
        value = ItemText(Child(c, "is"));
        return true;
    }
    if (!v) return true;  // a cell with a style only
    if (type == QLatin1String("s")) {
        bool ok = false;
        const int index = text.trimmed().toInt(&ok);
        if (!ok || index < 0 || index >= context.strings.size()) {
            problem = QStringLiteral("ein Verweis auf einen Text, den es nicht gibt");
            return false;
        }
        value = context.strings[index];
        return true;
    }
    if (type == QLatin1String("str") || type == QLatin1String("e")) {
        value = Unescape(text);
        return true;
    }
    if (type == QLatin1String("b")) {
        const QString t = text.trimmed();
        value = t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return true;
    }
    if (type == QLatin1String("d")) {
        const QString t = text.trimmed();
        QDateTime when = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!when.isValid()) when = QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
        if (!when.isValid()) {
            problem = QStringLiteral("ein Datum \"%1\"").arg(t);
            return false;
        }
        value = SerialFromDate(when.date()) + when.time().msecsSinceStartOfDay() / 86400000.0;
        return true;
    }
    if (text.trimmed().isEmpty()) return true;
    bool ok = false;
    double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        problem = QStringLiteral("eine Zahl \"%1\"").arg(text);
        return false;
    }
    const int style = AttrText(c, "s").toInt();
    const bool date = style >= 0 && style < static_cast<int>(context.dateStyles.size()) &&
                      context.dateStyles[static_cast<size_t>(style)];
    if (date && context.date1904) number += 1462;  // day 0 of such workbooks is 01.01.1904
    value = number;
    // A whole day number shown as a date is a date (ReadWorkbook gives it as asked).
    if (date && number == std::floor(number))
        if (const QDate day = DateFromSerial(number); day.isValid()) value = day;
    return true;
}

WorkbookResult ReadSheet(const XlsxPackage& package, const QString& part, const SheetContext& context,
                         Sheet& sheet, qint64& kept) {
    pugi::xml_document doc;
    if (WorkbookResult loaded = LoadPart(package, part, doc); !loaded) return loaded;
    SheetBuilder builder(sheet, kept);
    const pugi::xml_node data = Child(doc.document_element(), "sheetData");
    int rowIndex = -1;
    for (pugi::xml_node r = data.first_child(); r; r = r.next_sibling()) {
        if (!IsElement(r, "row")) continue;
        const QString rowText = AttrText(r, "r");
        if (rowText.isEmpty()) {
            ++rowIndex;
        } else {
            bool ok = false;
            const int n = rowText.toInt(&ok);
            if (!ok || n < 1 || n > kMaxRows)
                return Damaged(part, QStringLiteral("eine Zeile \"%1\"").arg(rowText));
            rowIndex = n - 1;
        }
        int colIndex = -1;
        for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
            if (!IsElement(c, "c")) continue;
            const QString ref = AttrText(c, "r");
            int cellRow = rowIndex;
            if (ref.isEmpty()) {
                ++colIndex;
            } else if (!ParseRef(ref, colIndex, cellRow)) {
                return Damaged(part, QStringLiteral("ein Zellbezug \"%1\"").arg(ref));
            }
            QVariant value;
            QString problem;
            if (!CellValue(c, context, value, problem)) return Damaged(part, problem);
            if (!builder.put(cellRow, colIndex, value)) return TooManyCells();
        }
    }
    builder.finish();
    return {};
}

}  // namespace XlsxReadDetail

WorkbookResult ReadXlsx(const QString& path, Workbook& book) {
    using namespace XlsxReadDetail;
    book = {};
    XlsxPackage package;
    if (WorkbookResult opened = package.open(path); !opened) return opened;

    // The package's own relationships name the workbook part.
    QHash<QString, Relationship> rels;
    if (WorkbookResult read = ReadRelationships(package, QString(), rels); !read) return read;
    QString workbookPart;
    for (const Relationship& rel : std::as_const(rels))
        if (rel.type == QLatin1String("officeDocument")) workbookPart = rel.target;
    if (workbookPart.isEmpty()) workbookPart = QStringLiteral("xl/workbook.xml");
    if (!package.has(workbookPart))
        return {WorkbookError::Kind,
                QStringLiteral("Die Datei ist ein Archiv, aber keine Excel-Arbeitsmappe.")};

    pugi::xml_document workbookDoc;
    if (WorkbookResult loaded = LoadPart(package, workbookPart, workbookDoc); !loaded) return loaded;
    if (WorkbookResult read = ReadRelationships(package, workbookPart, rels); !read) return read;
    QString stringsPart;
    QString stylesPart;
    for (const Relationship& rel : std::as_const(rels)) {
        if (rel.type == QLatin1String("sharedStrings")) stringsPart = rel.target;
        if (rel.type == QLatin1String("styles")) stylesPart = rel.target;
    }
    QStringList strings;
    if (WorkbookResult read = ReadSharedStrings(package, stringsPart, strings); !read) return read;
    std::vector<bool> dateStyles;
    if (WorkbookResult read = ReadDateStyles(package, stylesPart, dateStyles); !read) return read;

    const pugi::xml_node root = workbookDoc.document_element();
    const QString flag1904 = AttrText(Child(root, "workbookPr"), "date1904");
    const SheetContext context{
        strings, dateStyles,
        flag1904 == QLatin1String("1") || flag1904.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0};
    qint64 kept = 0;
    for (pugi::xml_node s = Child(root, "sheets").first_child(); s; s = s.next_sibling()) {
        if (!IsElement(s, "sheet")) continue;
        Sheet sheet;
        sheet.name = AttrText(s, "name");
        const Relationship rel = rels.value(AttrText(s, "id"));
        // Chart and dialog sheets hold no cells; they come back empty.
        if (rel.type == QLatin1String("worksheet")) {
            if (rel.target.isEmpty() || !package.has(rel.target))
                return {WorkbookError::Damaged,
                        QStringLiteral("Der Arbeitsmappe fehlt die Tabelle \"%1\".").arg(sheet.name)};
            if (WorkbookResult read = ReadSheet(package, rel.target, context, sheet, kept); !read)
                return read;
        }
        book.sheets.push_back(std::move(sheet));
    }
    return {};
}

}  // namespace zk::workbook
