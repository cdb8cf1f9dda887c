// The print-file viewer: a saved print file opened and shown.
#include "docprint/core/Druckdateibetrachter.h"

#include <optional>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "printengine/core/PrintEngine.h"

namespace DruckdateibetrachterDetail {

constexpr int kTxtTitel = 98504;       // the title of the file choice
constexpr int kTxtFilter = 98505;      // its file filter
constexpr int kTxtKeineDatei = 98506;  // "{1}" is no print file
const QString kModul = QStringLiteral("Druckdateibetrachter");

}  // namespace DruckdateibetrachterDetail

namespace BIBModul01 {

// Settles the path first, then opens the file in a print engine local to this call; each way out
// maps to one DruckdateiStand value, so the caller needs no message of its own for a file that
// cannot be opened.
DruckdateiStand DruckdateiBetrachter(const QString& datei, const QString& text) {
    namespace D = DruckdateibetrachterDetail;
    QString pfad = datei.trimmed();
    // A name of blanks alone counts as empty and leads to the file choice.
    if (pfad.isEmpty()) {
        zk::FileRequest frage;
        frage.kind = zk::FileRequest::Open;
        frage.title = zk::Txt(D::kTxtTitel);
        frage.folder = zk::folderSettings().glTmpPf;
        frage.filter = zk::Txt(D::kTxtFilter);
        const std::optional<QString> gewaehlt = zk::Interaction::current().chooseFile(frage);
        // A confirmed but blank choice is treated like a cancelled one, so no blank path reaches
        // OpenDocument.
        if (!gewaehlt || gewaehlt->trimmed().isEmpty()) return DruckdateiStand::Abgebrochen;
        pfad = *gewaehlt;
    }
    zk::print::PrintEngine pp;
    // Opening is also the test of whether this is a print file; trace and message both name the
    // path that was tried.
    if (!pp.OpenDocument(pfad, 0, text, 0)) {
        Trace(D::kModul, QStringLiteral("no print file: ") + pfad, 2);
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(D::kTxtKeineDatei), {pfad}),
                   zk::MsgStyle::vbOKOnly | zk::MsgStyle::vbExclamation);
        return DruckdateiStand::KeineDruckdatei;
    }
    // The outcome is kept in a variable so that Quit runs whether or not the viewer appeared.
    const bool gezeigt = pp.ShowViewer(true);
    pp.Quit();
    return gezeigt ? DruckdateiStand::Gezeigt : DruckdateiStand::NichtGezeigt;
}

}  // namespace BIBModul01
