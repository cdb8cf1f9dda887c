/*
 * Paints a header of several caption rows, in which one caption may span rows and columns, and
 * finds the tooltip under the mouse. The shown caption rows share the height evenly: headerRowAt
 * turns a y position into a row, and spanRect turns a row and column into a rectangle. Both divide
 * the height by the same list of shown rows, so hit testing and painting must be changed together.
 * Sections count from 0 and grid columns from 1, hence the steps of one between them.
 */
#include "grid/ui/GridHeaderView.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <algorithm>

namespace zk::grid {

GridHeaderView::GridHeaderView(GridModel& grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), grid_(&grid) {
    setSectionsClickable(true);
}

int GridHeaderView::headerRowAt(int y) const {
    if (!grid_) return -1;
    const std::vector<int> shown = grid_->shownHeaderRows();
    // A height of 0 also ends here, because no y is below it, so the division that follows never
    // divides by zero.
    if (shown.empty() || y < 0 || y >= height()) return -1;
    // With height 60 and rows 0, 2 and 3 shown, y = 25 gives 25 * 3 / 60 = 1, which is row 2.
    const size_t i = std::min(shown.size() - 1, static_cast<size_t>(y) * shown.size() / height());
    return shown[i];
}

QString GridHeaderView::toolTipAt(const QPoint& pos) const {
    if (!grid_) return {};
    const int logical = logicalIndexAt(pos);
    if (logical < 0) return {};
    const int col = logical + 1;
    const int tipRow = grid_->headerToolTipRow();
    // With a tooltip row set, the tip appears only over the caption whose span contains that row;
    // a negative value allows it over the whole height.
    if (tipRow >= 0) {
        const HeaderSpan span = grid_->headerSpan(headerRowAt(pos.y()), col);
        if (tipRow < span.headerRow || tipRow >= span.headerRow + span.rows) return {};
    }
    return grid_->headerToolTip(col);
}

bool GridHeaderView::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(e);
    const auto* help = static_cast<QHelpEvent*>(e);
    const QString tip = toolTipAt(help->pos());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, this);
    // The event counts as handled even without a tip, so the base class does not show one of its
    // own.
    return true;
}

QRect GridHeaderView::spanRect(int k, int col) const {
    if (!grid_ || grid_->headerRowHidden(k)) return {};
    const HeaderSpan span = grid_->headerSpan(k, col);
    const std::vector<int> shown = grid_->shownHeaderRows();
    // The shown caption rows of the span, as lines of the header.
    int firstLine = -1, lines = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        // Hidden rows inside the span take up no line: a span over rows 0 to 2 with row 1 hidden
        // covers two lines.
        if (shown[i] < span.headerRow || shown[i] >= span.headerRow + span.rows) continue;
        if (firstLine < 0) firstLine = static_cast<int>(i);
        ++lines;
    }
    if (firstLine < 0) return {};
    int left = -1, right = -1;
    for (int c = span.col; c < span.col + span.cols; ++c) {
        const int logical = c - 1;
        if (isSectionHidden(logical) || sectionSize(logical) <= 0) continue;
        const int x = sectionViewportPosition(logical);
        left = left < 0 ? x : std::min(left, x);
        right = std::max(right, x + sectionSize(logical));
    }
    if (left < 0) return {};
    const int n = static_cast<int>(shown.size());
    const int top = height() * firstLine / n;
    // Both edges are computed from the full height, so rounding leaves no gaps: at height 50 with
    // three lines the edges are 0, 16, 33 and 50.
    const int bottom = height() * (firstLine + lines) / n;
    return QRect(left, top, right - left, bottom - top);
}

void GridHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!grid_ || !rect.isValid()) return;
    const int col = logicalIndex + 1;
    // The rectangle passed in covers one section over all caption rows, so it serves only as a
    // validity check; each row gets its own area from spanRect.
    for (const int k : grid_->shownHeaderRows()) {
        // A span running out of view keeps its text over the part in view.
        const QRect cell = spanRect(k, col).intersected(viewport()->rect());
        if (cell.isEmpty()) continue;
        const HeaderSpan span = grid_->headerSpan(k, col);
        QStyleOptionHeader opt;
        initStyleOption(&opt);
        opt.rect = cell;
        opt.section = logicalIndex;
        // The text comes from the span's first cell, whichever of its sections is being painted.
        opt.text = grid_->text(span.col, kHeaderRow + span.headerRow);
        opt.textAlignment = Qt::AlignCenter;
        opt.position = QStyleOptionHeader::Middle;
        opt.state |= QStyle::State_Enabled;
        // A span is drawn whole by each of its sections, so that it looks
        // the same whichever of them is repainted.
        painter->save();
        painter->setFont(font());
        style()->drawControl(QStyle::CE_Header, &opt, painter, this);
        painter->restore();
    }
}

}  // namespace zk::grid
