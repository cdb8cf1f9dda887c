#include "grid/core/GridEditing.h"

#include "base/core/InputSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/QuickPak.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridSort.h"
#include "ui/core/DateCheck.h"
#include "ui/core/InputMaskRules.h"

namespace zk::grid {

EditColumn EditColumnTable::spalte(int col) const {
    return col >= 0 && col < static_cast<int>(spalten.size()) ? spalten[static_cast<size_t>(col)]
                                                              : EditColumn{};
}

}  // namespace zk::grid

namespace BIBModul01 {

using zk::grid::CellEditorPort;
using zk::grid::EditColumnTable;
using zk::grid::GridModel;

namespace GridEditingDetail {

const QString kDatumMuster = QStringLiteral("%%.%%.%%%%");
const QString kZeitMuster = QStringLiteral("%%:%%");

bool IstDatumTag(const QString& tag) { return tag == QStringLiteral("d") || tag == QStringLiteral("D"); }

// Skipped by the search along a row: too narrow, locked, hidden or a combo box.
bool Uebersprungen(const GridModel& grid, int col, int row) {
    if (col > grid.maxCols()) return false;  // past the last column: handled by the caller
    return grid.colWidth(col) < 0.5 || grid.locked(col, row) || grid.colHidden(col) ||
           grid.cellType(col, row) == zk::grid::CellType::Combo;
}

// The first row counted from `start` in steps of `step` whose cell in `col`
// is not locked and which is not hidden; 0 when there is none.
int ErsteFreieZeile(const GridModel& grid, int col, int start, int step) {
    for (int r = start; r >= 1 && r <= grid.maxRows(); r += step)
        if (!grid.locked(col, r) && !grid.rowHidden(r)) return r;
    return 0;
}

// The editor's text as it is written back into the cell it leaves.
QString Zurueckschreiben(const CellEditorPort& editor) {
    const QString tag = editor.tag();
    // A box tagged "L" takes no keys: its text goes back as it was loaded.
    if (tag == QStringLiteral("L")) return editor.text();
    if (!InputMaskRules::IstZahlenfeld(tag)) return editor.text();
    const QString kompakt = zk::Compact(editor.text());
    double wert = 0.0;
    if (!InputMaskRules::IstZahl(kompakt) || !zk::grid::GridSort::ReadNumber(kompakt, wert)) return QString();
    return InputMaskRules::FormatZahl(wert, tag).trimmed();
}

// The cell's text as the editor shows it for editing.
QString Laden(const QString& zellText, const QString& tag) {
    QString wert = zk::QPRTrim(zellText);
    if (InputMaskRules::IstZahlenfeld(tag)) {
        double v = 0.0;
        if (InputMaskRules::IstZahl(zk::Compact(wert)) && zk::grid::GridSort::ReadNumber(wert, v))
            wert = InputMaskRules::FormatZahl(v, tag);
        const QString tsd = zk::numberSettings().gTausenderTrenner;
        if (!tsd.isEmpty()) wert.remove(tsd);
    }
    return wert;
}

}  // namespace GridEditingDetail

void SetSSUnReDo(GridModel& grid, CellEditorPort& editor, int col, int row, int& zielCol, int& zielRow,
                 const EditColumnTable& tabelle) {
    namespace D = GridEditingDetail;
    if (grid.maxRows() < 1) return;
    zk::inputSettings().gSSBusy = -1;

    // Prepare the move.
    const int colStep = (zielCol <= 0 || col <= 0) ? 0 : zielCol - col;
    int rowDir = zielRow > row ? 1 : -1;
    const bool nurZurueck = zielCol == -1 && zielRow == -1;
    if (zielRow < 1) zielRow = 1;
    if (zielRow > grid.maxRows()) zielRow = grid.maxRows();
    if (zielCol < 1) zielCol = 1;

    // A click on a cell the cursor may not stop on: back to the current cell,
    // which during a move is still the cell left. The cell tested is the one
    // clicked (the target); a call that only writes back has none and tests
    // the current cell.
    const int geklicktCol = nurZurueck ? grid.col() : zielCol;
    const int geklicktRow = nurZurueck ? grid.row() : zielRow;
    if (grid.leftButtonDown() && !IsSSCellEditable(grid, geklicktCol, geklicktRow, true)) {
        grid.setActiveCell(grid.col(), grid.row());
        if (!nurZurueck) {  // the cell entered is the current one
            zielCol = grid.col();
            zielRow = grid.row();
        }
        if (editor.isVisible()) editor.setFocus();
        zk::inputSettings().gSSBusy = 0;
        return;
    }

    // Find the cell to enter.
    const int keptCol = grid.col(), keptRow = grid.row();
    int wrappedRow = -1;  // the row whose search started again at column 1
    while (colStep != 0) {
        grid.setCurrentCell(zielCol, zielRow);
        int kandidat = zielCol;
        bool neuBeginnen = false;
        bool ende = false;
        while (D::Uebersprungen(grid, kandidat, zielRow)) {
            kandidat += colStep;
            if (kandidat > grid.maxCols()) {
                zielCol = 1;
                if (!grid.rowHidden(zielRow + 1)) {
                    ++zielRow;
                    rowDir = 1;
                }
                neuBeginnen = true;
                break;
            }
            if (kandidat < 1) {
                zielCol = keptCol;
                ende = true;
                break;
            }
            if (zielRow > grid.maxRows()) {
                ende = true;
                break;
            }
            grid.setCol(kandidat);
        }
        if (!neuBeginnen && !ende) {
            zielCol = kandidat < 1 ? col : kandidat;
            if (zielCol > grid.maxCols()) {
                zielCol = 1;
                if (zielRow < grid.maxRows() && !grid.rowHidden(zielRow + 1)) {
                    ++zielRow;
                    rowDir = 1;
                }
                neuBeginnen = true;
            } else {
                ende = true;
            }
        }
        if (ende) break;
        if (neuBeginnen) {
            if (wrappedRow == zielRow) {  // this row was searched from column 1 already
                zielCol = keptCol;
                break;
            }
            wrappedRow = zielRow;
        }
    }
    if (zielRow > grid.maxRows()) {
        zielCol = col;
        zielRow = row;
    }
    grid.setCurrentCell(zielCol, zielRow);
    {
        int r = zielRow;
        while (r >= 1 && r <= grid.maxRows() && (grid.locked(zielCol, r) || grid.rowHidden(r))) r += rowDir;
        if (r < 1) {
            r = D::ErsteFreieZeile(grid, zielCol, 1, 1);
            if (r == 0) r = row;
        } else if (r > grid.maxRows()) {
            r = D::ErsteFreieZeile(grid, zielCol, grid.maxRows(), -1);
            if (r == 0) r = row;
        }
        zielRow = r;
    }
    grid.setCurrentCell(keptCol, keptRow);

    // Write back into the cell left.
    if (col > 0 || row > 0) {
        const QString alt = grid.text(col, row);
        if (!editor.readOnly()) {
            editor.setText(D::Zurueckschreiben(editor));
            grid.setText(col, row, editor.text());
            const QString code = zk::UpperTbl(editor.tag());
            if (code == QStringLiteral("J") || code == QStringLiteral("T")) {
                if (zk::QPRTrim(editor.clipText()).isEmpty()) grid.setText(col, row, QString());
            } else if (code == QStringLiteral("D")) {
                if (zk::QPRTrim(editor.clipText()).isEmpty()) {
                    grid.setText(col, row, QString());
                } else {
                    editor.setText(DatumPruefen(editor.text()));
                    if (editor.clipText().isEmpty()) {
                        grid.setText(col, row, QString());
                        editor.setFocus();
                    }
                }
            }
        }
        if (const auto& undo = zk::grid::gAllGem()) {
            const QString neu = grid.text(col, row);
            const QString fenster = editor.parentWindowName();
            if (zk::QPRTrim(alt) != zk::QPRTrim(neu) && (fenster == QStringLiteral("Zk4AnReErfFrm") ||
                                                         fenster == QStringLiteral("Zk4PreiseListeFrm")))
                undo->SetSSUnReDo(QStringLiteral("E"), col, row, alt, neu);
        }
    }

    // Enter the target cell.
    bool geladen = false;
    if (!nurZurueck && (zielCol > 0 || zielRow > 0)) {
        if (zielCol != col) {
            editor.setInputPattern(QString());
            grid.setCol(zielCol);
            const zk::grid::EditColumn spalte = tabelle.spalte(zielCol);
            editor.setTag(spalte.maske);
            editor.setMaxLength(spalte.maxLaenge);
            editor.setProzent(spalte.prozent);
            editor.setFormel(spalte.formel);
            if (tabelle.mitMuster && !spalte.muster.isEmpty()) editor.setInputPattern(spalte.muster);
            const QString tag = editor.tag();
            if (tag == QStringLiteral("t") || tag == QStringLiteral("T"))
                editor.setInputPattern(D::kZeitMuster);
            if (D::IstDatumTag(tag)) editor.setInputPattern(D::kDatumMuster);
        }
        if (zielRow != row) {
            if (zielRow > grid.maxRows()) zielRow = grid.maxRows();
        }
        grid.setCurrentCell(zielCol, zielRow);
        grid.setActiveCell(zielCol, zielRow);
        std::optional<QRect> rect = grid.cellRectTwips(zielCol, zielRow);
        if (!rect) {
            if (grid.processEvents) grid.processEvents();
            rect = grid.cellRectTwips(zielCol, zielRow);
        }
        if (rect) {
            editor.setText(QString());
            editor.placeOver(grid, zielCol, zielRow, *rect);
            const QString tag = editor.tag();
            QString wert = D::Laden(grid.text(zielCol, zielRow), tag);
            if (D::IstDatumTag(tag)) {
                editor.setInputPattern(D::kDatumMuster);
                if (editor.insertMode()) editor.setInsertMode(false);
            } else if (tag == QStringLiteral("J") && wert == QStringLiteral("0")) {
                wert.clear();
            }
            if (editor.maxLength() > 0 && wert.size() > editor.maxLength()) {
                qsizetype i = 0;
                while (i < wert.size() && wert.at(i) == u' ') ++i;
                wert = wert.mid(i);
            }
            editor.setText(wert);
            editor.geladenCol = zielCol;
            editor.geladenRow = zielRow;
            zk::inputSettings().gFocusText = wert;
            if (editor.readOnly())
                editor.setColours(zk::grid::FromOleColour(0x80000005u), zk::grid::FromOleColour(0x80000008u));
            else
                editor.setColours(zk::grid::FromOleColour(zk::inputSettings().glHfE),
                                  zk::grid::FromOleColour(zk::inputSettings().glVfE));
            editor.alignInsertMode();
            editor.setCursorPosition(0);
            editor.setFocus();
            if (grid.processEvents) grid.processEvents();
            geladen = true;
        }
    }
    if (!geladen && D::IstDatumTag(editor.tag())) editor.setInputPattern(D::kDatumMuster);
    zk::inputSettings().gSSBusy = 0;
}

namespace GridEditingDetail {

void Zeigen(GridModel& grid, CellEditorPort& editor, const EditColumnTable& tabelle) {
    if (editor.isVisible() || grid.maxRows() < 1) return;
    grid.setOperationMode(zk::grid::OperationMode::Normal);
    grid.setSelectBlockOptions(0);
    int zc = -1, zr = -1;
    // The hidden editor's text goes back only into the cell it was loaded
    // from: the current cell may have moved on while the editor was hidden.
    if (editor.geladenCol == grid.col() && editor.geladenRow == grid.row())
        SetSSUnReDo(grid, editor, grid.col(), grid.row(), zc, zr, tabelle);
    if (grid.activeRow() > 0 && grid.activeRow() != grid.row()) grid.setRow(grid.activeRow());
    if (grid.activeCol() > 0 && grid.activeCol() != grid.col()) grid.setCol(grid.activeCol());
    editor.setText(grid.text(grid.col(), grid.row()));
    zc = grid.col();
    zr = grid.row();
    SetSSUnReDo(grid, editor, -1, -1, zc, zr, tabelle);
    editor.bringToFront();
    editor.setVisible(true);
    editor.setFocus();
}

}  // namespace GridEditingDetail

void SetSSEditBox(qint16 aktion, GridModel& grid, CellEditorPort& editor, qint16 skip,
                  const EditColumnTable& tabelle) {
    if (zk::inputSettings().gSSBusy == -1) return;
    if (aktion == 2) {
        GridEditingDetail::Zeigen(grid, editor, tabelle);
        return;
    }
    if (aktion != 1 || skip != 0) return;
    // While whole rows are marked the editor stays hidden and the marking stays.
    if (grid.operationMode() == zk::grid::OperationMode::Extended) return;
    if (!grid.isCellFullyVisible(grid.col(), grid.row())) {
        if (editor.geladenCol == grid.col() && editor.geladenRow == grid.row())
            grid.setText(grid.col(), grid.row(), editor.text());
        grid.setOperationMode(zk::grid::OperationMode::ReadOnly);
        if (grid.focusGrid) grid.focusGrid();
        editor.setVisible(false);
        editor.sendToBack();
        return;
    }
    const bool warSichtbar = editor.isVisible();
    GridEditingDetail::Zeigen(grid, editor, tabelle);
    int zc = grid.col(), zr = grid.row();
    if (grid.operationMode() == zk::grid::OperationMode::Normal && warSichtbar)
        SetSSUnReDo(grid, editor, grid.col(), grid.row(), zc, zr, tabelle);
    else
        SetSSUnReDo(grid, editor, -1, -1, zc, zr, tabelle);
    grid.setOperationMode(zk::grid::OperationMode::Normal);
}

void SetSSScroll(CellEditorPort& editor, GridModel& grid, qint16 richtung, const EditColumnTable& tabelle) {
    zk::inputSettings().gSSBusy = -1;
    int t = grid.topRow();
    if (richtung <= 0)
        t = std::min(t + 3, grid.maxRows() - 2);
    else
        t = t >= 4 ? t - 3 : 1;
    grid.setTopRow(t);
    if (grid.processEvents) grid.processEvents();
    zk::inputSettings().gSSBusy = 0;
    SetSSEditBox(1, grid, editor, 0, tabelle);
}

}  // namespace BIBModul01
