// Reading and changing INI files line by line, byte-exact outside the lines
// a change touches.
#include "base/core/IniFile.h"

#include <QFile>

#include "base/core/AnsiCodec.h"
#include "base/core/WholeFileWriter.h"

namespace zk {

namespace IniFileDetail {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// What one line is, as the profile functions see it.
struct Parsed {
    enum Kind { Other, Section, Key };
    Kind kind = Other;
    QByteArray name;      // trimmed and upper-cased
    qsizetype value = 0;  // key lines: where the value starts (after "=" and the blanks behind it)
};

// A line is a section header when its first non-blank character is "[" and a
// "]" follows (the name runs to the last "]"), a comment when it is ";", a key
// when it holds "=" (the name before the first "="), and nothing else otherwise.
Parsed Parse(const QByteArray& text) {
    Parsed p;
    qsizetype first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first == text.size() || text[first] == ';') return p;
    // A line starting with "[" never becomes a key: "[a=1" has no "]" and is returned as Other.
    // Because the last "]" counts, "[a]b]" names the section "A]B".
    if (text[first] == '[') {
        const qsizetype close = text.lastIndexOf(']');
        if (close > first) {
            p.kind = Parsed::Section;
            p.name = AnsiUpper(text.mid(first + 1, close - first - 1).trimmed());
        }
        return p;
    }
    const qsizetype eq = text.indexOf('=', first);
    if (eq < 0) return p;
    p.kind = Parsed::Key;
    p.name = AnsiUpper(text.mid(first, eq - first).trimmed());
    // For "  Key = 5", first is 2 and eq is 6, so the name is "KEY" and value moves from 7 to 8.
    // setValue() keeps everything left of this offset, which preserves the spacing. With nothing
    // behind the "=", value ends at text.size().
    p.value = eq + 1;
    while (p.value < text.size() && IsBlank(text[p.value])) ++p.value;
    return p;
}

// The bytes a name is matched with.
QByteArray NameKey(const QString& name) { return AnsiUpper(ToAnsi(name.trimmed())); }

// The value as read: trimmed, and without one pair of enclosing quotes.
QString ReadValue(const QByteArray& text, qsizetype from) {
    QByteArray v = text.mid(from).trimmed();
    // Trimming comes first, so blanks inside the quotes survive. A lone quote character is kept,
    // since it cannot be a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return FromAnsi(v);
}

bool HasBreak(const QString& s) {
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')) || s.contains(QChar(0));
}

}  // namespace IniFileDetail

IniFile IniFile::fromBytes(const QByteArray& bytes) {
    IniFile ini;
    qsizetype pos = 0;
    const qsizetype n = bytes.size();
    // Each byte lands in the text or the end of exactly one line, so toBytes() gives back the
    // input unchanged. Only the last line can have an empty end, and empty input yields no lines.
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        qsizetype next = end;
        // CR LF is one break of two bytes, a lone CR or LF one of a single byte, so "\r\r\n" makes
        // two lines. At the end of the input next stays at n.
        if (next < n) next += (bytes[next] == '\r' && next + 1 < n && bytes[next + 1] == '\n') ? 2 : 1;
        ini.lines_.push_back({bytes.mid(pos, end - pos), bytes.mid(end, next - end)});
        pos = next;
    }
    return ini;
}

std::optional<IniFile> IniFile::fromFile(const QString& path) {
    QFile file(path);
    // An empty object, not nothing, lets WriteString() create the file.
    if (!file.exists()) return IniFile();
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading stops on an error; without this check
    // Update() could save a shortened file over the full one.
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return fromBytes(bytes);
}

QByteArray IniFile::toBytes() const {
    QByteArray out;
    for (const Line& line : lines_) out += line.text + line.end;
    return out;
}

bool IniFile::save(const QString& path) const { return !WriteWholeFile(path, toBytes()).has_value(); }

std::optional<QString> IniFile::value(const QString& section, const QString& key) const {
    using IniFileDetail::Parsed;
    const QByteArray wantSection = IniFileDetail::NameKey(section);
    const QByteArray wantKey = IniFileDetail::NameKey(key);
    bool inSection = false;
    for (const Line& line : lines_) {
        const Parsed p = IniFileDetail::Parse(line.text);
        if (p.kind == Parsed::Section) {
            if (inSection) return std::nullopt;  // only the first section of the name counts
            inSection = p.name == wantSection;
        } else if (inSection && p.kind == Parsed::Key && p.name == wantKey) {
            return IniFileDetail::ReadValue(line.text, p.value);
        }
    }
    return std::nullopt;
}

bool IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    using IniFileDetail::Parsed;
    const QString keyName = key.trimmed();
    // All refusals come before the first change to lines_. The first character is tested on the
    // trimmed name because Parse() skips leading blanks too.
    if (IniFileDetail::HasBreak(section) || IniFileDetail::HasBreak(key) || IniFileDetail::HasBreak(value) ||
        keyName.contains(QLatin1Char('=')) || keyName.startsWith(QLatin1Char('[')) ||
        keyName.startsWith(QLatin1Char(';')))
        return false;
    const QByteArray wantSection = IniFileDetail::NameKey(section);
    const QByteArray wantKey = IniFileDetail::NameKey(key);
    const QByteArray bytes = ToAnsi(value);

    // The first section of the name: its header and the line after its last
    // non-blank line.
    qsizetype header = -1;
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < qsizetype(lines_.size()); ++i) {
        Line& line = lines_[i];
        const Parsed p = IniFileDetail::Parse(line.text);
        if (p.kind == Parsed::Section) {
            if (header >= 0) break;
            // insertAt starts at the header, so a section without lines gets its key directly
            // below it.
            if (p.name == wantSection) header = insertAt = i;
        } else if (header >= 0) {
            if (p.kind == Parsed::Key && p.name == wantKey) {
                // The stored bytes are compared with their quotes, so setting a quoted value to
                // the same text without quotes counts as a change and drops them. An equal value
                // leaves the line alone, trailing blanks included.
                if (line.text.mid(p.value).trimmed() != bytes) line.text = line.text.left(p.value) + bytes;
                return true;
            }
            // With the header at 0, "a=1" at 1, a blank line at 2 and the next header at 3,
            // insertAt ends at 1 and a new key goes to 2, ahead of the blank line. Comments count
            // as non-blank.
            if (!line.text.trimmed().isEmpty()) insertAt = i;
        }
    }
    const Line keyLine{ToAnsi(keyName) + '=' + bytes, IniFileDetail::kCrLf};
    if (header < 0) {
        // Without a line end the old last line and the new header would run together, as in
        // "a=1[S]".
        if (!lines_.empty() && lines_.back().end.isEmpty()) lines_.back().end = IniFileDetail::kCrLf;
        lines_.push_back({'[' + ToAnsi(section.trimmed()) + ']', IniFileDetail::kCrLf});
        lines_.push_back(keyLine);
        return true;
    }
    // The same holds when the section ends in the last line of the file: the new key would be
    // glued to it.
    if (lines_[insertAt].end.isEmpty()) lines_[insertAt].end = IniFileDetail::kCrLf;
    lines_.insert(lines_.begin() + insertAt + 1, keyLine);
    return true;
}

void IniFile::removeKey(const QString& section, const QString& key) {
    using IniFileDetail::Parsed;
    const QByteArray wantSection = IniFileDetail::NameKey(section);
    const QByteArray wantKey = IniFileDetail::NameKey(key);
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    int state = 0;  // 0 before the section, 1 in it, 2 after it
    for (Line& line : lines_) {
        const Parsed p = IniFileDetail::Parse(line.text);
        // A header seen in state 1 leads to 2 whatever its name, and 2 is final. A second section
        // of the same name therefore keeps its keys, in line with value() and setValue().
        if (p.kind == Parsed::Section && state < 2) state = state == 1 ? 2 : (p.name == wantSection ? 1 : 0);
        if (state == 1 && p.kind == Parsed::Key && p.name == wantKey) continue;
        kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
}

void IniFile::removeSection(const QString& section) {
    using IniFileDetail::Parsed;
    const QByteArray wantSection = IniFileDetail::NameKey(section);
    std::vector<Line> kept;
    kept.reserve(lines_.size());
    bool inSection = false;
    for (Line& line : lines_) {
        const Parsed p = IniFileDetail::Parse(line.text);
        // Decided anew at each header, so unlike removeKey() this reaches repeated sections too.
        // Lines ahead of the first header stay; comments and blank lines inside a removed section
        // go with it.
        if (p.kind == Parsed::Section) inSection = p.name == wantSection;
        if (!inSection) kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
}

QString IniFile::ReadString(const QString& path, const QString& section, const QString& key,
                            const QString& fallback, int maxLength) {
    const std::optional<IniFile> ini = fromFile(path);
    std::optional<QString> found;
    if (ini) found = ini->value(section, key);
    QString text = found ? *found : fallback;
    // Only the fallback is trimmed here: ReadValue() has already trimmed a found value, and blanks
    // it kept from inside quotes must stay.
    if (!found) {
        qsizetype n = text.size();
        while (n > 0 && text[n - 1] == QLatin1Char(' ')) --n;
        text.truncate(n);
    }
    if (maxLength >= 0 && text.size() > maxLength) text.truncate(maxLength);
    return text;
}

namespace IniFileDetail {

// Reads the file, applies `change` and saves the file when its bytes changed.
template <class Change>
bool Update(const QString& path, Change change) {
    std::optional<IniFile> ini = IniFile::fromFile(path);
    // A file that exists but cannot be read stops here, so it is not replaced by one built from
    // nothing.
    if (!ini) return false;
    const QByteArray before = ini->toBytes();
    if (!change(*ini)) return false;
    // Deleting from a missing file compares empty with empty and returns before save(), so no file
    // is created.
    if (ini->toBytes() == before) return true;
    return ini->save(path);
}

}  // namespace IniFileDetail

bool IniFile::WriteString(const QString& path, const QString& section, const QString& key,
                          const QString& value) {
    return IniFileDetail::Update(path, [&](IniFile& ini) { return ini.setValue(section, key, value); });
}

bool IniFile::DeleteKey(const QString& path, const QString& section, const QString& key) {
    return IniFileDetail::Update(path, [&](IniFile& ini) {
        ini.removeKey(section, key);
        return true;
    });
}

bool IniFile::DeleteSection(const QString& path, const QString& section) {
    return IniFileDetail::Update(path, [&](IniFile& ini) {
        ini.removeSection(section);
        return true;
    });
}

}  // namespace zk
