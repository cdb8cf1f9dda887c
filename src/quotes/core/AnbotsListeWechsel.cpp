// The quote list's commands over the whole list: the write protection of the
// marked rows, the Excel export of the list and the change of the project.
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "documents/core/ListenArtTexte.h"
#include "documents/core/ListenProjektWechsel.h"
#include "documents/core/Sperren.h"
#include "quotes/core/AnbotsBefehle.h"

namespace zk::quotes {

// The letter follows the document kind of the open files, so setting and lifting the protection
// address the same locks.
QString AnbotsBefehle::SperrBuchstabe() const {
    return QString::fromLatin1(ListenArtTexte::Info(dateien_.art).sperre);
}

void AnbotsBefehle::SchreibschutzEin(zk::grid::GridModel& grid) {
    modZk4_01::SchreibschutzSetzen(SperrBuchstabe(), grid, QString::fromLatin1(modZk4_01::kSchreibschutz),
                                   dateien_.letzter, dateien_.kopfKanal);
}

void AnbotsBefehle::SchreibschutzAus(zk::grid::GridModel& grid) {
    // Same call as in SchreibschutzEin; the empty text in place of kSchreibschutz is what lifts
    // the mark.
    modZk4_01::SchreibschutzSetzen(SperrBuchstabe(), grid, QString(), dateien_.letzter, dateien_.kopfKanal);
}

// Built from the header file's name: for a base name P100 the result is the export folder followed
// by "Anbotsstatistik für P100.xlsx". glExpPf is joined without a separator, so it must already
// end in one.
QString AnbotsBefehle::ExcelDateiName() const {
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(dateien_.kopfPfad(), ordner, name, ext, laufwerk, &ohneExt);
    return zk::folderSettings().glExpPf + QStringLiteral("Anbotsstatistik für ") + ohneExt +
           QStringLiteral(".xlsx");
}

bool AnbotsBefehle::ExcelExport(const zk::grid::GridModel& grid, bool intern,
                                const ExcelSchreiber& schreiber) {
    // Refused without a message; a caller that gets false can't tell this from a failed export,
    // which has already been reported to the user.
    if (!intern || !schreiber) return false;
    QString geschrieben;
    // The writer reports in `geschrieben` the path it really used; the success message shows that
    // one, not the proposed name.
    const zk::workbook::WorkbookResult r =
        schreiber(grid, ExcelDateiName(), QStringLiteral("Anbote"), &geschrieben);
    if (!r.ok()) {
        // The detailed reason goes to the trace only; the user sees just the general text.
        BIBModul01::Trace1(QStringLiteral("AnbotsBefehle"), QStringLiteral("Excelexport: {1}"), r.message, 2);
        fragen().messageBox({QStringLiteral("Fehler beim Excelexport!"), QString(), zk::MsgStyle::vbOKOnly});
        return false;
    }
    fragen().messageBox({QStringLiteral("Anbote wurden nach ") + geschrieben + QStringLiteral(" exportiert!"),
                         QString(), zk::MsgStyle::vbOKOnly});
    return true;
}

std::optional<QString> AnbotsBefehle::ProjektAuswaehlen() const {
    return zk::ListenProjektAuswaehlen(fragen());
}

bool AnbotsBefehle::ProjektWechseln(const QString& projekt) {
    return zk::ListenProjektWechseln(dateien_, projekt);
}

}  // namespace zk::quotes
