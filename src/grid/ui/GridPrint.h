// The printed pages of a grid: the shown rows and columns with their column
// titles, laid out through the print engine with the quick print's margins
// (top 1 cm, bottom 1.5 cm, left 2 cm, right 1 cm), a page header (the
// document name left in the list print font at 14 pt bold, the firm name
// right at 10 pt) and a page footer (the current project left, "Seite n/m"
// right). Columns wider than the page together are scaled down to fit.
#pragma once

#include <QString>

#include "grid/core/GridModel.h"
#include "printengine/core/PrintDocument.h"

namespace zk::grid::GridPrint {

// Orientation: 2 landscape, anything else portrait.
zk::print::PrintDocument Seiten(const GridModel& grid, const QString& dokumentName, int orientierung);
int Seitenzahl(const GridModel& grid, const QString& dokumentName, int orientierung);

// The right part of the footer: "Seite 2/5".
QString SeitenText(int seite, int anzahl);

// Margins in tenths of a millimetre.
inline constexpr double kRandOben = 100.0;
inline constexpr double kRandUnten = 150.0;
inline constexpr double kRandLinks = 200.0;
inline constexpr double kRandRechts = 100.0;

}  // namespace zk::grid::GridPrint
