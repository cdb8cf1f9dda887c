#include "texts/ui/TexteAnmelden.h"

#include "shell/core/ShellHooks.h"
#include "texts/ui/TexteFenster.h"
#include "texts/ui/frmTBSuche.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

void TexteAnmelden(zk::ShellHooks& shell) {
    TexteFenster::Verbindungen verbindungen;
    verbindungen.hilfe = [&shell](const QString& fenster) { shell.showHelp(fenster); };
    shell.install(std::move(verbindungen));

    shell.dialogs().add(QStringLiteral("frmTBSuche"), [] { return std::make_unique<frmTBSuche>(); });

    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("frmTBSuche"), []() -> std::unique_ptr<QObject> {
        auto frm = std::make_unique<frmTBSuche>();
        frm->setProperty("pFilter", QStringLiteral("XXXXXXX"));
        frm->Form_Load();
        return frm;
    });
}
