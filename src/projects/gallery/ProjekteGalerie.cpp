#include "projects/gallery/ProjekteGalerie.h"

#include "projects/ui/Zk4AnlegenFrm.h"
#include "projects/ui/Zk4ProjVerwFrm.h"
#include "projects/ui/Zk4V2toV3Frm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void ProjekteGalerie(zk::ShellHooks& shell) {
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
