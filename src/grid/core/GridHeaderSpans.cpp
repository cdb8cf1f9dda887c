// The caption cells that span several columns and caption rows, and which
// caption rows are shown.
#include <algorithm>

#include "grid/core/GridModel.h"

namespace GridHeaderSpansDetail {

// Two ranges meet when each starts before the other ends: columns 2 to 3 (col 2, cols 2) and a
// span at column 4 do not, since 4 < 2 + 2 is false.
bool Overlap(const zk::grid::HeaderSpan& a, const zk::grid::HeaderSpan& b) {
    return a.headerRow < b.headerRow + b.rows && b.headerRow < a.headerRow + a.rows &&
           a.col < b.col + b.cols && b.col < a.col + a.cols;
}

}  // namespace GridHeaderSpansDetail

namespace zk::grid {

void GridModel::setHeaderSpan(int k, int col, int cols, int rows) {
    if (k < 0 || k >= colHeaderRows() || col < 1 || col > maxCols_) return;
    // Cut to the grid: 3 columns from column 4 of 5 become 2.
    const HeaderSpan span{k, col, std::clamp(rows, 1, colHeaderRows() - k),
                          std::clamp(cols, 1, maxCols_ - col + 1)};
    // Stored spans never overlap. A span of 1 by 1 therefore only dissolves what covered the cell
    // and is not stored itself.
    std::erase_if(headerSpans_, [&](const HeaderSpan& s) { return GridHeaderSpansDetail::Overlap(s, span); });
    if (span.rows > 1 || span.cols > 1) headerSpans_.push_back(span);
    if (redraw_ && maxCols_ > 0) emit headerDataChanged(Qt::Horizontal, 0, maxCols_ - 1);
}

HeaderSpan GridModel::headerSpan(int k, int col) const {
    const HeaderSpan cell{k, col, 1, 1};
    // A span reaching past the last column is passed over.
    for (const HeaderSpan& s : headerSpans_)
        if (s.col + s.cols - 1 <= maxCols_ && GridHeaderSpansDetail::Overlap(s, cell)) return s;
    return cell;
}

std::vector<int> GridModel::shownHeaderRows() const {
    std::vector<int> out;
    for (int k = 0; k < colHeaderRows(); ++k)
        if (!headerRowHidden(k)) out.push_back(k);
    return out;
}

}  // namespace zk::grid
