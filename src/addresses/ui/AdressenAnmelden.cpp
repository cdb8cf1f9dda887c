#include "addresses/ui/AdressenAnmelden.h"

#include "addresses/core/ADRV3ClsIntern.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "base/core/AppHelper.h"
#include "base/core/ProgramModes.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void AdressenAnmelden(zk::ShellHooks& shell) {
    shell.commands().add(zk::kInternalModeCommand, [](int) {
        const bool intern = ADRV3ClsIntern::IntLizVWLesen();
        zk::AppHelper::current().internModus = intern;
        zk::programModes().gInternModus = intern;
    });
    shell.gallery().add(QStringLiteral("ADRSuchen3Frm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<ADRSuchen3Frm>();
        frm->pF2F3Key = 113;
        if (!frm->prepare()) return nullptr;
        return frm;
    });
}
