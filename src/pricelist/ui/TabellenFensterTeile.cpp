/*
 * Sizes rows and grid in twips from the model's columns and the pixel height of the cell editor,
 * so the columns must have their widths before the call.
 */
#include "pricelist/ui/TabellenFensterTeile.h"

#include <algorithm>

#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"

namespace zk::pricelist::TabellenFensterTeile {

int GridEinrichten(zk::grid::GridModel& model, zk::grid::GridWidget& grid, int editorHoehe) {
    namespace G = zk::grid;
    // The editor's height is turned into twips first; a low editor leaves rows at the default
    // height.
    const double hoehe = std::max(G::kDefaultRowHeightTwips, editorHoehe * G::kTwipsPerPixel);
    model.setRedraw(false);
    for (int r = 1; r <= model.maxRows(); ++r) model.setRowHeightTwips(r, hoehe);
    model.setRedraw(true);
    model.setRowHeightTwips(0, G::kDefaultRowHeightTwips * 1.1);
    // As wide as the columns and a vertical scroll bar.
    double breite = 0;
    for (int c = 0; c <= model.maxCols(); ++c) breite += model.colWidthTwips(c);
    // The 24 pixels are the room for the scroll bar.
    grid.setMinimumWidth(static_cast<int>(breite / G::kTwipsPerPixel) + 24);
    return grid.minimumWidth();
}

}  // namespace zk::pricelist::TabellenFensterTeile
