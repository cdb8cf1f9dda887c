#include "internal/ui/LizenzenAnmelden.h"

#include <memory>

#include "internal/ui/ADRBrPartAktFrm.h"
#include "internal/ui/AdrNewsChkFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void LizenzenAnmelden(zk::ShellHooks& shell) {
    shell.dialogs().add(QStringLiteral("ADRBrPartAktFrm"),
                        [] { return std::make_unique<ADRBrPartAktFrm>(); });
    shell.dialogs().add(QStringLiteral("AdrNewsChkFrm"), [] { return std::make_unique<AdrNewsChkFrm>(); });
}
