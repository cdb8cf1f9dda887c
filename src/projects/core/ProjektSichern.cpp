/*
 * Packs the existing files of a project into one archive in a checked target folder and reports
 * the result to the user. Control runs through a chain of early exits: choose the folder, test it,
 * ask about an existing archive, build the source list, pack. The packing and its error messages
 * are left to TqZipCls, so a false return from there needs no further dialog here.
 */
#include "projects/core/ProjektSichern.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "projects/core/TqZipCls.h"

namespace modZk4_01 {

bool ProjektSichern(const QString& ordner, const QString& name, const QStringList& endungen,
                    bool zielFragen) {
    // An empty path stays empty instead of becoming "/", which lets the later empty check catch a
    // missing folder before it could turn into the root directory.
    auto mitSlash = [](const QString& p) {
        return p.isEmpty() || p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
    };
    QString ziel = mitSlash(ordner);
    if (zielFragen) {
        // The original opened the dialog at the floppy drive; here it opens at
        // the export folder, or the user's home folder when none is set.
        zk::FileRequest frage;
        frage.kind = zk::FileRequest::Folder;
        frage.title = QStringLiteral("Projekt sichern auf...");
        frage.folder = !zk::folderSettings().glExpPf.isEmpty() ? zk::folderSettings().glExpPf
                                                               : zk::folderSettings().glUsrHom;
        const std::optional<QString> gewaehlt = zk::Interaction::current().chooseFile(frage);
        // Cancelling the dialog ends the backup without a message and before anything is touched.
        if (!gewaehlt || gewaehlt->isEmpty()) return false;
        ziel = mitSlash(*gewaehlt);
    }
    if (ziel.isEmpty()) return false;
    const QFileInfo zielInfo(ziel);
    // Being a folder is not enough: access() also asks the system whether this user may write
    // there, so a read-only medium is reported before the packing starts.
    if (!zielInfo.isDir() || ::access(QFile::encodeName(ziel).constData(), W_OK) != 0) {
        zk::MsgBox(QStringLiteral("Der Sicherungspfad '") + ziel +
                       QStringLiteral("' ist nicht vorhanden oder schreibgeschützt!"),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Achtung"));
        return false;
    }
    const QString archiv = ziel + name + QStringLiteral(".Zk4PRJ");
    if (QFileInfo::exists(archiv)) {
        const int antwort =
            zk::MsgBox(QStringLiteral("Die Datei '") + archiv + QStringLiteral("' existiert bereits.") +
                           QLatin1Char('\n') + QStringLiteral("Wollen Sie sie überschreiben?"),
                       zk::MsgStyle::vbYesNo, QStringLiteral("Achtung"));
        if (antwort != zk::MsgAnswer::vbYes) return false;
    }
    // The sources come from `ordner` even when the user chose another target, so `ziel` must not
    // be used here.
    const QString quelle = mitSlash(ordner) + name;
    QStringList dateien;
    // A missing file leaves an empty element, which ZipFiles passes over.
    for (const QString& ext : endungen)
        dateien << (QFileInfo(quelle + ext).isFile() ? quelle + ext : QString());

    TqZipCls zip;
    // The base path is empty because `dateien` holds full paths; the final false keeps the
    // project's own files after packing.
    if (!zip.ZipFerroxPrj(QString(), dateien, archiv, false)) return false;
    // The backup holds the project's own files; what the project uses from
    // elsewhere is named with its place, to be backed up on its own.
    const QString preisliste = zk::currentProject().gPreisliste.trimmed();
    zk::MsgBox(
        QStringLiteral("Die Sicherung nach") + QLatin1Char('\n') + archiv + QStringLiteral("\n\n") +
            QStringLiteral("wurde erfolgreich durchgeführt !") + QStringLiteral("\n\n") +
            zk::AppHelper::FillPlaceholders(
                zk::Txt(27957), {preisliste.isEmpty() ? zk::Txt(27958) : preisliste + QStringLiteral(".ZMP"),
                                 zk::folderSettings().glAdrPf, zk::folderSettings().gTextbausteinPf}),
        zk::MsgStyle::vbInformation);
    return true;
}

}  // namespace modZk4_01
