#include "suppliers/ui/LieferantenAnmelden.h"

#include "shell/hooks/ShellHooks.h"
#include "suppliers/ui/ADRVoskFinExcelExportFrm.h"
#include "suppliers/ui/ADRXMLImportFrm.h"
#include "suppliers/ui/LiefBeurtAdrFrm.h"
#include "ui/core/DialogRegistry.h"

void LieferantenAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("LiefBeurtAdrFrm"),
                        [] { return std::make_unique<LiefBeurtAdrFrm>(); });
    shell.dialogs().add(QStringLiteral("ADRXMLImportFrm"),
                        [] { return std::make_unique<ADRXMLImportFrm>(); });
    shell.dialogs().add(QStringLiteral("ADRVoskFinExcelExportFrm"),
                        [] { return std::make_unique<ADRVoskFinExcelExportFrm>(); });
}
