/*
 * Registers a factory that yields a filled search dialog, or null when the sample register or the
 * dialog's store fails.
 */
#include "addresses/gallery/AdressenGalerie.h"

#include "addresses/gallery/Beispieladressen.h"
#include "addresses/ui/ADRSuchen3Frm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void AdressenGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("ADRSuchen3Frm"), []() -> std::unique_ptr<QObject> {
        auto adressen = std::make_unique<zk::adr::Beispieladressen>();
        if (!adressen->angelegt()) return nullptr;
        auto frm = std::make_unique<ADRSuchen3Frm>();
        // As a child it is deleted after ~ADRSuchen3Frm has closed the store in that folder.
        adressen.release()->setParent(frm.get());  // lasts as long as the window
        frm->pF2F3Key = 113;
        if (!frm->prepare()) return nullptr;
        return frm;
    });
}
