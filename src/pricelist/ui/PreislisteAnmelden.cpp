#include "pricelist/ui/PreislisteAnmelden.h"

#include "base/platform/Interaction.h"
#include "documents/core/WaehrungsPruefung.h"
#include "pricelist/core/PriceListMenu.h"
#include "pricelist/core/WaehrungPruefen.h"
#include "pricelist/core/Zk2PreislisteKonvertieren.h"
#include "pricelist/core/Zk2TextbausteineKonvertieren.h"
#include "pricelist/ui/PreislisteBearbeiten.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/PreislisteDruckImportAnmelden.h"
#include "pricelist/ui/PreislisteFenster.h"
#include "pricelist/ui/PreislisteTabellenBearbeiten.h"
#include "pricelist/ui/Zk4PrLiNkFrm.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "pricelist/ui/Zk4PrLiWaehFrm.h"
#include "pricelist/ui/Zk4WGR_KOA_ChangeFrm.h"
#include "pricelist/ui/frmZk4PrLiCopy.h"
#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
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
    zk::MainWindowHooks& haupt = shell.mainWindow();
    zk::ShellCommands& befehle = shell.commands();
    // The documents' check of the price list's currency before its prices go into a document.
    shell.install(zk::WaehrungsPruefung{[] { return modZk4_01::WaehrungPruefen(); }});
    // Datei -> Preisliste: choosing a list (to edit it) and deleting one.
    befehle.add(QStringLiteral("PriceListMenu.Auswaehlen"),
                [&haupt](int) { PriceListMenu::Auswaehlen(haupt.nurPreislisteWaehlen()); });
    befehle.add(QStringLiteral("PriceListMenu.Loeschen"), [](int) { PriceListMenu::LoeschenWaehlen(); });
    befehle.add(QStringLiteral("modZk4_01.PreislisteAnlegen"), [](int) { modZk4_01::PreislisteAnlegen(); });
    befehle.add(QStringLiteral("frmZk4PrLiCopy"), [](int) {
        frmZk4PrLiCopy frm(zk::HauptfensterWidget());
        zk::Interaction::current().runWindow(frm);
    });
    befehle.add(zk::kPriceListEditCommand, [](int) { modZk4_01::PreislisteBearbeiten(); });
    // Bearbeiten -> the four group tables, the argument names the table.
    befehle.add(QStringLiteral("modZk4_01.PreislisteTabellenBearbeiten"),
                [](int tabelle) { modZk4_01::PreislisteTabellenBearbeiten(static_cast<qint16>(tabelle)); });
    // Datenaustausch: the take-over of the generation-2 price list and text modules.
    befehle.add(QStringLiteral("modZk4_01.Zk2PreislisteKonvertieren"),
                [](int) { modZk4_01::Zk2PreislisteKonvertieren(); });
    befehle.add(QStringLiteral("modZk4_01.Zk2TextbausteineKonvertieren"),
                [](int) { modZk4_01::Zk2TextbausteineKonvertieren(); });
    // Bearbeiten -> "&Zuordnungen Warengruppe / Kostenart ändern" (the main
    // window keeps the entry hidden; the command stands all the same).
    befehle.add(QStringLiteral("Zk4WGR_KOA_ChangeFrm"), [](int) { Zk4WGR_KOA_ChangeFrm::Zeigen(); });
    befehle.add(QStringLiteral("Zk4PrLiWaehFrm"), [&haupt](int) { D::OhnePanel<Zk4PrLiWaehFrm>(haupt); });
    befehle.add(QStringLiteral("Zk4PrLiNkFrm"), [&haupt](int) { D::OhnePanel<Zk4PrLiNkFrm>(haupt); });

    shell.dialogs().add(QStringLiteral("Zk4PrLiSucheFrm"),
                        [] { return std::make_unique<Zk4PrLiSucheFrm>(); });
    PreislisteDruckImportAnmelden(shell);
}
