// The quote list's commands over the whole list: the write protection of the
// marked rows, the Excel export of the list and the change of the project.
#include <QFileInfo>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/ListenArtTexte.h"
#include "documents/core/ProjektOeffnen.h"
#include "documents/core/Sperren.h"
#include "quotes/core/AnbotsBefehle.h"

namespace zk::quotes {

QString AnbotsBefehle::SperrBuchstabe() const {
    return QString::fromLatin1(ListenArtTexte::Info(dateien_.art).sperre);
}

void AnbotsBefehle::SchreibschutzEin(zk::grid::GridModel& grid) {
    modZk4_01::SchreibschutzSetzen(SperrBuchstabe(), grid, QString::fromLatin1(modZk4_01::kSchreibschutz),
                                   dateien_.letzter, dateien_.kopfKanal);
}

void AnbotsBefehle::SchreibschutzAus(zk::grid::GridModel& grid) {
    modZk4_01::SchreibschutzSetzen(SperrBuchstabe(), grid, QString(), dateien_.letzter, dateien_.kopfKanal);
}

QString AnbotsBefehle::ExcelDateiName() const {
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(dateien_.kopfPfad(), ordner, name, ext, laufwerk, &ohneExt);
    return zk::folderSettings().glExpPf + QStringLiteral("Anbotsstatistik für ") + ohneExt +
           QStringLiteral(".xlsx");
}

bool AnbotsBefehle::ExcelExport(const zk::grid::GridModel& grid, bool intern,
                                const ExcelSchreiber& schreiber) {
    if (!intern || !schreiber) return false;
    QString geschrieben;
    const zk::workbook::WorkbookResult r =
        schreiber(grid, ExcelDateiName(), QStringLiteral("Anbote"), &geschrieben);
    if (!r.ok()) {
        BIBModul01::Trace1(QStringLiteral("AnbotsBefehle"), QStringLiteral("Excelexport: {1}"), r.message, 2);
        fragen().messageBox({QStringLiteral("Fehler beim Excelexport!"), QString(), zk::MsgStyle::vbOKOnly});
        return false;
    }
    fragen().messageBox({QStringLiteral("Anbote wurden nach ") + geschrieben + QStringLiteral(" exportiert!"),
                         QString(), zk::MsgStyle::vbOKOnly});
    return true;
}

std::optional<QString> AnbotsBefehle::ProjektAuswaehlen() const {
    const QString projekt = zk::currentProject().gProjekt;
    const QString start =
        projekt.isEmpty() ? zk::folderSettings().glPrjPf : QFileInfo(projekt).absolutePath();
    const std::optional<QString> datei =
        fragen().chooseFile({zk::FileRequest::Open, QStringLiteral("Tessolanprojekt auswählen"), start,
                             QString(), QStringLiteral("Tessolandateien (*.Z5A *.z5a)")});
    if (!datei || datei->isEmpty()) return std::nullopt;
    // Only an existing quote file names a project.
    const QFileInfo info(*datei);
    if (!info.isFile() || info.suffix().compare(QLatin1String("Z5A"), Qt::CaseInsensitive) != 0) {
        BIBModul01::Trace1(QStringLiteral("AnbotsBefehle"), QStringLiteral("kein Projekt: {1}"), *datei, 2);
        return std::nullopt;
    }
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
}

bool AnbotsBefehle::ProjektWechseln(const QString& projekt) {
    modZk4_01::ProjektOeffnen(projekt);
    BIBModul01::DB_Close(dateien_.folgeKanal, dateien_.folgeWarOffen);
    BIBModul01::DB_Close(dateien_.kopfKanal, dateien_.kopfWarOffen);
    dateien_.projekt = projekt;
    dateien_.letzter = 0;
    dateien_.hoechster = 0;
    QString kopf = dateien_.kopfPfad(), folge = dateien_.folgePfad();
    const bool ok =
        BIBModul01::DB_Open(kopf, 100, dateien_.kopfKanal, dateien_.letzter, dateien_.kopfWarOffen) &&
        BIBModul01::DB_Open(folge, 200, dateien_.folgeKanal, dateien_.hoechster, dateien_.folgeWarOffen);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, projekt);
    return ok;
}

}  // namespace zk::quotes
