// A header window of the gallery over a sample project: the sample address
// register (the window reads names from it) and a project with the one
// document it shows, both as long as the window; the window loaded on that
// document and activated once, as the first activation shows it.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

#include "addresses/gallery/Beispieladressen.h"
#include "documents/gallery/Beispielprojekt.h"

namespace zk::documents {

// The header window `Frm` of kind `art` over the document `schreiben` writes
// (returning its record); nullptr when it could not be written or the window
// did not load.
template <class Frm>
std::unique_ptr<QObject> KopfGalerieFenster(
    qint16 art, const std::function<qint32(Beispielprojekt::Dateien&)>& schreiben) {
    auto* adressen = new zk::adr::Beispieladressen;
    auto frm = std::make_unique<Frm>();
    adressen->setParent(frm.get());
    Frm* f = frm.get();
    if (!KopfProjektLaden(f, art, schreiben, [f](qint32 satz) {
            f->pCurrSaNr = satz;
            return f->Form_Load();
        }))
        return nullptr;
    f->Form_Activate();
    return frm;
}

}  // namespace zk::documents
