#include "addresses/ui/AdressenAnmelden.h"

#include "addresses/ui/ADRSuchen3Frm.h"
#include "addresses/ui/AdressFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void AdressenAnmelden(zk::ShellHooks& shell) {
    AdressFenster::Verbindungen verbindungen;
    verbindungen.hilfe = [&shell](const QString& fenster) { shell.showHelp(fenster); };
    shell.install(std::move(verbindungen));
    shell.gallery().add(QStringLiteral("ADRSuchen3Frm"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<ADRSuchen3Frm>();
        frm->pF2F3Key = 113;
        if (!frm->prepare()) return nullptr;
        return frm;
    });
}
