#include "a2063/ui/A2063Anmelden.h"

#include <memory>

#include "a2063/library/AbfComProgress.h"
#include "a2063/ui/AbfFortschrittAnzeige.h"
#include "shell/hooks/ShellHooks.h"

void A2063Anmelden(zk::ShellHooks& shell) {
    shell.install(zk::a2063::AbfComAnzeigeFabrik{[]() -> std::unique_ptr<zk::a2063::AbfComProgressAnzeige> {
        return std::make_unique<zk::a2063::AbfFortschrittAnzeige>();
    }});
}
