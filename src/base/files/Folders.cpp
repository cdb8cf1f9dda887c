#include "base/files/Folders.h"

#include <QDir>
#include <QFileInfo>

#include "base/core/FolderSettings.h"
#include "base/files/ShellFileOperation.h"

namespace BIBModul01 {

namespace FoldersDetail {

// The path without one trailing "/" (the root folder stays "/").
QString WithoutTrailingSlash(const QString& pfad) {
    if (pfad.size() > 1 && pfad.endsWith(u'/')) return pfad.chopped(1);
    return pfad;
}

}  // namespace FoldersDetail

void VerzeichnisWechseln(QString& pfad) {
    // A named folder that cannot be made current does not exist or cannot be
    // entered (the path errors): the export folder is next. An empty path names
    // no folder (the other errors): the current folder is next.
    for (int versuch = 1; versuch <= 3; ++versuch) {
        if (!pfad.isEmpty() && QDir::setCurrent(pfad)) return;
        pfad = pfad.isEmpty() ? QDir::currentPath() : zk::folderSettings().glExpPf;
    }
}

bool VerzeichnisExistiert(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    return QFileInfo::exists(FoldersDetail::WithoutTrailingSlash(pfad));
}

void VerzeichnisLoeschen(const QString& ordner, bool keineRueckfrage, bool still, bool keineFehleranzeige) {
    if (ordner.isEmpty()) return;
    qint32 flags = 0;
    if (keineRueckfrage) flags |= ShellFlag::FOF_NOCONFIRMATION;
    if (still) {
        flags |= ShellFlag::FOF_SILENT;
        if (keineFehleranzeige) flags |= ShellFlag::FOF_NOERRORUI;
    }
    ShellFileOperation(FoldersDetail::WithoutTrailingSlash(ordner) + QChar(0), QString(), ShellOp::FO_DELETE,
                       0, flags, false);
}

}  // namespace BIBModul01
