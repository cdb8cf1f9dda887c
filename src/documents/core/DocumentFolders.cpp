#include "documents/core/DocumentFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/TextCatalogue.h"
#include "base/files/ShellFileOperation.h"
#include "base/platform/Interaction.h"

namespace BIBModul01 {

bool DokuOrdnerAnlegen(QString& ordner, qint16 art, QString& vorlage) {
    const QString ohneSlash = ordner.endsWith(u'/') && ordner.size() > 1 ? ordner.chopped(1) : ordner;
    if (QFileInfo(ohneSlash).isDir()) {
        QString hinweis = zk::Txt(26405);
        hinweis.replace(QStringLiteral("¶"), QStringLiteral("\n"));
        const QString text =
            zk::AppHelper::FillPlaceholders(zk::Txt(26400), {QFileInfo(ohneSlash).completeBaseName()}) +
            hinweis;
        if (zk::MsgBox(text, zk::MsgStyle::vbExclamation | zk::MsgStyle::vbYesNo, zk::Txt(780)) !=
            zk::MsgAnswer::vbYes)
            return false;
        ShellFileOperation(ohneSlash, QString(), ShellOp::FO_DELETE, 0, 84, false);
    }
    if (::mkdir(QFile::encodeName(ohneSlash).constData(), 0777) != 0) {
        const QString grund = QString::fromLocal8Bit(std::strerror(errno));
        zk::MsgBox(zk::Txt(26395) + QStringLiteral("\n\n") + grund, zk::MsgStyle::vbCritical, zk::Txt(780));
        return false;
    }
    const QString stamm = zk::folderSettings().glStmPf;
    QString muster;
    if (art == 0) {
        if (vorlage.isEmpty()) vorlage = QStringLiteral("STAMM___");
        muster = PfadVerbinden(stamm, vorlage + QStringLiteral(".tqdocs"));
    } else {
        muster = PfadVerbinden(stamm, QStringLiteral("Qn_Default.qndocs"));
    }
    if (QFileInfo(muster).isDir() && !QDir(muster).isEmpty(QDir::Files | QDir::Hidden))
        ShellFileOperation(PfadVerbinden(muster, QStringLiteral("*.*")), ohneSlash, ShellOp::FO_COPY, 0, 80,
                           false);
    // The new folder takes the template's attributes, but stays writable.
    const QString art0 = PfadVerbinden(
        stamm, art == 0 ? QStringLiteral("STAMM___.tqdocs") : QStringLiteral("Qn_Default.qndocs"));
    if (QFileInfo(art0).isDir())
        QFile::setPermissions(
            ohneSlash, QFile::permissions(art0) | QFile::WriteOwner | QFile::ReadOwner | QFile::ExeOwner);
    return true;
}

}  // namespace BIBModul01
