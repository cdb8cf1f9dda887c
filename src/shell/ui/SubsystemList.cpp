// The list of the subsystems: one line each, in the order they register. A
// subsystem that asks whether another one's command is there comes after it.
#include "shell/ui/SubsystemList.h"

#include "addresses/ui/AdressenAnmelden.h"
#include "options/ui/OptionenAnmelden.h"
#include "projects/ui/ProjekteAnmelden.h"
#include "quickmenu/ui/QuickMenueAnmelden.h"

namespace zk {

void RegisterSubsystems(ShellHooks& shell) {
    QuickMenueAnmelden(shell);
    OptionenAnmelden(shell);
    ProjekteAnmelden(shell);
    AdressenAnmelden(shell);
}

}  // namespace zk
