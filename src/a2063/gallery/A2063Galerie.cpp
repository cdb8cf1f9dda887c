#include "a2063/gallery/A2063Galerie.h"

#include <memory>

#include "a2063/ui/AbfFortschrittFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void A2063Galerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("AbfFortschrittFrm"), [] {
        auto frm = std::make_unique<AbfFortschrittFrm>();
        frm->Anzeigen(QStringLiteral("ÖNORM-Datenträger lesen"), QStringLiteral("Überprüfen der Lückentexte"),
                      37, 120);
        return frm;
    });
}
