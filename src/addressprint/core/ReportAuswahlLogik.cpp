/*
 * Turns a report kind into its folder, lists the reports there and joins a chosen name to the
 * folder; an empty result at one step gives an empty result at the next.
 */
#include "addressprint/core/ReportAuswahlLogik.h"

#include <QDir>
#include <QFileInfo>

#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"

namespace ReportAuswahlLogik {

QString Ordner(int reportArt) {
    if (reportArt < 0 || reportArt > 3) return {};
    return BIBModul01::MitSlash(zk::folderSettings().glBerichtPf) +
           QStringLiteral("00%1/").arg(reportArt + 1);
}

QStringList Berichte(const QString& ordner) {
    if (ordner.isEmpty()) return {};
    const QDir dir(ordner);
    if (!dir.exists() || !dir.isReadable()) return {};
    QStringList out;
    // Hidden files are requested, but names beginning with a dot are dropped below.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::Readable, QDir::Name)) {
        const QString name = f.fileName();
        if (name.startsWith(QLatin1Char('.')) || !name.endsWith(QStringLiteral(".rpt"), Qt::CaseInsensitive))
            continue;
        out << name;
    }
    return out;
}

QString BerichtFile(const QString& ordner, const QStringList& liste, const QString& name) {
    // Even a listed name is refused if it holds a slash or backslash, so the result cannot leave
    // the folder.
    const QString n = name.trimmed();
    if (n.isEmpty() || !liste.contains(n) || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')))
        return {};
    return BIBModul01::MitSlash(ordner) + n;
}

}  // namespace ReportAuswahlLogik
