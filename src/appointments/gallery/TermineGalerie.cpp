#include "appointments/gallery/TermineGalerie.h"

#include <memory>

#include "addresses/gallery/Beispieladressen.h"
#include "appointments/gallery/Beispieltermine.h"
#include "appointments/ui/Zk4TerminKopfFrm.h"
#include "appointments/ui/Zk4TerminListeFrm.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

namespace TermineGalerieDetail {

std::unique_ptr<QObject> Liste() {
    auto projekt = std::make_unique<Beispieltermine>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Zk4TerminListeFrm>();
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

std::unique_ptr<QObject> Kopf() {
    auto* adressen = new zk::adr::Beispieladressen;
    auto projekt = std::make_unique<Beispieltermine>();
    if (!projekt->angelegt()) {
        delete adressen;
        return nullptr;
    }
    auto frm = std::make_unique<Zk4TerminKopfFrm>();
    adressen->setParent(frm.get());
    frm->pCurrSaNr = projekt->beispielSatz();
    Beispieltermine* p = projekt.release();
    p->setParent(frm.get());
    if (!frm->Form_Load()) return nullptr;
    frm->Form_Activate();
    return frm;
}

}  // namespace TermineGalerieDetail

void TermineGalerie(zk::ShellHooks& shell) {
    shell.gallery().add(QStringLiteral("Zk4TerminListeFrm"), TermineGalerieDetail::Liste);
    shell.gallery().add(QStringLiteral("Zk4TerminKopfFrm"), TermineGalerieDetail::Kopf);
}
