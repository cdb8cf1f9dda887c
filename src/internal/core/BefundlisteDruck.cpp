// The printout of a data-check list.
#include "internal/core/BefundlisteDruck.h"

#include <QStringList>

#include "base/core/FolderSettings.h"
#include "base/core/PrintSettings.h"
#include "printengine/core/PageHeaderFooter.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintSettingsApply.h"

namespace zk::intern {

// Sets up the caller's print engine, starts a document and prints each pair as a bold match
// followed by its finding in normal weight. Template, footer, margins and page text are set before
// StartDoc, and EndDoc is reached only once StartDoc has succeeded. An empty list still starts and
// ends a document and returns true.
bool BefundlisteDrucken(zk::print::PrintEngine& pp, const QString& titel,
                        const QList<QPair<QString, QString>>& befunde) {
    pp.SetTemplateFile(zk::folderSettings().glExePf + zk::printSettings().glPPDruckKopfFile +
                       QStringLiteral(".dkf"));
    pp.SetTemplate(QStringLiteral("Standard_02"));
    BIBModul01::DruckFussInfo(pp, 1);
    pp.HeaderHeight(0);
    pp.LeftMargin(0);
    pp.SetPlaceholders(QStringList{QStringLiteral("<Titel1>"), QStringLiteral("<Bez>")},
                       QStringList{QString(), QString()});
    pp.SetPageText(1, titel + QStringLiteral(": "));
    BIBModul01::PPDruckEinstellungen(pp, -1, QString());
    pp.DocMode(64);
    if (!pp.StartDoc(-1, 1, titel, QStringLiteral("H"), 0)) return false;
    for (const auto& [match, befund] : befunde) {
        pp.SetFont(QStringLiteral("Arial"), 8, true, false, false);
        pp.PrintText(0, match, 1, false, -1, 0, QString());
        // Bold is on for the match alone, so both fonts are set anew for each pair.
        pp.SetFont(QStringLiteral("Arial"), 8, false, false, false);
        pp.PrintText(300, befund, 1, true, -1, 0, QString());
    }
    pp.EndDoc();
    return true;
}

}  // namespace zk::intern
