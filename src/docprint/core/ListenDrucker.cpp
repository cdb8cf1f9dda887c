#include "docprint/core/ListenDrucker.h"

#include "base/core/TextCatalogue.h"
#include "documents/core/DruckAuswahlListe.h"

namespace zk::docprint {

// The run gets the active row's document (its number; its new values go back
// into the row). The list printouts (open items and dunning letters,
// contribution margins) take the list's rows as they are.
std::optional<zk::DruckFehler> ListenDrucker::Zk4DruckStart(zk::grid::GridModel& liste, qint16 art,
                                                            bool druckVorschau, bool komponenteSichtbar,
                                                            bool eRechnung) {
    druck_.Zk4DruckStart(modZk4_01::AktivesDokument(liste), art, druckVorschau, komponenteSichtbar,
                         eRechnung);
    return std::nullopt;
}

}  // namespace zk::docprint
