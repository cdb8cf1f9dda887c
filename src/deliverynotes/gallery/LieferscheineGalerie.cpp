/*
 * Adds the delivery-note windows to the gallery. The list and the header window come from shared
 * templates that pair each with a Beispiellieferscheine project, while the invoice and export
 * windows have small factories here that only preset their controls. The line editor is added by
 * LiefErfGalerie.
 */
#include "deliverynotes/gallery/LieferscheineGalerie.h"

#include <memory>

#include "deliverynotes/gallery/Beispiellieferscheine.h"
#include "deliverynotes/gallery/LiefErfGalerie.h"
#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "deliverynotes/ui/Zk4LiefToRechFrm.h"
#include "documents/gallery/BeispielDokumenteFenster.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace LieferscheineGalerieDetail {

// Sets up no project: the window gets one sample entry and otherwise stays as constructed.
std::unique_ptr<QObject> Rechnungen() {
    auto frm = std::make_unique<Zk4LiefToRechFrm>();
    frm->Im->setText(QStringLiteral("2026-0010"));
    return frm;
}

// The export of delivery notes with a chosen file and an address.
std::unique_ptr<QObject> Datentraeger() {
    auto frm = std::make_unique<Zk4LiefExpImpFrm>();
    frm->setPAktion(1);
    frm->L[1]->setText(QStringLiteral("/home/bau/Export/Lieferscheine-Baustelle-Nord-Dezember.XML"));
    // Enabled by hand, because the path was put in directly and not chosen in the window.
    frm->Cmd[0]->setEnabled(true);
    return frm;
}

// The list and the header window, each on a project of sample notes.
void ListeUndKopf(zk::ShellHooks& shell) {
    // The factories are handed over, not called, so a window is built only when the gallery asks
    // for it.
    shell.gallery().add(QStringLiteral("Zk4LiefListeFrm"),
                        zk::documents::BeispielListe<Zk4LiefListeFrm, Beispiellieferscheine>);
    shell.gallery().add(QStringLiteral("Zk4LiefKopfFrm"),
                        zk::documents::BeispielKopf<Zk4LiefKopfFrm, Beispiellieferscheine>);
    shell.gallery().add(QStringLiteral("Zk4LiefToRechFrm"), Rechnungen);
    shell.gallery().add(QStringLiteral("Zk4LiefExpImpFrm"), Datentraeger);
}

}  // namespace LieferscheineGalerieDetail

void LieferscheineGalerie(zk::ShellHooks& shell) {
    LieferscheineGalerieDetail::ListeUndKopf(shell);
    LiefErfGalerie(shell);
}
