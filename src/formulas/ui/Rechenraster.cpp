#include "formulas/ui/Rechenraster.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

#include "base/core/NumberSettings.h"
#include "grid/core/GridCells.h"
#include "grid/core/GridEditing.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"

namespace RechenrasterDetail {

// A number cell's text, with the session's decimal separator.
QString WertText(double wert) {
    if (wert == 0) return {};
    return QString::number(wert, 'f', 2).replace(u'.', zk::numberSettings().gDezimalTrenner);
}

}  // namespace RechenrasterDetail

namespace FreieFormel {

using zk::grid::CellRange;

Rechenraster::Rechenraster(QWidget& fenster, Rechenzeilen& zeilen, const Spalten& spalten)
    : QObject(&fenster), fenster_(fenster), zeilen_(zeilen) {
    grid_ = new zk::grid::GridWidget(&fenster);
    grid_->setObjectName(QStringLiteral("SS"));
    zk::grid::GridModel& g = grid_->grid();
    bezugSpalte_ = spalten.bezugBreite > 0 ? 2 : 0;
    wertSpalte_ = bezugSpalte_ ? 3 : 2;
    g.setMaxCols(wertSpalte_);
    g.setMaxRows(zeilen.anzahl());
    g.setText(1, zk::grid::kHeaderRow, spalten.formelKopf);
    g.setText(wertSpalte_, zk::grid::kHeaderRow, spalten.wertKopf);
    BIBModul01::SetSSColType(g, 1, static_cast<qint16>(spalten.formelBreite), 1, 0);
    g.setColWidth(1, spalten.formelZeichen);
    if (bezugSpalte_) {
        g.setText(2, zk::grid::kHeaderRow, spalten.bezugKopf);
        BIBModul01::SetSSColType(g, 2, static_cast<qint16>(spalten.bezugBreite), 1, 0);
        g.setColWidth(2, spalten.bezugBreite * 0.8);
    }
    BIBModul01::SetSSColType(g, static_cast<qint16>(wertSpalte_), 2, 2, 0);
    g.setColWidth(wertSpalte_, spalten.wertZeichen);
    g.setLocked(CellRange{wertSpalte_, -1, wertSpalte_, -1}, true);
    g.setRowHeightTwips(0, g.rowHeightTwips(0) * 1.1);
    BIBModul01::SetSSBlockType(g, 2, true, 0, 0, -1, -1);

    zk::grid::EditColumnTable tabelle;
    tabelle.spalten.resize(static_cast<std::size_t>(wertSpalte_) + 1);
    tabelle.spalten[1] = {QStringLiteral("a"), spalten.formelBreite, {}};
    if (bezugSpalte_) tabelle.spalten[2] = {QStringLiteral("a"), spalten.bezugBreite, {}};
    steuerung_ = new zk::grid::GridEditController(*grid_, fenster.objectName(), tabelle);
    steuerung_->editor().setModus(QStringLiteral("T"));
    steuerung_->editor().setVisible(false);  // shown over the active cell when the window is activated
    steuerung_->editor().keyDownHandler = [this](qint16& keyCode, qint16& shift) { tasten(keyCode, shift); };
    connect(steuerung_, &zk::grid::GridEditController::zelleBetreten, this,
            [this](int col, int row) { betreten(col, row); });
    g.setActiveCell(1, 1);
    g.setCurrentCell(1, 1);
    alleZeigen();
    grid_->installEventFilter(this);
}

// The formula column takes the width the other columns leave.
bool Rechenraster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(
            this,
            [this] {
                BIBModul01::SetSSFillColumn(grid_->grid(), 1);
                if (editor().isVisible())
                    BIBModul01::SetSSEditBox(1, grid_->grid(), editor(), 0, steuerung_->tabelle());
            },
            Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

Rechenraster::~Rechenraster() = default;

zk::grid::GridCellEditor& Rechenraster::editor() { return steuerung_->editor(); }

void Rechenraster::zeilenHoeheAnpassen() {
    zk::grid::GridModel& g = grid_->grid();
    const double twips =
        std::max(zk::grid::kDefaultRowHeightTwips, editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    g.setRedraw(false);
    for (int i = 1; i <= g.maxRows(); ++i) g.setRowHeightTwips(i, twips);
    g.setRowHeightTwips(0, twips * 1.1);
    g.setRedraw(true);
}

int Rechenraster::aktiveZeile() const {
    const zk::grid::GridModel& g = grid_->grid();
    return g.activeRow() > 0 ? g.activeRow() : g.row();
}

void Rechenraster::editorZeigen() {
    if (grid_->grid().maxRows() < 1) return;
    steuerung_->zeigen();
    letzteZeile_ = grid_->grid().row();
    editor().setFocus();
}

void Rechenraster::editorSchliessen() {
    const int zeile = aktiveZeile();
    nurZurueckschreiben();
    editor().setVisible(false);
    if (zeile >= 1 && zeile <= zeilen_.anzahl()) {
        if (zeileVerlassen)
            zeileVerlassen(zeile);
        else
            textHolen(zeile);
    }
    letzteZeile_ = zeile;
}

void Rechenraster::zeigen(int i) {
    if (i < 1 || i > zeilen_.anzahl()) return;
    zk::grid::GridModel& g = grid_->grid();
    const Rechenzeile& z = zeilen_.zeile(i);
    g.setText(1, i, z.formel);
    if (bezugSpalte_) g.setText(bezugSpalte_, i, z.bezug);
    g.setText(wertSpalte_, i, RechenrasterDetail::WertText(z.wert));
    // Normal colours, or the highlight colours for a refused formula.
    BIBModul01::SetSSBlockType(g, 5, z.fehler, i, i, 1, 1);
}

void Rechenraster::alleZeigen() {
    for (int i = 1; i <= zeilen_.anzahl(); ++i) zeigen(i);
}

void Rechenraster::textHolen(int i) {
    const zk::grid::GridModel& g = grid_->grid();
    if (zeilen_.textUebernehmen(i, g.text(1, i))) {
        zeigen(i);
        if (geaendert) geaendert();
    }
}

// The editor's text into its cell; the editor stays where it is.
void Rechenraster::nurZurueckschreiben() {
    zurueckSchreibend_ = true;
    steuerung_->gehe(-1, -1);
    zurueckSchreibend_ = false;
}

void Rechenraster::betreten(int col, int row) {
    (void)col;
    if (zurueckSchreibend_) return;  // no cell was entered
    const int verlassen = letzteZeile_;
    letzteZeile_ = row;
    if (row == verlassen || verlassen < 1 || verlassen > zeilen_.anzahl()) return;
    if (zeileVerlassen)
        zeileVerlassen(verlassen);
    else
        textHolen(verlassen);
}

// The editor's text goes into its line, which is handled as left.
void Rechenraster::zurueckschreiben() {
    const int zeile = aktiveZeile();
    nurZurueckschreiben();
    if (zeile < 1 || zeile > zeilen_.anzahl()) return;
    if (zeileVerlassen)
        zeileVerlassen(zeile);
    else
        textHolen(zeile);
}

// The editor takes the text of the active cell again.
void Rechenraster::neuLaden() {
    zk::grid::GridModel& g = grid_->grid();
    int col = std::max(1, g.activeCol()), row = std::max(1, aktiveZeile());
    BIBModul01::SetSSUnReDo(g, editor(), -1, -1, col, row, steuerung_->tabelle());
    letzteZeile_ = row;
}

void Rechenraster::einfuegen() {
    const int zeile = aktiveZeile();
    zurueckschreiben();
    if (zeilen_.einfuegen(zeile)) {
        alleZeigen();
        if (geaendert) geaendert();
    }
    neuLaden();
}

void Rechenraster::loeschen() {
    const int zeile = aktiveZeile();
    zurueckschreiben();
    zeilen_.loeschen(zeile);
    alleZeigen();
    if (geaendert) geaendert();
    neuLaden();
}

// Shift alone and Ctrl alone leave every key to the editor.
void Rechenraster::tasten(qint16& keyCode, qint16& shift) {
    if (shift == 1 || shift == 2) return;
    const bool alt = shift == 4;
    zk::grid::GridModel& g = grid_->grid();
    const int col = g.col(), row = g.row(), letzte = g.maxRows();
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(g));
    auto gehe = [this](int c, int r) { steuerung_->gehe(c, r); };
    switch (keyCode) {
        case 13:
        case 9:
            if (alt) return;
            gehe(col + 1, row);
            break;
        case 39:
            if (!alt) return;
            gehe(col + 1, row);
            break;
        case 37:
            if (!alt) return;
            gehe(col - 1, row);
            break;
        case 38:
        case 40:
            if (alt) return;
            gehe(col, keyCode == 38 ? std::max(1, row - 1) : std::min(letzte, row + 1));
            break;
        case 33:
        case 34:
            if (alt) return;
            gehe(col, keyCode == 33 ? std::max(1, row - seite) : std::min(letzte, row + seite));
            break;
        case 36:
        case 35:
            if (!alt) return;
            gehe(col, keyCode == 36 ? 1 : letzte);
            break;
        case 45:
            if (!alt) return;
            einfuegen();
            break;
        case 46:
            if (!alt) return;
            loeschen();
            break;
        case 113:
            if (alt || !f2) return;
            f2();
            break;
        case 115:
            if (alt) return;
            if (row > 1) editor().setText(g.text(col, row - 1));
            break;
        default: return;
    }
    keyCode = 0;
    shift = 0;
}

}  // namespace FreieFormel
