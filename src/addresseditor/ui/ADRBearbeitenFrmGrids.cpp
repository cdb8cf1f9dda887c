// The address management window: its grids, their cell editors and their
// keys, the rows of contact persons and contacts, inserting and deleting rows.
#include "addresseditor/ui/ADRBearbeitenFrm.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>

#include "base/core/InputSettings.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/ToolbarBuilder.h"
#include "ui/widgets/ControlHelpers.h"

// ---- Cell editors of the branch and further-address grids ----------------------------

void ADRBearbeitenFrm::SetBraEditBox(int aktion) {
    zk::grid::GridCellEditor& e = It->editor();
    if (aktion == 1) {
        if (e.isVisible() || !isVisible()) return;
        It->zeigen();
        e.setReadOnly(!logik_.Editierbar());
        BIBModul01::SetFocusSafe(&e);
        BraEditGeaendert_ = false;
    } else if (aktion == 2 && e.isVisible()) {
        const int row = logik_.SSBra.activeRow();
        const QString vorher = logik_.SSBra.text(1, row);
        It->gehe(-1, -1);
        braZelleVerlassen(row, vorher);
        e.setVisible(false);
        e.sendToBack();
    }
}

void ADRBearbeitenFrm::SetwAdrEditBox(int aktion) {
    zk::grid::GridCellEditor& e = It4->editor();
    if (aktion == 1) {
        if (e.isVisible() || !isVisible()) return;
        It4->zeigen();
        e.setReadOnly(!logik_.Editierbar());
        BIBModul01::SetFocusSafe(&e);
        wAdrEditGeaendert_ = false;
    } else if (aktion == 2 && e.isVisible()) {
        const int col = logik_.SSwAdr.activeCol(), row = logik_.SSwAdr.activeRow();
        const QString vorher = logik_.SSwAdr.text(col, row);
        It4->gehe(-1, -1);
        wAdrZelleVerlassen(col, row, vorher);
        e.setVisible(false);
        e.sendToBack();
    }
}

// ---- Keys of the cell editors ------------------------------------------------------

void ADRBearbeitenFrm::braTaste(qint16& keyCode, qint16& shift) {
    const zk::grid::GridModel& g = logik_.SSBra;
    int row = g.activeRow();
    const bool alt = shift == 4, ohne = shift == 0;
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(logik_.SSBra));
    int ziel = -1;
    if (ohne && (keyCode == 13 || keyCode == 40))
        ziel = row + 1;
    else if (ohne && keyCode == 38)
        ziel = row - 1;
    else if (ohne && keyCode == 34)
        ziel = row + seite;
    else if (ohne && keyCode == 33)
        ziel = row - seite;
    else if (alt && (keyCode == 45 || keyCode == 46)) {
        const bool einfuegen = keyCode == 45;
        keyCode = 0;
        shift = 0;
        zeileAendern(logik_.SSBra, row, einfuegen);
        return;
    } else if (ohne && (keyCode == 113 || keyCode == 114)) {
        keyCode = 0;
        braListe();
        return;
    } else {
        return;
    }
    keyCode = 0;
    shift = 0;
    ziel = std::clamp(ziel, 1, g.maxRows());
    const QString vorher = g.text(1, row);
    It->gehe(1, ziel);
    braZelleVerlassen(row, vorher);
}

void ADRBearbeitenFrm::braZelleVerlassen(int row, const QString& vorher) {
    if (logik_.SSBra.text(1, row) != vorher || BraEditGeaendert_) {
        logik_.BraNameAuffrischen(row);
        logik_.BraAendern();
    }
    BraEditGeaendert_ = false;
}

void ADRBearbeitenFrm::wAdrZelleVerlassen(int col, int row, const QString& vorher) {
    if (logik_.SSwAdr.text(col, row) != vorher || wAdrEditGeaendert_) {
        if (col == 1) logik_.wAdrAuffrischen(row);
        logik_.wAdrAendern();
    }
    wAdrEditGeaendert_ = false;
}

void ADRBearbeitenFrm::wAdrTaste(qint16& keyCode, qint16& shift) {
    const zk::grid::GridModel& g = logik_.SSwAdr;
    const int row = g.activeRow(), col = g.activeCol();
    const bool alt = shift == 4, ohne = shift == 0;
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(logik_.SSwAdr));
    int zielCol = col, zielRow = row;
    if ((ohne && keyCode == 13) || (alt && keyCode == 39)) {
        if (col >= 2) {
            zielCol = 1;
            ++zielRow;
        } else {
            zielCol = 2;
        }
    } else if (alt && keyCode == 37) {
        zielCol = std::max(1, col - 1);
    } else if (ohne && keyCode == 40) {
        ++zielRow;
    } else if (ohne && keyCode == 38) {
        --zielRow;
    } else if (ohne && keyCode == 34) {
        zielRow += seite;
    } else if (ohne && keyCode == 33) {
        zielRow -= seite;
    } else if (ohne && (keyCode == 113 || keyCode == 114) && col == 1) {
        const int taste = keyCode;
        keyCode = 0;
        wAdrSuchen(taste);
        return;
    } else if (ohne && keyCode == 120) {
        keyCode = 0;
        wAdrZeigen();
        return;
    } else if (alt && (keyCode == 45 || keyCode == 46)) {
        const bool einfuegen = keyCode == 45;
        keyCode = 0;
        shift = 0;
        zeileAendern(logik_.SSwAdr, row, einfuegen);
        return;
    } else {
        return;
    }
    keyCode = 0;
    shift = 0;
    zielRow = std::clamp(zielRow, 1, g.maxRows());
    const QString vorher = g.text(col, row);
    It4->gehe(zielCol, zielRow);
    wAdrZelleVerlassen(col, row, vorher);
}

// ---- Contact persons and contacts ---------------------------------------------------

void ADRBearbeitenFrm::anspZeileGewechselt() {
    const int zeile = logik_.SSAnsp.activeRow();
    logik_.AnspZeileAnzeigen(zeile);
    for (int i = 0; i < 13; ++i) Im3[i]->setBoxText(logik_.maske.Im3[static_cast<std::size_t>(i)]);
    anspPfeileAbgleichen();
}

void ADRBearbeitenFrm::anspPfeileAbgleichen() {
    if (!TaBaAnspPers) return;
    const int zeile = logik_.SSAnsp.activeRow();
    if (QAction* auf = TaBaAnspPers->findChild<QAction*>(QStringLiteral("ID_UP")))
        auf->setEnabled(logik_.AnspVerschiebbar(zeile, -1));
    if (QAction* ab = TaBaAnspPers->findChild<QAction*>(QStringLiteral("ID_DOWN")))
        ab->setEnabled(logik_.AnspVerschiebbar(zeile, 1));
}

void ADRBearbeitenFrm::kontZeileGewechselt() {
    logik_.KontZeileAnzeigen(logik_.SSKont.activeRow());
    for (int i = 0; i < 8; ++i) Im5[i]->setBoxText(logik_.maske.Im5[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3; ++i)
        Cmb5[static_cast<std::size_t>(i)]->setCurrentIndex(logik_.maske.Cmb5[static_cast<std::size_t>(i)]);
}

// Inserts or deletes a row of a grid with a cell editor: the editor's text
// goes into its cell first, and afterwards the editor, still on the same cell,
// takes that cell's new text; meanwhile the grid's scrolling does not move it.
void ADRBearbeitenFrm::zeileAendern(zk::grid::GridModel& grid, int row, bool einfuegen) {
    zk::grid::GridCellEditor& editor = &grid == &logik_.SSBra ? It->editor() : It4->editor();
    const int col = std::max(1, grid.activeCol());
    if (editor.isVisible() && editor.geladenCol > 0 && editor.geladenRow > 0)
        grid.setText(editor.geladenCol, editor.geladenRow, editor.text());
    qint16& busy = zk::inputSettings().gSSBusy;
    const qint16 vorher = busy;
    busy = -1;
    if (einfuegen)
        logik_.ZeileEinfuegen(grid, row);
    else
        logik_.ZeileLoeschen(grid, row);
    grid.setActiveCell(col, row);
    grid.setCurrentCell(col, row);
    busy = vorher;
    editor.setText(grid.text(col, row));
    editor.geladenCol = col;
    editor.geladenRow = row;
}
