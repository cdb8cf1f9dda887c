/*
 * Offers the purchase-order list to the gallery, built over a fresh sample project that must exist
 * and be current before the window is made.
 */
#include "purchaseorders/gallery/BestellungenListeGalerie.h"

#include <memory>

#include "purchaseorders/gallery/Beispielbestellungen.h"
#include "purchaseorders/ui/Zk4BestListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace BestellungenListeGalerieDetail {

std::unique_ptr<QObject> BestellungenListe() {
    auto projekt = std::make_unique<zk::purchaseorders::Beispielbestellungen>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Zk4BestListeFrm>();
    // The window becomes the project's owner, so the sample project lasts as long as the list that
    // reads it.
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

}  // namespace BestellungenListeGalerieDetail

void BestellungenListeGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4BestListeFrm"), BestellungenListeGalerieDetail::BestellungenListe);
}
