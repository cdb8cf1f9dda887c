// The tables of the costing-sheet legends by name, shared by the sources
// of the sheet families; PaintLegK7BM runs the one its name selects.
#pragma once

#include "legends/core/LegendTable.h"

namespace zk::legends {
class LegendCanvas;
struct LegendContext;
}  // namespace zk::legends

namespace zk::legends::K7BMTafeln {

// Enters the tables of the sheet legends (K4 to K6, labour, material,
// group, conversion and check lists) into `tables`.
void AddSheetTables(TablesByName& tables);

// The labour legends' tables; the material legends, which take their
// positions by layout, paint through PaintMaterial (false: not its name).
void AddLabourMaterialTables(TablesByName& tables);
bool PaintMaterial(LegendCanvas& pp, LegendContext& ctx);
void AddK4Tables(TablesByName& tables);

// The rows guarded by `c` as well.
inline std::vector<Row> Only(const Cond& c, std::vector<Row> rows) {
    for (Row& r : rows) r = std::move(r).If(c);
    return rows;
}

// A font change of the size alone.
inline Row Size(double pt) { return FontRow(std::nullopt, pt); }

}  // namespace zk::legends::K7BMTafeln
