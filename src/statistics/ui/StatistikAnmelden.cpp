// The statistics' windows and the invoice list's export operations in the
// dialog registry, and the article statistics' legend with the legend painter.
#include "statistics/ui/StatistikAnmelden.h"

#include <memory>

#include "shell/hooks/ShellHooks.h"
#include "statistics/core/StatistikDruckTeile.h"
#include "statistics/ui/FibuExportLauf.h"
#include "statistics/ui/RechnungenXmlExport.h"
#include "statistics/ui/RechnungsMailLauf.h"
#include "statistics/ui/RechnungslisteExport.h"
#include "statistics/ui/Zk4FibuExportFrm.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "statistics/ui/Zk4StatistikFrm.h"
#include "ui/core/DialogRegistry.h"

// Each entry holds a factory, so no window is built here; one is created when its name is asked
// for. The names are the lookup keys and must stay exactly as the callers spell them.
void StatistikAnmelden(zk::ShellHooks& shell) {
    zk::DialogRegistry& d = shell.dialogs();
    d.add(QStringLiteral("Zk4StatistikFrm"), [] { return std::make_unique<Zk4StatistikFrm>(); });
    d.add(QStringLiteral("Zk4StatistikDrFrm"), [] { return std::make_unique<Zk4StatistikDrFrm>(); });
    d.add(QStringLiteral("Zk4FibuExportFrm"), [] { return std::make_unique<Zk4FibuExportFrm>(); });
    // The invoice list's data-exchange items and its "ID_EMAIL" button.
    d.add(QStringLiteral("Zk4RechListeFrm.ExportExcel"),
          [] { return std::make_unique<RechnungslisteExport>(false); });
    // Same class as the entry before; only `true` makes it the internal variant, with the mode
    // check and the fixed file name. Swapping the two values would hand the internal workbook to
    // the ordinary menu item.
    d.add(QStringLiteral("Zk4RechListeFrm.ExportExcelIntern"),
          [] { return std::make_unique<RechnungslisteExport>(true); });
    // The two accounting exports likewise share one class and differ only in the Art passed in.
    d.add(QStringLiteral("Zk4RechListeFrm.ExportFibuIntern"),
          [] { return std::make_unique<FibuExportLauf>(FibuExportLauf::Art::Intern); });
    d.add(QStringLiteral("Zk4RechListeFrm.ExportFibuSite"),
          [] { return std::make_unique<FibuExportLauf>(FibuExportLauf::Art::Site); });
    d.add(QStringLiteral("Zk4RechListeFrm.ExportXML"),
          [] { return std::make_unique<RechnungenXmlExport>(); });
    d.add(QStringLiteral("Zk4RechListeFrm.SendEMail"), [] { return std::make_unique<RechnungsMailLauf>(); });
    // The legend does not go through the dialog registry, hence a call of its own without the
    // shell.
    zk::statistics::LegendenAnmelden();
}
