/*
 * Registers the printout dialog under its class name and the import and category windows as
 * commands. Nothing is built at registration: the lambdas create their window when they are
 * called. The three imports share one template that hides the quick-menu panel around the modal
 * run.
 */
#include "pricelist/ui/PreislisteDruckImportAnmelden.h"

#include "base/platform/Interaction.h"
#include "pricelist/ui/PreislisteImporte.h"
#include "pricelist/ui/Zk4KatBearbFrm.h"
#include "pricelist/ui/Zk4PrLiDruckenFrm.h"
#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MainWindowAccess.h"

namespace PreislisteDruckImportAnmeldenDetail {

// Shows an import window modally with the quick-menu panel hidden meanwhile.
template <class Frm>
void Importieren(zk::MainWindowHooks& haupt) {
    // QMggfWeg and QMggfHer must stay a pair around the run, or the panel remains hidden.
    haupt.QMggfWeg();
    {
        // The inner block destroys the window before the panel comes back.
        Frm frm(zk::HauptfensterWidget());
        zk::Interaction::current().runWindow(frm);
    }
    haupt.QMggfHer(false);
}

}  // namespace PreislisteDruckImportAnmeldenDetail

void PreislisteDruckImportAnmelden(zk::ShellHooks& shell) {
    namespace D = PreislisteDruckImportAnmeldenDetail;
    // The price-list editor's "&Drucken" (F8) opens it by name.
    shell.dialogs().add(QStringLiteral("Zk4PrLiDruckenFrm"),
                        [] { return std::make_unique<Zk4PrLiDruckenFrm>(); });
    // Datenaustausch, entries 6 to 8.
    zk::MainWindowHooks& haupt = shell.mainWindow();
    zk::ShellCommands& befehle = shell.commands();
    // The lambdas keep a reference to the main window's hooks, so that object must outlive the
    // registered commands.
    befehle.add(QStringLiteral("frmZk4MatTq4Imp"), [&haupt](int) { D::Importieren<frmZk4MatTq4Imp>(haupt); });
    befehle.add(QStringLiteral("LVtoZk4PrLiFrm"), [&haupt](int) { D::Importieren<LVtoZk4PrLiFrm>(haupt); });
    befehle.add(QStringLiteral("frmZk4BGImp"), [&haupt](int) { D::Importieren<frmZk4BGImp>(haupt); });
    // Bearbeiten, item 14.
    befehle.add(QStringLiteral("Zk4KatBearbFrm"), [](int) { Zk4KatBearbFrm::Zeigen(); });
}
