/*
 * Reads and writes the line-based text format of vCard and iCalendar, where nested BEGIN/END
 * components hold properties. Parse joins physical lines into logical ones, has ParseLine turn
 * each into a Property and builds the components on a stack; Serialize walks such a tree and folds
 * the lines again. Values are stored decoded from their character set but still backslash-escaped,
 * so plain text is read with text() or SplitStructured() and written with setText() or
 * JoinStructured(). The reader stores property names in upper case, and lookups compare them
 * exactly.
 */
#include "base/groupware/ContentLines.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace ContentLinesDetail {

using zk::groupware::Property;

// Splits at `sep` outside double quotes.
QList<QByteArray> SplitOutsideQuotes(const QByteArray& s, char sep) {
    QList<QByteArray> parts;
    QByteArray cur;
    bool quoted = false;
    for (const char c : s) {
        // Quotes only toggle the state and stay in the parts: `TEL;TYPE="a;b";PREF` split at `;`
        // gives TEL, TYPE="a;b" and PREF.
        if (c == '"') quoted = !quoted;
        if (c == sep && !quoted) {
            parts.append(cur);
            cur.clear();
        } else {
            cur.append(c);
        }
    }
    // Appended even when empty, so the list has at least one element and ParseLine can call
    // first().
    parts.append(cur);
    return parts;
}

// The position of the first ":" outside double quotes, -1 when none.
qsizetype ValueColon(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        // In `X;CN="a:b":mailto:c` this is the colon after the closing quote; the one in "a:b" is
        // skipped and the one after mailto belongs to the value.
        if (line[i] == ':' && !quoted) return i;
    }
    return -1;
}

bool ValidName(const QByteArray& n) {
    if (n.isEmpty()) return false;
    for (const char c : n)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

bool IsQuotedPrintable(const QByteArray& header) {
    const QByteArray h = header.toUpper();
    // The second form is the bare parameter of vCard 2.1, written without `ENCODING=`.
    return h.contains("ENCODING=QUOTED-PRINTABLE") || h.contains(";QUOTED-PRINTABLE");
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

QByteArray DecodeQuotedPrintable(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        // `=C3=BC` gives the bytes C3 BC, the UTF-8 form of ü. A `=` without two hex digits after
        // it is kept as it stands.
        if (c == '=' && i + 2 < in.size()) {
            const int hi = HexDigit(in[i + 1]), lo = HexDigit(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.append(char(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.append(c);
    }
    return out;
}

// Raw line breaks inside a value become the "\n" escape.
QString EscapeBreaks(QString v) {
    // The pair goes first; replaced one by one, CR LF would give two escapes.
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    v.replace(QLatin1Char('\r'), QStringLiteral("\\n"));
    v.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return v;
}

// For names, groups and parameters: a raw break in one of them would start a new output line that
// could pass as a property of its own.
QString WithoutBreaks(QString v) {
    v.remove(QLatin1Char('\r'));
    v.remove(QLatin1Char('\n'));
    return v;
}

// The character sets contact files name: UTF-8 unless a Western one is
// named (any other name is read as UTF-8, so a file cannot make the reader
// load converters at will).
bool IstWestlich(const QString& charset) {
    const QString c = charset.trimmed().toUpper();
    return c == u"ISO-8859-1" || c == u"LATIN1" || c == u"US-ASCII" || c == u"WINDOWS-1252" ||
           c == u"CP1252" || c == u"ISO-8859-15";
}

QString DecodeText(const QByteArray& bytes, const QString& charset) {
    const QString c = charset.trimmed().toUpper();
    if (c == u"ISO-8859-1" || c == u"LATIN1" || c == u"US-ASCII")
        return QStringDecoder(QStringDecoder::Latin1).decode(bytes);
    if (c == u"WINDOWS-1252" || c == u"CP1252" || c == u"ISO-8859-15") {
        QStringDecoder d(c.toLatin1().constData());
        // The converter may be absent from the Qt build; Latin-1 then stands in, since it maps
        // every byte.
        return d.isValid() ? d.decode(bytes) : QStringDecoder(QStringDecoder::Latin1).decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

// One logical line into a property; false when it has no ":" or a bad name,
// or (`keinUtf8` set) when its value is not in the character set it claims.
bool ParseLine(const QByteArray& line, Property& p, bool* keinUtf8 = nullptr) {
    const qsizetype colon = ValueColon(line);
    if (colon < 0) return false;
    const QList<QByteArray> head = SplitOutsideQuotes(line.left(colon), ';');
    QByteArray name = head.first().trimmed();
    // `item1.TEL` splits into group item1 and name TEL.
    const qsizetype dot = name.lastIndexOf('.');
    if (dot >= 0) {
        p.group = QString::fromUtf8(name.left(dot));
        name = name.mid(dot + 1);
    }
    if (!ValidName(name)) return false;
    p.name = QString::fromLatin1(name).toUpper();
    QString charset;
    bool qp = false;
    for (qsizetype i = 1; i < head.size(); ++i) {
        const QString prm = QString::fromUtf8(head[i]).trimmed();
        if (prm.isEmpty()) continue;
        const QString upper = prm.toUpper();
        // Encoding and character set are used up here and not kept in `params`: the stored value
        // is already decoded, and PropertyLine writes UTF-8.
        if (upper == u"ENCODING=QUOTED-PRINTABLE" || upper == u"QUOTED-PRINTABLE") {
            qp = true;
            continue;
        }
        if (upper.startsWith(u"CHARSET=")) {
            charset = prm.mid(8);
            continue;
        }
        p.params.append(prm);
    }
    const QByteArray raw = line.mid(colon + 1);
    const QByteArray bytes = qp ? DecodeQuotedPrintable(raw) : raw;
    // Without a Western character set named the value is UTF-8: bytes that
    // are not come from a file written in another code page.
    if (!IstWestlich(charset) && !QByteArrayView(bytes).isValidUtf8()) {
        if (keinUtf8) *keinUtf8 = true;
        return false;
    }
    // Quoted-printable can bring real line breaks into a value (`=0D=0A`); they go back into
    // escaped form, as `value` holds its text escaped.
    p.value = qp ? EscapeBreaks(DecodeText(bytes, charset)) : DecodeText(bytes, charset);
    return true;
}

QByteArray PropertyLine(const Property& p) {
    QString line;
    if (!p.group.isEmpty()) line += WithoutBreaks(p.group) + QLatin1Char('.');
    line += WithoutBreaks(p.name);
    for (const QString& prm : p.params) line += QLatin1Char(';') + WithoutBreaks(prm);
    // Apart from raw breaks the value goes out as stored. Escaping `;` and `,` is up to whoever
    // set it, because in a structured value they are separators.
    line += QLatin1Char(':') + EscapeBreaks(p.value);
    return line.toUtf8();
}

void SerializeInto(const zk::groupware::Component& c, QByteArray& out) {
    const QString name = WithoutBreaks(c.name);
    out += zk::groupware::FoldLine("BEGIN:" + name.toUtf8());
    for (const Property& p : c.properties) out += zk::groupware::FoldLine(PropertyLine(p));
    for (const zk::groupware::Component& k : c.children) SerializeInto(k, out);
    out += zk::groupware::FoldLine("END:" + name.toUtf8());
}

}  // namespace ContentLinesDetail

namespace zk::groupware {

QString Property::param(const QString& n) const {
    const QString prefix = n.toUpper() + QLatin1Char('=');
    for (const QString& prm : params)
        if (prm.toUpper().startsWith(prefix)) {
            QString v = prm.mid(prefix.size());
            if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                v = v.mid(1, v.size() - 2);
            return v;
        }
    return {};
}

QStringList Property::types() const {
    QStringList out;
    for (const QString& prm : params) {
        const qsizetype eq = prm.indexOf(QLatin1Char('='));
        QString list;
        // A parameter without `=` counts as a type too: `HOME` and `TYPE="cell,voice"` together
        // give home, cell and voice.
        if (eq < 0)
            list = prm;
        else if (prm.left(eq).compare(QLatin1String("TYPE"), Qt::CaseInsensitive) == 0)
            list = prm.mid(eq + 1);
        else
            continue;
        list.remove(QLatin1Char('"'));
        for (const QString& t : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
            out.append(t.trimmed().toLower());
    }
    return out;
}

// Exact comparison: parsed names are upper case, so `n` must be as well. The pointer leads into
// `properties` and must not be used after that list has changed.
const Property* Component::find(const QString& n) const {
    for (const Property& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

Property* Component::find(const QString& n) {
    for (Property& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

void Component::set(const Property& p) {
    // Replaces the first property of that name in place, group and parameters included; further
    // ones of the same name stay.
    if (Property* old = find(p.name))
        *old = p;
    else
        properties.append(p);
}

void Component::removeAll(const QString& n) {
    properties.removeIf([&n](const Property& p) { return p.name == n; });
}

// A missing property and an empty one both give an empty string; find() tells them apart.
QString Component::text(const QString& n) const {
    const Property* p = find(n);
    return p ? UnescapeText(p->value) : QString();
}

// Escapes `t` as one text. A structured value goes through JoinStructured() and set() instead,
// since its separating `;` would be escaped here.
void Component::setText(const QString& n, const QString& t, const QStringList& params) {
    set(Property{QString(), n, params, EscapeText(t)});
}

QString EscapeText(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u';')
            out += QStringLiteral("\\;");
        else if (c == u',')
            out += QStringLiteral("\\,");
        else if (c == u'\r') {
            out += QStringLiteral("\\n");
            // CR LF counts as one break and is read back as a single newline.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString UnescapeText(const QString& raw) {
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // Pairs are consumed left to right in one pass: two backslashes and an n give a backslash
        // and an n, not a newline. A lone backslash at the end is kept.
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar n = raw[++i];
        out += (n == u'n' || n == u'N') ? QChar(u'\n') : n;
    }
    return out;
}

QStringList SplitStructured(const QString& raw) {
    QStringList parts;
    QString cur;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // Escaped pairs are carried over whole and resolved per part: `a\;b;c` gives "a;b" and
        // "c". Unescaping first would lose the difference between the two semicolons.
        if (c == u'\\' && i + 1 < raw.size()) {
            cur += c;
            cur += raw[++i];
        } else if (c == u';') {
            parts.append(UnescapeText(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.append(UnescapeText(cur));
    return parts;
}

QString JoinStructured(const QStringList& parts) {
    QStringList escaped;
    escaped.reserve(parts.size());
    for (const QString& p : parts) escaped.append(EscapeText(p));
    return escaped.join(QLatin1Char(';'));
}

QByteArray FoldLine(const QByteArray& line) {
    QByteArray out;
    qsizetype pos = 0;
    int room = 75;
    while (line.size() - pos > room) {
        qsizetype cut = pos + room;
        // Never inside a UTF-8 sequence: back off to the start of the character.
        while (cut > pos + 1 && (quint8(line[cut]) & 0xC0) == 0x80) --cut;
        // At least one byte is taken even if the input is no valid UTF-8, so the loop always
        // advances.
        out += line.mid(pos, cut - pos);
        out += "\r\n ";
        pos = cut;
        // The leading space of a continuation counts toward the 75 bytes, leaving 74. A line of
        // 200 ASCII bytes is cut into 75, 74 and 51.
        room = 74;
    }
    out += line.mid(pos);
    out += "\r\n";
    return out;
}

QByteArray Serialize(const Component& c) {
    QByteArray out;
    ContentLinesDetail::SerializeInto(c, out);
    return out;
}

ReadResult Parse(const QByteArray& bytes, const QString& wanted, const ReadLimits& limits) {
    namespace D = ContentLinesDetail;
    ReadResult r;
    // Clears the component, so a result with an error carries no half-read data. Inside `take` the
    // returned copy is dropped; what counts is the state left in `r`.
    const auto fail = [&r](ReadError e, const QString& detail) {
        r.error = e;
        r.detail = detail;
        r.component = {};
        return r;
    };
    if (bytes.size() > limits.maxBytes)
        return fail(ReadError::TooLarge, QStringLiteral("file of %1 bytes").arg(bytes.size()));
    const QString want = wanted.toUpper();
    QList<Component> stack;
    int properties = 0;
    bool found = false;
    QByteArray logical;
    int lineNo = 0;

    // Handles one finished logical line; false to stop (error or found).
    const auto take = [&](const QByteArray& line) -> bool {
        // Also swallows the empty `logical` with which the main loop starts.
        if (line.trimmed().isEmpty()) return true;
        Property p;
        bool keinUtf8 = false;
        if (!D::ParseLine(line, p, &keinUtf8)) {
            fail(ReadError::Malformed, keinUtf8 ? QStringLiteral("line %1 is not valid UTF-8").arg(lineNo)
                                                : QStringLiteral("line %1 is no property").arg(lineNo));
            return false;
        }
        if (p.name == u"BEGIN") {
            // Tested before the push: a limit of 3 lets three components be open and rejects a
            // fourth BEGIN inside them.
            if (stack.size() >= limits.maxDepth) {
                fail(ReadError::TooDeep, QStringLiteral("components nested too deep"));
                return false;
            }
            stack.append(Component{p.value.trimmed().toUpper(), {}, {}});
            return true;
        }
        if (p.name == u"END") {
            // Only the innermost open component may be closed, so crossed pairs are errors.
            if (stack.isEmpty() || stack.last().name != p.value.trimmed().toUpper()) {
                fail(ReadError::Malformed, QStringLiteral("END:%1 without its BEGIN").arg(p.value));
                return false;
            }
            Component done = stack.takeLast();
            if (!stack.isEmpty()) {
                stack.last().children.append(std::move(done));
                return true;
            }
            // Only an outermost component can be the wanted one; others at this level are dropped.
            // With a VEVENT inside a VCALENDAR, asking for VEVENT does not find it.
            if (done.name == want) {
                r.component = std::move(done);
                found = true;
                return false;
            }
            return true;
        }
        // Counted over everything read, including components dropped later and lines outside any
        // component, which are not stored.
        if (++properties > limits.maxProperties) {
            fail(ReadError::TooManyProperties,
                 QStringLiteral("more than %1 properties").arg(limits.maxProperties));
            return false;
        }
        if (!stack.isEmpty()) stack.last().properties.append(std::move(p));
        return true;
    };

    qsizetype pos = 0;
    bool going = true;
    while (going && pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        const QByteArray physical = bytes.mid(pos, end - pos);
        pos = end;
        // CR LF, a lone LF and a lone CR each end one line.
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        ++lineNo;
        const bool continuation = !physical.isEmpty() && (physical[0] == ' ' || physical[0] == '\t');
        // A trailing `=` continues the line only in quoted-printable; in base64 it is padding.
        // Only the part before the value's colon is searched, so the same words inside the value
        // do not count.
        const bool softBreak = !logical.isEmpty() && logical.endsWith('=') &&
                               D::IsQuotedPrintable(logical.left(
                                   D::ValueColon(logical) < 0 ? logical.size() : D::ValueColon(logical)));
        if (continuation) {
            logical += physical.mid(1);
        } else if (softBreak) {
            logical.chop(1);
            logical += physical;
        } else {
            // A logical line is complete only once the next physical one turns out not to continue
            // it, so handling lags one line behind.
            going = take(logical);
            logical = physical;
        }
        if (logical.size() > limits.maxLineBytes) {
            fail(ReadError::LineTooLong,
                 QStringLiteral("line %1 longer than %2 bytes").arg(lineNo).arg(limits.maxLineBytes));
            return r;
        }
    }
    // The last logical line has no successor to trigger its handling.
    if (going) take(logical);
    if (r.error != ReadError::None) return r;
    if (!found) {
        // An unclosed component is reported ahead of NotFound, since the wanted one may be cut
        // off; first() is the outermost.
        if (!stack.isEmpty())
            return fail(ReadError::Malformed, QStringLiteral("BEGIN:%1 without END").arg(stack.first().name));
        return fail(ReadError::NotFound, QStringLiteral("no %1").arg(want));
    }
    return r;
}

}  // namespace zk::groupware
