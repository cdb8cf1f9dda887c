/*
 * Builds the window for from- and to-limits around a grid model, with a controller that edits the
 * active cell. Form_Load has the logic object build its rows, then copies them into the model,
 * where list index i stands in grid row i + 1. Keys in the cell editor pass through tasteGedrueckt
 * first, which handles paging, column moves, lookups and Escape, and leaves the rest to the
 * controller's handler. On confirming, the cells go back into the logic rows and are checked
 * before anything is handed over. Both ways of closing end in Schliessen, and geschlossen_ keeps
 * it to a single call.
 */
#include "office/ui/frmExImGrenzen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/AdressFenster.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "documents/core/Platzhalter.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/Zoom.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"

namespace frmExImGrenzenDetail {

// Grid columns count from 1, so entry 0 only fills the place and keeps its defaults.
zk::grid::EditColumnTable Tabelle() {
    zk::grid::EditColumnTable t;
    t.spalten.resize(4);
    t.spalten[1] = {QStringLiteral("M"), 5, QString()};
    t.spalten[2] = {QStringLiteral("a"), 35, QString()};
    t.spalten[3] = {QStringLiteral("a"), 35, QString()};
    return t;
}

}  // namespace frmExImGrenzenDetail

frmExImGrenzen::frmExImGrenzen(QWidget* parent) : QDialog(parent) {
    using zk::Txt;
    setObjectName(QStringLiteral("frmExImGrenzen"));
    setWindowTitle(Txt(98040));
    SS = new zk::grid::GridWidget(this, &model_);
    SS->setObjectName(QStringLiteral("SS"));
    edit_ = new zk::grid::GridEditController(*SS, objectName(), frmExImGrenzenDetail::Tabelle());
    // The controller's own handler is kept and called after this window's. A key set to 0 counts
    // as used up and doesn't reach it.
    const auto weiter = edit_->editor().keyDownHandler;
    edit_->editor().keyDownHandler = [this, weiter](qint16& key, qint16& shift) {
        tasteGedrueckt(key, shift);
        if (key != 0 && weiter) weiter(key, shift);
    };
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, &frmExImGrenzen::editorEinstellen);

    cmd1[0] = new QPushButton(Txt(820), this);
    cmd1[1] = new QPushButton(Txt(815), this);
    cmd1[0]->setObjectName(QStringLiteral("cmd1_0"));
    cmd1[1]->setObjectName(QStringLiteral("cmd1_1"));
    zk::ConnectCommand(cmd1[0], &QPushButton::clicked, this, &frmExImGrenzen::ok);
    zk::ConnectCommand(cmd1[1], &QPushButton::clicked, this, &QDialog::reject);
    Frame1 = new QGroupBox(Txt(98042), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    L1 = new QLabel(Txt(98043), Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(20);
    auto* sortierung = new QVBoxLayout(Frame1);
    sortierung->addWidget(L1);
    sortierung->addWidget(Combo1);

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(Frame1);
    rechts->addStretch(1);
    rechts->addWidget(cmd1[0]);
    rechts->addWidget(cmd1[1]);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(SS, 1);
    layout->addLayout(rechts);
    BIBModul01::L_FormAnpassen(*this);
    SS->setMinimumSize(zk::DialogTwips::Zoomed(5200), zk::DialogTwips::Zoomed(3000));

    model_.setMaxCols(3);
    model_.setMaxRows(0);
    model_.setText(1, zk::grid::kHeaderRow, Txt(98041));
    model_.setText(2, zk::grid::kHeaderRow, Txt(5840));
    model_.setText(3, zk::grid::kHeaderRow, Txt(4640));
    const int breiten[] = {30, 12, 12};
    for (int c = 1; c <= 3; ++c) model_.setColWidth(c, BIBModul01::L_Zoom(breiten[c - 1]).toDouble());
}

// The selection has to be in the logic before Laden, which builds the rows from it.
void frmExImGrenzen::Form_Load() {
    logik_.Auswahl = pAuswahl;
    logik_.Laden();
    const auto& zeilen = logik_.Zeilen;
    model_.setMaxRows(static_cast<int>(zeilen.size()));
    // Rows as tall as the cell editor.
    const double hoehe = std::max(zk::grid::kDefaultRowHeightTwips,
                                  edit_->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    for (int r = 1; r <= model_.maxRows(); ++r) model_.setRowHeightTwips(r, hoehe);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        model_.setText(1, r, zeilen[i].caption);
        model_.setText(2, r, zeilen[i].von);
        model_.setText(3, r, zeilen[i].bis);
        if (zeilen[i].bisGesperrt) BIBModul01::SetSSBlockType(model_, 1, true, r, r, 3, 3);
    }
    // The caption column is blocked as a whole. Without rows the range would run from 1 to 0, so
    // the call is left out.
    if (!zeilen.empty())
        BIBModul01::SetSSBlockType(model_, 1, true, 1, static_cast<int>(zeilen.size()), 1, 1);
    Combo1->clear();
    Combo1->addItems(logik_.SortListe);
    Combo1->setCurrentIndex(0);
    layout()->activate();
    BIBModul01::L_FormZentrieren(*this);
}

// Starts editing in the from-limit of the first row. With no rows there is no cell to edit, and
// the window just shows its empty grid.
void frmExImGrenzen::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (model_.maxRows() < 1) return;
    model_.setActiveCell(2, 1);
    edit_->zeigen();
    editorEinstellen(2, 1);
    edit_->editor().raise();
    edit_->editor().setFocus();
}

// Limits belong to the field, not the column, so the editor is set up anew for each cell entered.
// The grid row counts from 1 and the logic's list from 0, hence row - 1.
void frmExImGrenzen::editorEinstellen(int col, int row) {
    if (col < 1 || col > 3) return;
    const zk::office::ExImGrenzenLogik::Editor e = logik_.EditorFuer(row - 1);
    zk::grid::GridCellEditor& ed = edit_->editor();
    ed.setMaxLength(e.maxLaenge);
    ed.setTag(e.tag);
    ed.setInputPattern(e.muster);
    if (!e.muster.isEmpty()) ed.setText(model_.text(col, row));
}

// Key codes and the shift mask follow the Windows values: 27 is Escape, 113 and 114 are F2 and F3,
// and bit 4 of shift is Alt. Setting key to 0 swallows the key; returning with it unchanged leaves
// it to the controller.
void frmExImGrenzen::tasteGedrueckt(qint16& key, qint16& shift) {
    const bool alt = (shift & 4) != 0;
    const int col = model_.activeCol(), row = model_.activeRow();
    int ziel = -1, zielRow = row;
    switch (key) {
        case 27:
            // Cleared before the window closes, so the controller's handler doesn't get the Escape
            // afterwards.
            key = 0;
            reject();
            return;
        case 113:
        case 114:
            suchen(key);
            key = 0;
            return;
        case 33:
        case 34: {
            const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(model_));
            // Paging stops at the first and last row: from row 2 with 10 visible rows, Page Up
            // gives -8 and lands on row 1. The inner max keeps the upper bound at 1 or more, as
            // std::clamp needs when the grid is empty.
            zielRow = std::clamp(row + (key == 34 ? seite : -seite), 1, std::max(1, model_.maxRows()));
            ziel = col;
            break;
        }
        // Shift alone is swallowed; plain Down, or Down with other modifiers, goes on to the
        // controller.
        case 40:
            // Shift+Down has no effect here.
            if (shift != 1) return;
            key = 0;
            shift = 0;
            return;
        case 37:
        case 39:
            // Without Alt the arrows stay with the editor for moving within the text. Alt+Right in
            // column 2 leads to column 3.
            if (!alt) return;
            ziel = col + (key == 39 ? 1 : -1);
            break;
        default: return;
    }
    key = 0;
    shift = 0;
    edit_->gehe(ziel, zielRow);
}

// The editor lies over the active cell, so a value found by a lookup goes into both and they stay
// in step.
void frmExImGrenzen::zelleSetzen(const QString& text) {
    edit_->editor().setText(text);
    model_.setText(model_.activeCol(), model_.activeRow(), text);
}

void frmExImGrenzen::suchen(int taste) {
    using S = zk::office::ExImGrenzenLogik::Suche;
    const int row = model_.activeRow();
    const QString text = edit_->editor().text();
    switch (logik_.SucheFuer(row - 1)) {
        case S::Keine: return;
        // F2 (113) is passed as 1, F3 (114) as 2.
        case S::Liste: modZk4_01::Platzhalter13(QString(), taste - 112, 3, 0, text, {}, {}); return;
        case S::Artikel: {
            const auto& p = zk::currentProject();
            modZk4_01::Platzhalter04(p.gProjektPf() + p.gPreisliste, 102, 0);
            modZk4_01::Platzhalter01();
            return;
        }
        case S::Adresse: {
            const AdressFenster::AdressWahl wahl = AdressFenster::AdresseSuchen(taste, text.trimmed());
            if (wahl.pOk) zelleSetzen(wahl.pAdrMatch.trimmed());
            return;
        }
        case S::Branche: {
            ADRV3Cls adr;
            if (!adr.OpenADRLesend()) return;
            adr.BRAVerzInit();
            QList<zk::adr::AdrBranche> verz;
            adr.GetBrNrBez(verz);
            adr.CloseADR();
            zk::grid::WerteFeld werte;
            // Entry 0 of the directory is not offered. Padding to 10 and 40 characters lines up
            // the list; the number is trimmed again when taken.
            for (int i = 1; i < verz.size(); ++i)
                werte.zeilen.push_back({verz.at(i).nr.leftJustified(10), verz.at(i).name.leftJustified(40)});
            if (werte.zeilen.empty()) return;
            qint32 nr = 0;
            qint16 ok = 0;
            FreieFormel::ArrayViewerZeigen(2, zk::Txt(6030), werte, nr, ok);
            // nr counts from 1, so its starting value 0 means that no row was chosen and the cell
            // keeps its text.
            if (ok != 0 && nr >= 1 && nr <= static_cast<int>(werte.zeilen.size()))
                zelleSetzen(werte.text(nr, 0).trimmed());
            return;
        }
    }
}

void frmExImGrenzen::ok() {
    // Leaves the cell first, so that text still in the editor reaches the model before the rows
    // are read from it.
    edit_->gehe(-1, -1);
    for (size_t i = 0; i < logik_.Zeilen.size(); ++i) {
        logik_.Zeilen[i].von = model_.text(2, static_cast<int>(i) + 1);
        logik_.Zeilen[i].bis = model_.text(3, static_cast<int>(i) + 1);
    }
    // A negative result means every limit passed. Otherwise it is a list index, so 1 means grid
    // row 2; the window then stays open and nothing has been handed over.
    const int fehler = logik_.ZahlFehler();
    if (fehler >= 0) {
        const auto& z = logik_.Zeilen[static_cast<size_t>(fehler)];
        const QString wert = z.von.trimmed().isEmpty() || !z.bis.trimmed().isEmpty() ? z.bis : z.von;
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(98045), {z.caption.trimmed(), wert.trimmed()}),
                   zk::MsgStyle::vbExclamation, zk::Txt(780));
        model_.setActiveCell(2, fehler + 1);
        edit_->zeigen();
        return;
    }
    // Set before closing, so that done doesn't report a cancel after the limits were taken.
    geschlossen_ = true;
    logik_.Schliessen(true, Combo1->currentText());
    QDialog::done(QDialog::Accepted);
}

// Escape, the cancel button and the window's close box all arrive here through reject. Unless ok
// has already closed the window, the logic is told once that the limits were not taken.
void frmExImGrenzen::done(int r) {
    if (!geschlossen_) {
        geschlossen_ = true;
        edit_->gehe(-1, -1);
        logik_.Schliessen(false, QString());
    }
    QDialog::done(r);
}
