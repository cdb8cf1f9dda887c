/*
 * Lets the user pick a project by its quote file and moves a list's open files over to it. The
 * choice yields a path without extension, which is the form the switch takes. Channels, open flags
 * and record counts live in the caller's ListenDateien and are replaced in place.
 */
#include "documents/core/ListenProjektWechsel.h"

#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ProjektOeffnen.h"

namespace zk {

std::optional<QString> ListenProjektAuswaehlen(zk::Interaction& fragen) {
    const QString projekt = zk::currentProject().gProjekt;
    const QString start =
        projekt.isEmpty() ? zk::folderSettings().glPrjPf : QFileInfo(projekt).absolutePath();
    const std::optional<QString> datei =
        fragen.chooseFile({zk::FileRequest::Open, QStringLiteral("Tessolanprojekt auswählen"), start,
                           QString(), QStringLiteral("Tessolandateien (*.Z5A *.z5a)")});
    if (!datei || datei->isEmpty()) return std::nullopt;
    // Only an existing quote file names a project.
    const QFileInfo info(*datei);
    // The extension is checked here too, in either case, because a dialog filter alone does not
    // guarantee it.
    if (!info.isFile() || info.suffix().compare(QLatin1String("Z5A"), Qt::CaseInsensitive) != 0) {
        BIBModul01::Trace1(QStringLiteral("AnbotsBefehle"), QStringLiteral("kein Projekt: {1}"), *datei, 2);
        return std::nullopt;
    }
    // Only the last extension is cut off: "Haus.2.Z5A" gives "Haus.2".
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
}

bool ListenProjektWechseln(ListenDateien& dateien, const QString& projekt) {
    modZk4_01::ProjektOeffnen(projekt);
    // The old channels and flags must be used for closing before the opens below overwrite them.
    BIBModul01::DB_Close(dateien.folgeKanal, dateien.folgeWarOffen);
    BIBModul01::DB_Close(dateien.kopfKanal, dateien.kopfWarOffen);
    dateien.projekt = projekt;
    dateien.letzter = 0;
    dateien.hoechster = 0;
    QString kopf = dateien.kopfPfad(), folge = dateien.folgePfad();
    // The second file is opened only if the first one was. On failure the new project stays
    // current and its name still goes to the status bar; the old files are not reopened.
    const bool ok =
        BIBModul01::DB_Open(kopf, 100, dateien.kopfKanal, dateien.letzter, dateien.kopfWarOffen) &&
        BIBModul01::DB_Open(folge, 200, dateien.folgeKanal, dateien.hoechster, dateien.folgeWarOffen);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, projekt);
    return ok;
}

}  // namespace zk
