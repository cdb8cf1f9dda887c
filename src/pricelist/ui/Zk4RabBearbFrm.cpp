/*
 * Edits one group table in a two-column grid with a cell editor floating above the active cell.
 * Form_Load has logik_ read the table into model_, sizes the window and lays the editor. Keys
 * typed there go to tasteGedrueckt, which lets TasteAuswerten classify them and carries out the
 * result. Work that replaces or lists rows first withdraws the editor with ZellEditorSchalten(2),
 * which puts the typed text into its cell, and lays it again with 1. geladen_ and entladen_ keep
 * events away from a window not yet loaded or already closing, and let entladen do its work once.
 */
#include "pricelist/ui/Zk4RabBearbFrm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/ui/TabellenFensterTeile.h"
#include "printengine/core/PrintEngine.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/OffeneFenster.h"

namespace Zk4RabBearbFrmDetail {

// The index is the grid column number, so entry 0 keeps its defaults and the name and percent
// columns sit at 1 and 2.
zk::grid::EditColumnTable Tabelle() {
    zk::grid::EditColumnTable t;
    t.spalten.resize(3);
    t.spalten[1] = {QStringLiteral("a"), Zk4RabBearbLogik::kNamenLaenge, QString()};
    t.spalten[2] = {Zk4RabBearbLogik::ProzentFormat(), Zk4RabBearbLogik::kProzentLaenge, QString(), true};
    return t;
}

}  // namespace Zk4RabBearbFrmDetail

Zk4RabBearbFrm::Zk4RabBearbFrm(QWidget* parent) : QWidget(parent) {
    namespace D = Zk4RabBearbFrmDetail;
    setObjectName(QStringLiteral("Zk4RabBearbFrm"));
    zk::OffeneFenster::current().eintragen(*this);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    SS = new zk::grid::GridWidget(this, &model_);
    SS->setObjectName(QStringLiteral("SS"));
    edit_ = new zk::grid::GridEditController(*SS, objectName(), D::Tabelle());
    // key and shift come by reference: tasteGedrueckt sets them to 0 when it has used a key up, so
    // the editor does not act on it as well.
    edit_->editor().keyDownHandler = [this](qint16& key, qint16& shift) { tasteGedrueckt(key, shift); };
    edit_->klickHoltEditor = true;
    // A new column width and a double click lay the editor over its cell again.
    const auto nachlegen = [this] {
        // Column widths can also change while Form_Load is setting up the grid; without this check
        // the editor would be moved over a table that is not ready or is being closed.
        if (geladen_ && !entladen_ && edit_->editor().isVisible())
            gehe(model_.activeCol(), model_.activeRow());
    };
    connect(&model_, &zk::grid::GridModel::colWidthChanged, this, nachlegen);
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, nachlegen);

    SSPan = new QWidget(this);
    SSPan->setObjectName(QStringLiteral("SSPan"));
    auto* panel = new QHBoxLayout(SSPan);
    panel->setContentsMargins(4, 2, 4, 2);
    Chk = new QCheckBox(zk::Txt(93518), SSPan);
    Chk->setObjectName(QStringLiteral("Chk"));
    CSCmd = new QToolButton(SSPan);
    CSCmd->setObjectName(QStringLiteral("CSCmd"));
    if (const auto& bild = zk::grid::ToolbarPictureSourceSlot::get().picture) CSCmd->setIcon(bild(16));
    // Where no picture is to be had, the button says what it does.
    CSCmd->setToolTip(zk::Txt(1085));
    CSCmd->setAccessibleName(zk::Txt(1085));
    if (CSCmd->icon().isNull()) CSCmd->setText(zk::Txt(1085));
    panel->addWidget(Chk);
    panel->addStretch(1);
    panel->addWidget(CSCmd);
    connect(Chk, &QCheckBox::toggled, this, [this](bool ein) { ausblenden(ein); });
    zk::ConnectCommand(CSCmd, &QToolButton::clicked, this, [this] { TabelleDrucken(); });

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(SS, 1);
    haupt->addWidget(SSPan);
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(3000), zk::DialogTwips::Px(3000));
}

// Covers a window destroyed without a close event. It runs while model_, logik_ and the child
// widgets still exist; after a normal close entladen_ is set and the call does nothing.
Zk4RabBearbFrm::~Zk4RabBearbFrm() { entladen(); }

bool Zk4RabBearbFrm::Form_Load(const QString& prefix) {
    geladen_ = false;
    const Zk4RabBearbLogik::Tabelle* t = Zk4RabBearbLogik::TabelleVon(pAktion);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, zk::Txt(93428) + prefix);
    // On failure geladen_ stays false, so entladen later does nothing, and the channel number is
    // cleared because this window no longer holds the file. t is dereferenced only after success.
    if (!logik_.oeffnen(prefix, pZMPKan, pZMPInd, pZMPKanWasOpen, pAktion)) {
        pZMPKan = 0;
        return false;
    }
    aktion_ = t->aktion;
    setWindowTitle(zk::Txt(t->caption));
    // The grid setup receives the editor's preferred height and returns the width from which the
    // window's own width is taken, with 8 pixels added.
    const int breite =
        zk::pricelist::TabellenFensterTeile::GridEinrichten(model_, *SS, edit_->editor().sizeHint().height());
    resize(breite + 8, zk::DialogTwips::Px(5500));
    geladen_ = true;
    ZellEditorSchalten(1);
    return true;
}

void Zk4RabBearbFrm::ZellEditorSchalten(int aktion) {
    if (aktion == 1) {
        // An empty table has no cell to lay the editor over, so it stays as it is.
        if (model_.maxRows() < 1) return;
        model_.setOperationMode(zk::grid::OperationMode::Normal);
        edit_->zeigen();
        edit_->editor().raise();
        edit_->editor().setFocus();
    } else if (aktion == 2) {
        // Must come before hiding: moving to -1, -1 takes the typed text back into the cell.
        edit_->gehe(-1, -1);
        edit_->editor().setVisible(false);
        edit_->editor().lower();
    }
}

void Zk4RabBearbFrm::gehe(int col, int row) {
    beschaeftigt_ = true;
    edit_->gehe(col, row);
    beschaeftigt_ = false;
}

void Zk4RabBearbFrm::tasteGedrueckt(qint16& key, qint16& shift) {
    using T = Zk4RabBearbLogik::Taste;
    const T t = Zk4RabBearbLogik::TasteAuswerten(key, shift, model_.activeCol(), model_.activeRow(),
                                                 model_.maxCols(), model_.maxRows(),
                                                 std::max<int>(1, BIBModul01::GetSSVisibleRows(model_)));
    switch (t.art) {
        case T::Keine:
            // Shift and Ctrl alone, and the keys this window leaves to the editor.
            if (key == 9 || key == 13 || key == 38 || key == 40) key = 0;
            return;
        case T::Schliessen:
            // Cleared before the unload call, because that call may close the window; nothing of
            // the window is touched afterwards.
            key = 0;
            BIBModul01::EscEntladen(*this);
            return;
        case T::Hilfe: zk::MainWindowService::current().hilfe(objectName()); break;
        case T::Bewegen: gehe(t.col, t.row); break;
        // Only the editor's text changes here; the cell itself receives it when the editor is next
        // moved or withdrawn.
        case T::VonOben: edit_->editor().setText(model_.text(t.col, t.row)); break;
        case T::Auswahl: auswahl(); break;
        case T::Drucken: TabelleDrucken(); break;
    }
    key = 0;
    shift = 0;
}

void Zk4RabBearbFrm::auswahl() {
    ZellEditorSchalten(2);
    QList<int> zeilen;
    qint16 layout = 0;
    const zk::grid::WerteFeld werte = logik_.Auswahl(zeilen, layout);
    if (!zeilen.isEmpty()) {
        qint32 nr = 1;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(layout, zk::Txt(logik_.tabelle()->titel), werte, nr, ok);
        // nr counts from 1 while zeilen counts from 0, so choosing entry 3 activates the grid row
        // held in zeilen[2]. The column stays as it was, and a cancelled or out-of-range choice
        // leaves the active cell alone.
        if (ok && nr >= 1 && nr <= zeilen.size()) model_.setActiveCell(model_.activeCol(), zeilen.at(nr - 1));
    }
    ZellEditorSchalten(1);
}

void Zk4RabBearbFrm::ausblenden(bool ein) {
    ZellEditorSchalten(2);
    logik_.Ausblenden(ein);
    // The row that was active may have gone with the switch, so the cursor starts again at the
    // first cell.
    model_.setActiveCell(1, 1);
    ZellEditorSchalten(1);
}

void Zk4RabBearbFrm::TabelleDrucken() {
    if (!logik_.offen()) return;
    qint16 vorschau = 0, erste = -1;
    QVariant o1, o2;
    if (!FreieFormel::DruckAuswahlZeigen(vorschau, erste, 0, o1, o2, true)) return;
    // A quantity of text still in the editor would be missing from the printout, so it goes back
    // into its cell first. This happens after the output choice, so cancelling leaves the editor
    // untouched.
    edit_->gehe(-1, -1);
    // Kept in a member so that the engine outlives this call; the next printout replaces it, and
    // entladen releases it.
    druck_ = std::make_unique<zk::print::PrintEngine>();
    logik_.Drucken(*druck_, vorschau ? 1 : 0);
    ZellEditorSchalten(1);
}

bool Zk4RabBearbFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && geladen_ && !entladen_) ZellEditorSchalten(1);
    return QWidget::event(e);
}

void Zk4RabBearbFrm::entladen() {
    if (!geladen_ || entladen_) return;
    // Set before the steps below, so that an activation or width signal they cause cannot lay the
    // editor again.
    entladen_ = true;
    // The last typed text has to be in the grid before schliessen writes the table back.
    ZellEditorSchalten(2);
    logik_.schliessen();
    druck_.reset();
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0,
                                              QStringLiteral("Projekt ") + zk::currentProject().gProjekt);
    zk::MainWindowService::current().QMggfHer();
}

void Zk4RabBearbFrm::closeEvent(QCloseEvent* e) {
    entladen();
    QWidget::closeEvent(e);
}
