// The program's INI files (profiles, assignment tables, criteria tables).
//
// An IniFile holds the bytes of one file, Windows-1252 text, line by line, and
// reads and changes it the way the Windows profile functions do: section and
// key names compared without regard to case (by the Windows-1252 upper-case
// table), values trimmed of blanks and of one pair of enclosing quotes, the
// first key of a name winning. A change touches only its own lines; every
// other byte of the file (comments, blank lines, order, spacing, line ends,
// a missing final line break) stays as it was. New lines end in CR LF.
#pragma once

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace zk {

class IniFile {
public:
    IniFile() = default;
    static IniFile fromBytes(const QByteArray& bytes);
    // A missing file gives an empty IniFile; a file that exists but cannot be
    // read gives nothing.
    static std::optional<IniFile> fromFile(const QString& path);

    QByteArray toBytes() const;
    // Writes a temporary file beside `path` and renames it over `path`, so a
    // failed save leaves the old file as it was. False on any failure.
    bool save(const QString& path) const;

    // The value of `key` in `section`, or nothing when either is missing.
    // Names are matched after trimming blanks; only the first section of a
    // name counts.
    std::optional<QString> value(const QString& section, const QString& key) const;

    // Sets `key` in `section`: an existing key gets the new value in place
    // (the text before the value kept as it stands); a new key is added after
    // the last non-blank line of the section; a missing section is added at the
    // end of the file. False, with nothing changed, when a name or the value
    // holds a line break or NUL, or the key holds "=" or starts with "[" or ";"
    // (the line would not read back as that key).
    bool setValue(const QString& section, const QString& key, const QString& value);
    // Removes every line of `key` in `section`.
    void removeKey(const QString& section, const QString& key);
    // Removes every section of the name with all its lines.
    void removeSection(const QString& section);

    // The profile functions on a file, each reading the file anew.
    //
    // The value, or `fallback` (without its trailing blanks) when the file,
    // the section or the key is missing; cut to `maxLength` characters when
    // that is not negative.
    static QString ReadString(const QString& path, const QString& section, const QString& key,
                              const QString& fallback, int maxLength = -1);
    // Sets the key, creating the file when needed. An unchanged value writes
    // nothing. False when the file cannot be read or written, or the value
    // cannot be stored (see setValue).
    static bool WriteString(const QString& path, const QString& section, const QString& key,
                            const QString& value);
    // Remove the key or the section; a missing file stays missing.
    static bool DeleteKey(const QString& path, const QString& section, const QString& key);
    static bool DeleteSection(const QString& path, const QString& section);

private:
    struct Line {
        QByteArray text;  // without its line end
        QByteArray end;   // "\r\n", "\n", "\r", or empty for a last line without one
    };
    std::vector<Line> lines_;
};

}  // namespace zk
