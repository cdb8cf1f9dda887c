// The content lines that iCalendar (RFC 5545) and vCard (RFC 6350) files
// share: components between BEGIN and END, properties "NAME;PARAM=x:value",
// text escapes, folding at 75 octets, UTF-8 and CR LF.
//
// Writing escapes every text a caller hands over, and the serializer never
// lets a raw line break through, so no value can start a property of its
// own. Reading takes files from outside: it is bounded (file size, unfolded
// line length, number of properties, nesting), decodes quoted-printable
// values (vCard 2.1) and keeps every property it does not know, so that a
// file rewritten by this program loses nothing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zk::groupware {

// One property as it stands on its line: the value in its escaped form.
struct Property {
    QString group;       // "item1" of "item1.TEL", mostly empty
    QString name;        // upper case
    QStringList params;  // "TYPE=work", "VALUE=DATE", as written
    QString value;       // raw (escaped) value

    // The parameter's value (first one, unquoted), empty when missing.
    QString param(const QString& name) const;
    // The lower-case TYPE values of every TYPE parameter and of bare
    // parameters ("WORK" in vCard 2.1).
    QStringList types() const;
};

struct Component {
    QString name;  // "VCARD", "VEVENT", ...
    QList<Property> properties;
    QList<Component> children;

    // The first property named `name` (upper case); nullptr when none.
    const Property* find(const QString& name) const;
    Property* find(const QString& name);
    // Replaces the first property of that name, or appends it.
    void set(const Property& p);
    void removeAll(const QString& name);
    // The text of the first property `name`, unescaped; empty when missing.
    QString text(const QString& name) const;
    // Sets property `name` to the escaped `text` (params as given).
    void setText(const QString& name, const QString& text, const QStringList& params = {});
};

// Text escapes: "\" "," ";" and line breaks (CR LF, CR or LF become "\n").
QString EscapeText(const QString& text);
QString UnescapeText(const QString& raw);
// A structured value (N, ADR, ORG): split at unescaped ";", each unescaped;
// and the other way round.
QStringList SplitStructured(const QString& raw);
QString JoinStructured(const QStringList& parts);

// One line folded at 75 octets (never inside a UTF-8 sequence), CR LF after
// each piece, continuation pieces led by one blank.
QByteArray FoldLine(const QByteArray& line);
// The component with its children as UTF-8 content lines.
QByteArray Serialize(const Component& c);

struct ReadLimits {
    qint64 maxBytes = 1024 * 1024;  // the whole file
    int maxLineBytes = 64 * 1024;   // one unfolded line
    int maxProperties = 2000;       // in all components together
    int maxDepth = 8;               // nesting of components
};

enum class ReadError { None, TooLarge, LineTooLong, TooManyProperties, TooDeep, Malformed, NotFound };

struct ReadResult {
    ReadError error = ReadError::None;
    QString detail;       // what was wrong, for the caller's message
    Component component;  // the first component named as asked
    bool ok() const { return error == ReadError::None; }
};

// Reads the first component named `wanted` ("VCARD", "VCALENDAR").
ReadResult Parse(const QByteArray& bytes, const QString& wanted, const ReadLimits& limits = {});

}  // namespace zk::groupware
