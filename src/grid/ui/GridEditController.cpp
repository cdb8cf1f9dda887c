/*
 * Turns mouse moves, keys and scrolling in a grid into calls of the shared edit routines, with one
 * editor and one column table as common state. Clicks arrive through leaveCell and keys through
 * gehe; both end in SetSSUnReDo and then report the cell with zelleBetreten. That order matters,
 * because listeners should hear of the new cell only after the old one has been dealt with. Apart
 * from this, date columns are widened at construction and whenever the grid's font changes, the
 * grid is shown or the table is replaced.
 */
#include "grid/ui/GridEditController.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <cmath>

#include "base/core/InputSettings.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridWidget.h"

namespace zk::grid {

GridEditController::GridEditController(GridWidget& grid, const QString& windowName, EditColumnTable tabelle)
    : QObject(&grid),
      grid_(grid),
      editor_(new GridCellEditor(grid, windowName)),
      tabelle_(std::move(tabelle)) {
    connect(&grid_, &GridWidget::leaveCell, this, [this](int col, int row, int newCol, int newRow) {
        // The editor is a child of the viewport and can be gone before the grid's last signals; a
        // busy flag of -1 makes the handler ignore the cell change.
        if (!editor_ || inputSettings().gSSBusy == -1) return;
        GridModel& g = grid_.grid();
        int c = newCol, r = newRow;
        // The redirection comes first, so both the hidden and the visible case below test the cell
        // it chose, not the one clicked.
        if (klickZiel && g.leftButtonDown()) klickZiel(c, r);
        if (!editor_->isVisible()) {
            if (!klickHoltEditor || !g.leftButtonDown() || g.operationMode() == OperationMode::Extended ||
                !BIBModul01::CheckSSCellEditable(g, c, r))
                return;
            // SetSSEditBox is given no target cell, so the clicked cell has to be the active one
            // before the call.
            g.setActiveCell(c, r);
            BIBModul01::SetSSEditBox(2, g, *editor_, 0, tabelle_);
            emit zelleBetreten(g.col(), g.row());
            return;
        }
        // A click on a cell the cursor may not stop on sends the cursor back
        // to the cell left (still the grid's current cell); the editor is laid
        // over that cell again, its text written back and loaded once more.
        if (grid_.grid().leftButtonDown() && !BIBModul01::CheckSSCellEditable(grid_.grid(), c, r)) {
            // With the editor on column 2, row 5, a click on a locked cell in column 4 becomes a
            // move from (2, 5) to (2, 5).
            c = col;
            r = row;
        }
        BIBModul01::SetSSUnReDo(grid_.grid(), *editor_, col, row, c, r, tabelle_);
        emit zelleBetreten(c, r);
    });
    connect(editor_.data(), &GridCellEditor::wheel, this, [this](int richtung) {
        BIBModul01::SetSSScroll(*editor_, grid_.grid(), static_cast<qint16>(richtung), tabelle_);
    });
    connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (editor_) BIBModul01::SetSSEditBox(1, grid_.grid(), *editor_, 0, tabelle_);
    });
    connect(&grid_, &GridWidget::sideScrolled, this, [this] {
        if (editor_) BIBModul01::SetSSEditBox(1, grid_.grid(), *editor_, 0, tabelle_);
    });
    editor_->keyDownHandler = [this](qint16& keyCode, qint16& shift) {
        const GridModel& g = grid_.grid();
        int col = g.col(), row = g.row();
        switch (keyCode) {
            case 13:  // Enter
            case 9:   // Tab
                // Bit 1 of shift is the Shift key and counts for Tab only, so Shift+Enter still
                // moves right.
                col += (keyCode == 9 && (shift & 1)) ? -1 : 1;
                break;
            case 38:  // Up
                --row;
                break;
            case 40:  // Down
                ++row;
                break;
            // Other keys leave with their code unchanged and cause no move.
            default: return;
        }
        keyCode = 0;
        shift = 0;
        gehe(col, row);
    };
    grid_.installEventFilter(this);
    datumsSpaltenWeiten();
}

bool GridEditController::eventFilter(QObject* watched, QEvent* e) {
    // The event is only watched: the base class's result is passed on, so the grid still handles
    // it itself.
    if (watched == &grid_ && (e->type() == QEvent::FontChange || e->type() == QEvent::Show))
        datumsSpaltenWeiten();
    return QObject::eventFilter(watched, e);
}

void GridEditController::datumsSpaltenWeiten() {
    GridModel& g = grid_.grid();
    const QFontMetrics fm(grid_.font());
    // The date, the editor's margins and a caret's room.
    const int pixel = fm.horizontalAdvance(QStringLiteral("00.00.0000")) + fm.averageCharWidth() + 6;
    // Rounded up to a tenth, so 10.23 units become 10.3; rounding down could cut off the date.
    const double einheiten = std::ceil(GridWidget::charUnits(pixel) * 10) / 10;
    // Table entries are indexed by the grid's 1-based column number, so entry 0 is passed over,
    // and a table shorter than the grid ends the loop early.
    for (int c = 1; c <= g.maxCols() && c < int(tabelle_.spalten.size()); ++c) {
        const QString maske = tabelle_.spalten[size_t(c)].maske;
        if ((maske == u"D" || maske == u"d") && !g.colHidden(c) && g.colWidth(c) < einheiten)
            g.setColWidth(c, einheiten);
    }
}

// If the viewport has already destroyed the editor, the QPointer is null and the delete does
// nothing.
GridEditController::~GridEditController() { delete editor_.data(); }

void GridEditController::zeigen() { BIBModul01::SetSSEditBox(2, grid_.grid(), *editor_, 0, tabelle_); }

void GridEditController::eigeneTasten(std::function<bool(QKeyCombination taste)> taste) {
    editor_->keyDownHandler = nullptr;
    editor_->tasteHandler = std::move(taste);
}

void GridEditController::gehe(int col, int row) {
    const GridModel& g = grid_.grid();
    int c = col, r = row;
    BIBModul01::SetSSUnReDo(grid_.grid(), *editor_, g.col(), g.row(), c, r, tabelle_);
    // For -1, -1 no cell is entered, so no signal is sent.
    if (c > 0 || r > 0) emit zelleBetreten(c, r);
}

}  // namespace zk::grid
