#include "grid/ui/GridCellEditor.h"

#include <QWheelEvent>

#include "grid/ui/GridWidget.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/InputEvents.h"

namespace zk::grid {

GridCellEditor::GridCellEditor(GridWidget& grid, const QString& windowName)
    : MaskedLineEdit(grid.viewport()), grid_(grid), windowName_(windowName) {
    setModus(QStringLiteral("T"));
    setFrame(false);
    hide();
}

void GridCellEditor::alignInsertMode() { BIBModul01::L_EinfuegeModusAbgleichen(*this); }

void GridCellEditor::setColours(const QColor& background, const QColor& text) {
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

void GridCellEditor::placeOver(const GridModel& grid, int col, int row, const QRect&) {
    // The text keeps the size it has in the cell.
    const QVariant font = grid.data(grid.index(row - 1, col - 1), Qt::FontRole);
    setFont(font.isValid() ? font.value<QFont>() : grid_.font());
    // One pixel wider and taller than the cell, so that it covers its lines.
    const QRect cell = grid_.cellRect(col, row);
    if (cell.isValid()) setGeometry(cell.adjusted(0, 0, 1, 1));
}

void GridCellEditor::setFocus() { BIBModul01::SetFocusSafe(this); }

void GridCellEditor::wheelEvent(QWheelEvent* e) {
    const int dy = e->angleDelta().y();
    if (dy != 0) emit wheel(dy > 0 ? 1 : -1);
    e->accept();
}

}  // namespace zk::grid
