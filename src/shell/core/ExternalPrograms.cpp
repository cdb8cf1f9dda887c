#include "shell/core/ExternalPrograms.h"

#include <QProcess>
#include <QStandardPaths>

namespace zk {

bool IsAllowedUrl(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"mailto" ||
           (url.isLocalFile() && !url.toLocalFile().isEmpty());
}

bool ExternalPrograms::openUrl(const QUrl& url) {
    if (!IsAllowedUrl(url)) return false;
    const QString opener = findProgram(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    // One argument: the address in its encoded form, never read as an option.
    return QProcess::startDetached(opener, {QString::fromUtf8(url.toEncoded())});
}

bool ExternalPrograms::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

QString ExternalPrograms::findProgram(const QString& name) const {
    return QStandardPaths::findExecutable(name);
}

}  // namespace zk
