#include "a2063/ui/A2063Anmelden.h"

#include <memory>

#include "a2063/core/ExchangeHost.h"
#include "a2063/library/AbfComProgress.h"
#include "a2063/ui/AbfFortschrittAnzeige.h"
#include "a2063/ui/ValidationFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void A2063Anmelden(zk::ShellHooks& shell) {
    // No window of the program calls an exchange run yet: the host changes no
    // window and converts with controls of its own.
    shell.install(zk::a2063::ExchangeHost{});
    shell.install(zk::a2063::AbfComAnzeigeFabrik{[]() -> std::unique_ptr<zk::a2063::AbfComProgressAnzeige> {
        return std::make_unique<zk::a2063::AbfFortschrittAnzeige>();
    }});
    shell.dialogs().add(zk::a2063::kValidationFrm, [] { return std::make_unique<ValidationFrm>(); });
}
