/*
 * Adds the invoice list to the gallery over a sample project, then has the header windows add
 * themselves.
 */
#include "invoices/gallery/RechnungenGalerie.h"

#include "invoices/gallery/Beispielrechnungen.h"
#include "invoices/gallery/RechnungsKopfGalerie.h"
#include "invoices/ui/Zk4RechListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace RechnungenGalerieDetail {

// The invoice list over a project of six invoices in every state.
std::unique_ptr<QObject> RechnungsListe() {
    auto projekt = std::make_unique<zk::invoices::Beispielrechnungen>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Zk4RechListeFrm>();
    // The window takes over the project as its Qt parent, so the project is deleted along with it.
    // If creating the window fails, the unique_ptr still frees it.
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

}  // namespace RechnungenGalerieDetail

void RechnungenGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4RechListeFrm"), RechnungenGalerieDetail::RechnungsListe);
    RechnungsKopfGalerie(shell);
}
