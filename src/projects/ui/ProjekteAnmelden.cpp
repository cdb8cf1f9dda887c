#include "projects/ui/ProjekteAnmelden.h"

#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "documents/core/ProjektKonvertierung.h"
#include "documents/core/ProjektOeffnen.h"
#include "projects/core/ConvertToV2007.h"
#include "projects/core/ProjektEinlesen.h"
#include "projects/core/ProjektPruefung.h"
#include "projects/ui/Opt_BDBZugangFrm.h"
#include "projects/ui/ProjekteFenster.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void ProjekteAnmelden(zk::ShellHooks& shell) {
    zk::ShellCommands& befehle = shell.commands();
    // The conversion of a previous-generation project before a list's first document.
    shell.install(zk::ProjektKonvertierung{[] { return modZk4_01::ConvertToV2007(); }});
    // Datei -> Projekt anlegen / auswählen (menDatei_Click shows the project
    // and applies the rules afterwards) and Datei -> Projektverwaltung.
    befehle.add(QStringLiteral("Zk4AnlegenFrm"), [](int) { ProjekteFenster::AnlegenZeigen(); });
    befehle.add(QStringLiteral("Zk4ProjVerwFrm"), [](int) { ProjekteFenster::VerwaltungZeigen(); });
    // Extras -> Datenaustausch -> Konvertierung Ferrox V2 --> V3.
    befehle.add(QStringLiteral("Zk4V2toV3Cls"), [](int) { ProjekteFenster::V2toV3Konvertieren(); });
    // Start-up: the last project becomes current again (an empty one leaves
    // none current). One with a damaged file is not: the user is told once
    // which file and what to do, and starts without a project; the setting
    // stays, so that the project opens again once its file is mended.
    befehle.add(zk::kLastProjectCommand, [](int) {
        const QString zuletzt =
            BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                     QStringLiteral("ZkProj"), QString())
                .toString();
        if (!ProjektPruefung::ProjektOeffnenGeprueft(zuletzt)) modZk4_01::ProjektOeffnen(QString());
    });
    // A restore of a packed project that was cut off leaves a staging folder
    // behind; the user hears of it at the next start.
    befehle.add(zk::kRestoreLeftoversCommand, [](int) {
        static_cast<void>(ProjektEinlesen::EinlesenResteMelden(zk::folderSettings().glPrjPf));
    });
    shell.dialogs().add(QStringLiteral("Opt_BDBZugangFrm"),
                        [] { return std::make_unique<Opt_BDBZugangFrm>(); });
}
