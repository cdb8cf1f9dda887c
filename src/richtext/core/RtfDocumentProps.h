// What an RTF letter or template carries besides its text: the paper and
// its margins, the \info group and the user properties. They are kept on
// the QTextDocument (as dynamic properties of the object) so that a
// document read from a template writes them back; a document that never had
// them writes none, byte for byte as before.
//
// All lengths in twips. Dates of the \info group as local date and time,
// minute-exact as RTF keeps them.
#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QTextDocument;

namespace zk::rtf {

struct PageSetup {
    int paperWidth = 11906;  // A4
    int paperHeight = 16838;
    int marginLeft = 1417;
    int marginRight = 1417;
    int marginTop = 1417;
    int marginBottom = 1134;
    bool operator==(const PageSetup&) const = default;
};

struct DocumentInfo {
    QString title;
    QString author;
    QDateTime created;  // \creatim
    QDateTime revised;  // \revtim
    bool operator==(const DocumentInfo&) const = default;
};

// A user property: its name and its text value (\proptype30).
using UserProperty = QPair<QString, QString>;

std::optional<PageSetup> GetPageSetup(const QTextDocument& doc);
void SetPageSetup(QTextDocument& doc, const PageSetup& page);

std::optional<DocumentInfo> GetDocumentInfo(const QTextDocument& doc);
void SetDocumentInfo(QTextDocument& doc, const DocumentInfo& info);

QList<UserProperty> GetUserProperties(const QTextDocument& doc);
// The value of one property, empty when the document has none of that name.
QString UserPropertyValue(const QTextDocument& doc, const QString& name);
// Sets or adds the property `name`; the order of the others stays.
void SetUserProperty(QTextDocument& doc, const QString& name, const QString& value);

// Forgets paper, info and user properties (before a document is read).
void ClearDocumentProps(QTextDocument& doc);

}  // namespace zk::rtf
