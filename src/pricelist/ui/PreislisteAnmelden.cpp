#include "pricelist/ui/PreislisteAnmelden.h"

#include "base/platform/Interaction.h"
#include "pricelist/ui/Zk4PrLiNkFrm.h"
#include "pricelist/ui/Zk4PrLiWaehFrm.h"
#include "pricelist/ui/frmZk4PrLiCopy.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/ShellCommands.h"
#include "shell/core/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/MainWindowAccess.h"

namespace PreislisteAnmeldenDetail {

// Runs a dialog with the quick-menu panel hidden meanwhile.
template <class Frm>
void OhnePanel(zk::MainWindowHooks& haupt) {
    haupt.QMggfWeg();
    Frm(zk::HauptfensterWidget()).Form_Open();
    haupt.QMggfHer(false);
}

}  // namespace PreislisteAnmeldenDetail

void PreislisteAnmelden(zk::ShellHooks& shell) {
    namespace D = PreislisteAnmeldenDetail;
    PreislisteFenster::Verbindungen verbindungen;
    verbindungen.hilfe = [&shell](const QString& fenster) { shell.showHelp(fenster); };
    shell.install(std::move(verbindungen));

    zk::MainWindowHooks& haupt = shell.mainWindow();
    zk::ShellCommands& befehle = shell.commands();
    befehle.add(QStringLiteral("modZk4_01.PreislisteAnlegen"), [](int) { modZk4_01::PreislisteAnlegen(); });
    befehle.add(QStringLiteral("frmZk4PrLiCopy"), [](int) {
        frmZk4PrLiCopy frm(zk::HauptfensterWidget());
        zk::Interaction::current().runWindow(frm);
    });
    befehle.add(QStringLiteral("Zk4PrLiWaehFrm"), [&haupt](int) { D::OhnePanel<Zk4PrLiWaehFrm>(haupt); });
    befehle.add(QStringLiteral("Zk4PrLiNkFrm"), [&haupt](int) { D::OhnePanel<Zk4PrLiNkFrm>(haupt); });

    shell.dialogs().add(QStringLiteral("Zk4PrLiSucheFrm"),
                        [] { return std::make_unique<Zk4PrLiSucheFrm>(); });
}
