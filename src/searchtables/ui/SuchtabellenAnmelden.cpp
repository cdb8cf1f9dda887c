/*
 * Registers the three search-table windows by class name, each with a factory that builds a new
 * window without a parent, so an opener needs only the name and not the class.
 */
#include "searchtables/ui/SuchtabellenAnmelden.h"

#include "searchtables/ui/SuchTab3Frm.h"
#include "searchtables/ui/SuchTabImportFrm.h"
#include "searchtables/ui/SuchTabNeu3Frm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void SuchtabellenAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("SuchTab3Frm"), [] { return std::make_unique<SuchTab3Frm>(); });
    shell.dialogs().add(QStringLiteral("SuchTabNeu3Frm"), [] { return std::make_unique<SuchTabNeu3Frm>(); });
    shell.dialogs().add(QStringLiteral("SuchTabImportFrm"),
                        [] { return std::make_unique<SuchTabImportFrm>(); });
}
