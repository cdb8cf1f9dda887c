// The Excel export of the quote list: the list's grid written to a workbook
// named after the project.
#include "base/core/FolderSettings.h"
#include "base/core/PathSplit.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "quotes/core/AnbotsBefehle.h"

namespace zk::quotes {

// The project name is taken from the path of the list's header file. The folder is joined to the
// file name with nothing between, so glExpPf must already end with a separator.
QString AnbotsBefehle::ExcelDateiName() const {
    QString ordner, name, ext, laufwerk, ohneExt;
    BIBModul01::PfadZerlegen(dateien_.kopfPfad(), ordner, name, ext, laufwerk, &ohneExt);
    return zk::folderSettings().glExpPf + QStringLiteral("Anbotsstatistik für ") + ohneExt +
           QStringLiteral(".xlsx");
}

bool AnbotsBefehle::ExcelExport(const zk::grid::GridModel& grid, bool intern,
                                const ExcelSchreiber& schreiber) {
    // Refused without any message, unlike a failed export below.
    if (!intern || !schreiber) return false;
    QString geschrieben;
    // The writer reports the path it used in `geschrieben`, and the closing message shows that one
    // rather than the name asked for.
    const zk::workbook::WorkbookResult r =
        schreiber(grid, ExcelDateiName(), QStringLiteral("Anbote"), &geschrieben);
    if (!r.ok()) {
        // The cause goes to the trace only; the user gets a general sentence.
        BIBModul01::Trace1(modul(), QStringLiteral("Excelexport: {1}"), r.message, 2);
        fragen().messageBox({QStringLiteral("Fehler beim Excelexport!"), QString(), zk::MsgStyle::vbOKOnly});
        return false;
    }
    fragen().messageBox({QStringLiteral("Anbote wurden nach ") + geschrieben + QStringLiteral(" exportiert!"),
                         QString(), zk::MsgStyle::vbOKOnly});
    return true;
}

}  // namespace zk::quotes
