// Windows file patterns ("*.*", "*.htm", "Zk4_??.dkf") matched against file names.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace zk {

class FilePattern {
public:
    // "*" any run of characters, "?" one character, "[...]" one of a set (Qt's
    // wildcard rules); letter case is ignored as on Windows. "*.*" and "*" match
    // every name, also one without a point; an empty pattern matches nothing.
    explicit FilePattern(const QString& muster);

    bool matches(const QString& name) const;

    // True when `text` holds a wildcard ("*" or "?").
    static bool hasWildcard(const QString& text);

private:
    enum class Kind { All, None, Expression } kind_;
    QRegularExpression expression_;
};

}  // namespace zk
