/*
 * Finds the free bytes for a folder by asking the file system, climbing to the parent while the
 * query fails.
 */
#include "base/files/DiskSpace.h"

#include <sys/statvfs.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zk {

std::optional<qint64> DiskSpace::freeBytes(const QString& folder) const {
    QString pfad =
        QDir::cleanPath(QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).absoluteFilePath());
    for (;;) {
        struct statvfs st {};
        if (::statvfs(QFile::encodeName(pfad).constData(), &st) == 0)
            return static_cast<qint64>(st.f_bavail) * static_cast<qint64>(st.f_frsize);
        const QString oben = QFileInfo(pfad).absolutePath();
        // The root is its own parent, which ends the climb: /a/b, /a, /.
        if (oben == pfad) return std::nullopt;
        pfad = oben;
    }
}

}  // namespace zk
