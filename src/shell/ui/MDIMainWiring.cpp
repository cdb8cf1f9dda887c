// The main window's connections to the windows of the subsystems: the
// commands their menu entries run, and what those windows call back in the
// main window (the quick menu, the help, the menu rules).
#include "options/ui/OptionenBefehle.h"
#include "quickmenu/ui/QuickMenuWindows.h"
#include "shell/core/MainMenuCommands.h"
#include "shell/core/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/ToolbarPictures.h"

namespace zk {

void MDIMain::subsystemeAnmelden() {
    ShellCommands& befehle = ShellCommands::current();

    // The internet address book, the customising dialog, the program information.
    RegisterQuickMenuWindows(*this, &qm_);

    // Extras -> Optionen and the conversion of the older project files.
    OptionenBefehle::Anmelden({this, [this](const QString& name) { statusSchriftSetzen(name); },
                               static_cast<float>(qm_.panel()->font().pointSizeF())});

    // Datei -> Projekt anlegen / auswählen (menDatei_Click shows the project
    // and applies the rules afterwards) and Datei -> Projektverwaltung.
    befehle.add(QStringLiteral("Zk4AnlegenFrm"), [](int) { ProjekteFenster::AnlegenZeigen(); });
    befehle.add(QStringLiteral("Zk4ProjVerwFrm"), [](int) { ProjekteFenster::VerwaltungZeigen(); });

    projektVerbindungen_.QMggfWeg = [this] { QMggfWeg(); };
    projektVerbindungen_.QMggfHer = [this] { QMggfHer(false); };
    projektVerbindungen_.hilfe = [](const QString& fenster) { FensterHilfeZeigen(fenster); };
    // The creation of a price list belongs to the price-list commands; the
    // project window offers it only when they are there.
    if (befehle.has(QStringLiteral("modZk4_01.PreislisteAnlegen")))
        projektVerbindungen_.PreislisteAnlegen = [] {
            ShellCommands::current().run(QStringLiteral("modZk4_01.PreislisteAnlegen"));
        };
    projektVerbindungen_.projektGeaendert = [this] {
        menueRegelnAnwenden(true);
        InitQuickMenue();
    };
    projektVerbindungenAktiv_ =
        std::make_unique<ProjekteFenster::VerbindungenSlot::Borrow>(projektVerbindungen_);

    adressVerbindungen_.hilfe = [](const QString& fenster) { FensterHilfeZeigen(fenster); };
    adressVerbindungenAktiv_ = std::make_unique<AdressFenster::VerbindungenSlot::Borrow>(adressVerbindungen_);

    hilfeAktiv_ = std::make_unique<FensterHilfeSlot::Borrow>(hilfe_);

    toolbarBilder_.bild = &ToolbarBild;
    toolbarBilderAktiv_ = std::make_unique<grid::ToolbarBilderSlot::Borrow>(toolbarBilder_);
}

// The help page has one anchor per window; the topic numbers of the
// original help file have no page of their own.
void MDIMain::Hilfe::zeigen(const QString& fenster, qint32 thema) {
    (void)thema;
    FensterHilfeZeigen(fenster);
}

}  // namespace zk
