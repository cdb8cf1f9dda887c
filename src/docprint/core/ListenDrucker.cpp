#include "docprint/core/ListenDrucker.h"

#include "base/core/TextCatalogue.h"
#include "documents/core/DruckAuswahlListe.h"

namespace zk::docprint {

std::optional<zk::DruckFehler> ListenDrucker::Zk4DruckStart(zk::grid::GridModel& liste, qint16 art,
                                                            bool druckVorschau, bool komponenteSichtbar,
                                                            bool eRechnung) {
    druck_.Zk4DruckStart(modZk4_01::AktivesDokument(liste), art, druckVorschau, komponenteSichtbar,
                         eRechnung);
    return std::nullopt;
}

}  // namespace zk::docprint
