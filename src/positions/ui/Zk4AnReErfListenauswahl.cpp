// The position editor's "Listenaus&wahl": the price list's multiple
// selection opened over the editor, its marked articles taken into the rows
// by the core, the input box laid over the row after them.
#include <optional>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "positions/core/ListenAuswahl.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "pricelist/ui/frmZk4PrLiMultiSel.h"

void Zk4AnReErfFrm::Listenauswahl() {
    namespace P = zk::positions;
    if (!logik_->geladen() || logik_->nurLesen()) return;
    edit_->gehe(-1, -1);
    P::ListenAuswahl einfuegung(model_, *logik_);
    // The selection window lives while it is asked; going, it closes its price list.
    (void)einfuegung.einfuegen([this]() -> std::optional<QList<P::ListenWahl>> {
        // Without a list, or from a list that gives nothing to choose, the user learns why nothing comes.
        if (zk::currentProject().gPreisliste.trimmed().isEmpty()) {
            zk::MsgBox(zk::Txt(28303), zk::MsgStyle::vbInformation, zk::programIdentity().gProgName);
            return std::nullopt;
        }
        frmZk4PrLiMultiSel auswahl(this);
        if (!auswahl.Form_Open()) {
            zk::MsgBox(zk::Txt(28304), zk::MsgStyle::vbInformation, zk::programIdentity().gProgName);
            return std::nullopt;
        }
        if (!auswahl.Ok) return std::nullopt;
        const zk::grid::GridModel& zeilen = auswahl.SS->grid();
        QList<P::ListenWahl> gewaehlt;
        for (const Zk4PrLiMultiSelLogik::Wahl& w : auswahl.Gewaehlt())
            gewaehlt << P::ListenWahl{w.satzNr, w.menge, zeilen.text(1, w.zeile).trimmed()};
        return gewaehlt;
    });
    // Cell editing again, inside the bracket, so that menus and toolbar follow the active column.
    P::PositionenEingabe& eingabe = logik_->zellEingabe();
    eingabe.klammerOeffnen();
    edit_->zeigen();
    eingabe.klammerSchliessen();
}
