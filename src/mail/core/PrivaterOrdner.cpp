/*
 * Creates a private temporary folder, hands out names and subfolders inside it, and deletes the
 * whole tree on destruction. If creation fails the path stays empty, and the other methods then
 * return empty text instead of a path elsewhere.
 */
#include "mail/core/PrivaterOrdner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>

#include "base/diag/Trace.h"

namespace zk::mail {
namespace {

QString makeUnique(const QString& pattern) {
    // mkdtemp replaces the six X in place, so it needs a writable buffer, and they must end the
    // name.
    QByteArray t = QFile::encodeName(pattern + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(t.data())) return {};
    return QFile::decodeName(t) + QLatin1Char('/');
}

}  // namespace

PrivateFolder::PrivateFolder(const QString& parent) {
    QString base = parent.isEmpty() ? QDir::tempPath() : parent;
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    QDir().mkpath(base);
    path_ = makeUnique(base + QStringLiteral("ZkMail-"));  // mkdtemp makes it 0700
    if (path_.isEmpty())
        BIBModul01::Trace(QStringLiteral("ADRMailFrm"), QStringLiteral("no private folder under ") + base, 2);
}

PrivateFolder::~PrivateFolder() {
    if (!path_.isEmpty()) QDir(path_).removeRecursively();
}

QString PrivateFolder::newSubfolder(const QString& prefix) const {
    if (path_.isEmpty()) return {};
    return makeUnique(path_ + prefix);
}

QString PrivateFolder::newFileName(const QString& suffix) {
    if (path_.isEmpty()) return {};
    QString name;
    // The first name is "Tmp000001" plus the suffix. The counter never goes back, so a name handed
    // out but not yet written is not given twice.
    do name = path_ + QStringLiteral("Tmp%1").arg(++files_, 6, 10, QLatin1Char('0')) + suffix;
    while (QFileInfo::exists(name));
    return name;
}

QString SafeFileName(const QString& typed, const QString& fallback) {
    QString n = typed;
    n.remove(QLatin1Char('\0'));
    // Both separators count, whichever comes last: "C:\a/b.txt" gives "b.txt".
    const int cut = std::max(n.lastIndexOf(QLatin1Char('/')), n.lastIndexOf(QLatin1Char('\\')));
    if (cut >= 0) n = n.mid(cut + 1);
    n.remove(QLatin1Char('\r'));
    n.remove(QLatin1Char('\n'));
    // Tested after the removals, so that a "." followed by a line break is caught as well.
    if (n.trimmed().isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return fallback;
    return n;
}

}  // namespace zk::mail
