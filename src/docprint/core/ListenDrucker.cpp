#include "docprint/core/ListenDrucker.h"

#include "base/core/TextCatalogue.h"
#include "grid/core/GridModel.h"

namespace zk::docprint {

std::optional<zk::DruckFehler> ListenDrucker::Zk4DruckStart(zk::grid::GridModel& liste, qint16 art,
                                                            bool druckVorschau, bool komponenteSichtbar,
                                                            bool eRechnung) {
    const int aktiv = liste.activeRow();
    druck_.Zk4DruckStart(liste, art, druckVorschau, komponenteSichtbar, eRechnung,
                         [aktiv](const zk::grid::GridModel& l, int zeile) {
                             return zeile == aktiv && l.marked(zeile) && !l.rowHidden(zeile);
                         });
    return std::nullopt;
}

}  // namespace zk::docprint
