#include "addresses/ui/AdressenAnmelden.h"

#include "addresses/ui/ADRSuchen3Frm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void AdressenAnmelden(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("ADRSuchen3Frm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<ADRSuchen3Frm>();
        frm->pF2F3Key = 113;
        if (!frm->prepare()) return nullptr;
        return frm;
    });
}
