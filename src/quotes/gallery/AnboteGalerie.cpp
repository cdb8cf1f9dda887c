#include "quotes/gallery/AnboteGalerie.h"

#include "quotes/gallery/AnboteDialogeGalerie.h"
#include "quotes/gallery/AnbotsKopfGalerie.h"
#include "quotes/gallery/AuftragsKopfGalerie.h"
#include "quotes/gallery/AuftragsListeGalerie.h"
#include "quotes/gallery/Beispielanbote.h"
#include "quotes/ui/Zk4AnbotsListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace AnboteGalerieDetail {

// The quote list over a project of five quotes.
std::unique_ptr<QObject> AnbotsListe() {
    auto projekt = std::make_unique<zk::quotes::Beispielanbote>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Zk4AnbotsListeFrm>();
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

}  // namespace AnboteGalerieDetail

void AnboteGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4AnbotsListeFrm"), AnboteGalerieDetail::AnbotsListe);
    AnbotsKopfGalerie(shell);
    AnboteDialogeGalerie(shell);
    AuftragsListeGalerie(shell);
    AuftragsKopfGalerie(shell);
}
