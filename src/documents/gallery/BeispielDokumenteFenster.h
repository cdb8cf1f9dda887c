// The list and the header window of a kind in the gallery, each over its
// own project of the kind's sample documents (`Beispiele`, a
// BeispielDokumente), which lasts as long as the window.
#pragma once

#include <QObject>

#include <memory>

#include "addresses/gallery/Beispieladressen.h"

namespace zk::documents {

// The list window `Frm` with its third row active (the moving buttons have
// somewhere to go); nullptr when the samples could not be written.
template <class Frm, class Beispiele>
std::unique_ptr<QObject> BeispielListe() {
    auto projekt = std::make_unique<Beispiele>();
    if (!projekt->angelegt()) return nullptr;
    auto frm = std::make_unique<Frm>();
    projekt.release()->setParent(frm.get());
    frm->ZeileAktivieren(2);
    return frm;
}

// The header window `Frm` on the sample document, loaded and activated once
// (as the first activation shows it), with the sample address register (it
// reads from it) as long as the window; nullptr when the samples could not
// be written or the window did not load.
template <class Frm, class Beispiele>
std::unique_ptr<QObject> BeispielKopf() {
    auto* adressen = new zk::adr::Beispieladressen;
    auto projekt = std::make_unique<Beispiele>();
    if (!projekt->angelegt()) {
        delete adressen;
        return nullptr;
    }
    auto frm = std::make_unique<Frm>();
    adressen->setParent(frm.get());
    frm->pCurrSaNr = projekt->beispielSatz();
    projekt.release()->setParent(frm.get());
    if (!frm->Form_Load()) return nullptr;
    frm->Form_Activate();
    return frm;
}

}  // namespace zk::documents
