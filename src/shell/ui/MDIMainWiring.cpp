// The main window's connections to the subsystems: its own commands, the
// registration of every subsystem of the list, and what their windows call
// back in the main window (the quick menu, the help, the menu rules, the
// status-bar font, the toolbar pictures).
#include "shell/core/MainMenuCommands.h"
#include "shell/core/WindowCommands.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/MainWindowShell.h"
#include "shell/ui/SubsystemList.h"
#include "shell/ui/ToolbarPictures.h"

void MDIMain::subsystemeAnmelden() {
    // Extras -> Quick-Menü anpassen: the customising command of the main window's own quick menu.
    zk::ShellCommands::current().add(QStringLiteral("MDIMain.QMAnpassen"),
                                     [this](int) { qm_->QMAnpassen(2); });

    shell_ = std::make_unique<zk::MainWindowShell>(
        *this, mdi_, [this](const QString& name) { statusSchriftSetzen(name); },
        [this] {
            return qm_ ? static_cast<float>(qm_->panel()->font().pointSizeF()) : MDIMain::kPanelSchrift;
        });
    zk::RegisterSubsystems(*shell_);
    // The windows the subsystems registered enable the menu entries that name them.
    zk::FensterBefehleEintragen();

    hilfeAktiv_ = std::make_unique<zk::WindowHelpSlot::Borrow>(hilfe_);

    toolbarBilder_.picture = &zk::ToolbarPicture;
    toolbarBilder_.named = &zk::WindowSymbol;
    toolbarBilderAktiv_ = std::make_unique<zk::grid::ToolbarPictureSourceSlot::Borrow>(toolbarBilder_);
}

// The help page has one anchor per window; the topic numbers of the
// original help file have no page of their own.
void MDIMain::Hilfe::show(const QString& window, qint32 topic) {
    (void)topic;
    zk::FensterHilfeZeigen(window);
}
