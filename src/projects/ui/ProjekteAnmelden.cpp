#include "projects/ui/ProjekteAnmelden.h"

#include "projects/ui/Opt_BDBZugangFrm.h"
#include "projects/ui/ProjekteFenster.h"
#include "projects/ui/Zk4AnlegenFrm.h"
#include "projects/ui/Zk4ProjVerwFrm.h"
#include "projects/ui/Zk4V2toV3Frm.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"
#include "ui/core/WindowGallery.h"

void ProjekteAnmelden(zk::ShellHooks& shell) {
    zk::ShellCommands& befehle = shell.commands();
    // Datei -> Projekt anlegen / auswählen (menDatei_Click shows the project
    // and applies the rules afterwards) and Datei -> Projektverwaltung.
    befehle.add(QStringLiteral("Zk4AnlegenFrm"), [](int) { ProjekteFenster::AnlegenZeigen(); });
    befehle.add(QStringLiteral("Zk4ProjVerwFrm"), [](int) { ProjekteFenster::VerwaltungZeigen(); });
    // Extras -> Datenaustausch -> Konvertierung Ferrox V2 --> V3.
    befehle.add(QStringLiteral("Zk4V2toV3Cls"), [](int) { ProjekteFenster::V2toV3Konvertieren(); });
    shell.dialogs().add(QStringLiteral("Opt_BDBZugangFrm"),
                        [] { return std::make_unique<Opt_BDBZugangFrm>(); });
    zk::WindowGallery& galerie = shell.gallery();
    galerie.add(QStringLiteral("Zk4AnlegenFrm"), [] { return std::make_unique<Zk4AnlegenFrm>(); });
    galerie.add(QStringLiteral("Zk4ProjVerwFrm"), [] { return std::make_unique<Zk4ProjVerwFrm>(); });
    galerie.add(QStringLiteral("Zk4V2toV3Frm"), [] {
        auto frm = std::make_unique<Zk4V2toV3Frm>();
        frm->ShowProj(QStringLiteral("/home/buero/Projekte/Altbestand/Wohnhausanlage Grazer Straße"));
        frm->InitProgBar(0, 10);
        frm->SetProgBarValue(4);
        for (const char* zeile : {"Angebote werden konvertiert ...", "Rechnungen werden konvertiert ..."})
            frm->AddText(QString::fromUtf8(zeile));
        return frm;
    });
}
