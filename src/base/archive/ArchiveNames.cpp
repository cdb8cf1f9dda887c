/*
 * Turns stored entry names into "/" separated text and decides by text alone, without resolving
 * links, whether a name or target stays inside a folder.
 */
#include <QDir>
#include <QFileInfo>

#include "base/archive/Archive.h"
#include "base/core/AnsiCodec.h"

namespace zk::archive {

QString DecodeEntryName(const QByteArray& raw, bool utf8Flag) {
    QString name = utf8Flag ? QString::fromUtf8(raw) : zk::FromOem(raw);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}

bool IsSafeEntryName(const QString& name) {
    if (name.isEmpty() || name.startsWith(QLatin1Char('/'))) return false;
    if (name.contains(QLatin1Char(':')) || name.contains(QChar(0))) return false;
    if (name.contains(QLatin1Char('\\'))) return false;  // names are decoded with "/" only
    bool anyPart = false;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("..")) return false;
        // A "." part is allowed but does not count: "a/./b" passes, "./" fails.
        if (part != QLatin1String(".")) anyPart = true;
    }
    return anyPart;
}

bool LiesInside(const QString& folder, const QString& target) {
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    if (base == QLatin1String("/")) return path.size() > 1;
    // The added "/" keeps sibling folders out: "/data/ab" does not lie inside "/data/a". The
    // folder itself is not inside either.
    return path.startsWith(base + QLatin1Char('/')) && path.size() > base.size() + 1;
}

}  // namespace zk::archive
