#include "deliverynotes/gallery/LieferscheineGalerie.h"

#include <memory>

#include "addresses/gallery/Beispieladressen.h"
#include "deliverynotes/gallery/Beispiellieferscheine.h"
#include "deliverynotes/gallery/LiefErfGalerie.h"
#include "deliverynotes/ui/Zk4LiefExpImpFrm.h"
#include "deliverynotes/ui/Zk4LiefKopfFrm.h"
#include "deliverynotes/ui/Zk4LiefListeFrm.h"
#include "deliverynotes/ui/Zk4LiefToRechFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace LieferscheineGalerieDetail {

std::unique_ptr<QObject> Liste() {
    auto projekt = std::make_unique<Beispiellieferscheine>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Zk4LiefListeFrm>();
    projekt.release()->setParent(frm.get());
    // A row in the middle: the moving buttons have somewhere to go.
    frm->ZeileAktivieren(2);
    return frm;
}

std::unique_ptr<QObject> Kopf() {
    // The address register and the project last as long as the window: it reads from both.
    auto* adressen = new zk::adr::Beispieladressen;
    auto projekt = std::make_unique<Beispiellieferscheine>();
    if (!projekt->angelegt()) {
        delete adressen;
        return nullptr;
    }
    auto frm = std::make_unique<Zk4LiefKopfFrm>();
    adressen->setParent(frm.get());
    frm->pCurrSaNr = projekt->beispielSatz();
    Beispiellieferscheine* p = projekt.release();
    p->setParent(frm.get());
    if (!frm->Form_Load()) return nullptr;
    // The header as the first activation shows it.
    frm->Form_Activate();
    return frm;
}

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
    frm->Cmd[0]->setEnabled(true);
    return frm;
}

// The list and the header window, each on a project of sample notes.
void ListeUndKopf(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4LiefListeFrm"), Liste);
    shell.gallery().add(QStringLiteral("Zk4LiefKopfFrm"), Kopf);
    shell.gallery().add(QStringLiteral("Zk4LiefToRechFrm"), Rechnungen);
    shell.gallery().add(QStringLiteral("Zk4LiefExpImpFrm"), Datentraeger);
}

}  // namespace LieferscheineGalerieDetail

void LieferscheineGalerie(zk::ShellHooks& shell) {
    LieferscheineGalerieDetail::ListeUndKopf(shell);
    LiefErfGalerie(shell);
}
