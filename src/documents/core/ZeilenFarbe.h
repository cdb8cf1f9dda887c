// The background colour of a grid row by its row type, as the position
// editors and the base-quote search show them: group headings red, sum rows
// yellow, texts green, additional articles magenta, page breaks cyan.
#pragma once

#include <QString>

#include <optional>

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// The OLE colour of row type `typ` ("*", "SZ", "SG", "T", "Z", "U"; trailing
// blanks aside), nothing for any other type.
std::optional<quint32> ZeilenFarbeVon(const QString& typ);

// Colours the cells of columns `von` to `bis` of `zeile` by row type `typ`;
// a row of another type keeps its colours.
void ZeilenFarbe(zk::grid::GridModel& grid, const QString& typ, int von, int bis, int zeile);

}  // namespace modZk4_01
