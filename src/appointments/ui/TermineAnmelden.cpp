#include "appointments/ui/TermineAnmelden.h"

#include <memory>

#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "appointments/ui/Zk4TerminListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void TermineAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("Zk4TerminListeFrm"),
                        [] { return std::make_unique<Zk4TerminListeFrm>(); });
    shell.dialogs().add(QStringLiteral("Zk4TerminKopfFrm"),
                        [] { return std::make_unique<Zk4TerminKopfAufruf>(); });
}
