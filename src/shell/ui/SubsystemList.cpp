// The list of the subsystems: one line each, in the order they register. A
// subsystem that asks whether another one's command is there comes after it.
// The windows below the subsystems join the window gallery first.
#include "shell/ui/SubsystemList.h"

#include "addresseditor/ui/AdressverwaltungAnmelden.h"
#include "addresses/ui/AdressenAnmelden.h"
#include "documents/ui/DokumenteAnmelden.h"
#include "formulas/ui/FormelnAnmelden.h"
#include "options/ui/OptionenAnmelden.h"
#include "pricelist/ui/PreislisteAnmelden.h"
#include "projects/ui/ProjekteAnmelden.h"
#include "quickmenu/ui/QuickMenueAnmelden.h"
#include "shell/hooks/ShellHooks.h"
#include "shell/ui/ToolkitGallery.h"
#include "texts/ui/TexteAnmelden.h"

namespace zk {

void RegisterSubsystems(ShellHooks& shell) {
    AddToolkitGallery(shell.gallery());
    QuickMenueAnmelden(shell);
    OptionenAnmelden(shell);
    PreislisteAnmelden(shell);  // before the projects: their window offers a new price list
    ProjekteAnmelden(shell);
    AdressenAnmelden(shell);
    FormelnAnmelden(shell);
    DokumenteAnmelden(shell);
    AdressverwaltungAnmelden(shell);
    TexteAnmelden(shell);
}

}  // namespace zk
