// What the grid windows over a price list's tables (group tables,
// categories) share: rows as high as the cell editor, the heading row a
// tenth higher, and the grid at least as wide as its columns.
#pragma once

namespace zk::grid {
class GridModel;
class GridWidget;
}  // namespace zk::grid
class QWidget;

namespace zk::pricelist::TabellenFensterTeile {

// Shapes `grid` of `model` for an editor of height `editorHoehe` (pixels)
// and returns the grid's least width in pixels.
int GridEinrichten(zk::grid::GridModel& model, zk::grid::GridWidget& grid, int editorHoehe);

}  // namespace zk::pricelist::TabellenFensterTeile
