/*
 * Announces document printing to the shell in one call. Dialogs and the viewer command are stored
 * as functions under fixed names, and a new object is built whenever a function is called. The
 * source of the lists' printers is different: it is created at once and handed to the shell, which
 * keeps it.
 */
#include "docprint/ui/DokumentDruckAnmelden.h"

#include <memory>

#include "docprint/core/Druckdateibetrachter.h"
#include "docprint/core/ListenDrucker.h"
#include "docprint/ui/DBListeAufruf.h"
#include "docprint/ui/OPListeAufruf.h"
#include "docprint/ui/Zk4AnListDrFrm.h"
#include "docprint/ui/Zk4AnReDruckenFrm.h"
#include "docprint/ui/Zk4LueckenFehlerFrm.h"
#include "docprint/ui/Zk4MahnDruckFrm.h"
#include "docprint/ui/Zk4ReListDrFrm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DialogWindows.h"
#include "ui/dialogs/PPAuswahlFrm.h"

namespace DokumentDruckAnmeldenDetail {

// The lists' source of document printers for the life of the main window.
class DruckerQuelle final : public zk::ShellHooks::Installed {
public:
    // The members are built in declaration order and destroyed in reverse. quelle_ must therefore
    // stay declared before borrow_: the source exists before it is lent out, and the loan ends
    // before the source goes.
    DruckerQuelle() : borrow_(quelle_) {}

private:
    zk::docprint::ListenDruckerQuelle quelle_;
    zk::ProcessWide<zk::DokumentDruckerQuelle>::Borrow borrow_;
};

}  // namespace DokumentDruckAnmeldenDetail

void DokumentDruckAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4LueckenFehlerFrm"),
                        [] { return std::make_unique<Zk4LueckenFehlerFrm>(); });
    // This name and the next stand for a print run, not a window; the objects built for them do
    // their work in exec() and carry the same text as object name.
    shell.dialogs().add(QStringLiteral("Zk4DruckenCls.PrintOPListe_Mahnung"),
                        [] { return std::make_unique<OPListeAufruf>(); });
    shell.dialogs().add(QStringLiteral("Zk4DruckenCls.DBListeDrucken"),
                        [] { return std::make_unique<DBListeAufruf>(); });
    shell.dialogs().add(QStringLiteral("Zk4AnListDrFrm"), [] { return std::make_unique<Zk4AnListDrFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4ReListDrFrm"), [] { return std::make_unique<Zk4ReListDrFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4MahnDruckFrm"),
                        [] { return std::make_unique<Zk4MahnDruckFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4AnReDruckenFrm"),
                        [] { return std::make_unique<Zk4AnReDruckenFrm>(); });
    shell.dialogs().add(DialogWindows::kPrintChoiceWindow, [] { return std::make_unique<PPAuswahlFrm>(); });
    // The data-exchange menu's print-file viewer asks for the file itself.
    shell.commands().add(QStringLiteral("BIBModul01.DruckdateiBetrachter"),
                         [](int) { (void)BIBModul01::DruckdateiBetrachter(QString(), QString()); });
    // The shell takes ownership; destroying the object would end the loan of the printer source.
    shell.keep(std::make_unique<DokumentDruckAnmeldenDetail::DruckerQuelle>());
}
