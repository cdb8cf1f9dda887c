/*
 * Runs the price-list editor: a grid with one cell editor laid over it, a menu, a toolbar and two
 * read-only views for the long text and the note of the current row. Form_Load opens the list and
 * sets geladen_, which lets the resize, scroll and editor handlers work. Keys, toolbar clicks and
 * double clicks are turned into the same command numbers and end in menBA_Click or menSU_Click.
 * Commands that touch the row's data take the editor off the grid first and bring it back
 * afterwards. A second mode selects rows for price maintenance and keeps the editor away.
 */
#include "pricelist/ui/Zk4PreiseListeFrm.h"

#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "grid/core/AllGemCls.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridExcelExport.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ResizeReportingGrid.h"
#include "grid/ui/SSToolsFrm.h"
#include "grid/ui/ToolbarBuilder.h"
#include "grid/ui/Tq4ArrayViewerFrm.h"
#include "pricelist/core/PreislisteDatei.h"
#include "pricelist/core/Zk4PrLiWartenLogik.h"
#include "pricelist/core/Zk4PreiseListeSchrift.h"
#include "pricelist/core/Zk4PreiseListeSuche.h"
#include "pricelist/ui/PreislisteBefehle.h"
#include "pricelist/ui/Zk4PrLiWartenFrm.h"
#include "richtext/ui/ControlRtfText.h"
#include "richtext/ui/RichTextControl.h"
#include "shell/core/DialogRoutines.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/InputEvents.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/OffeneFenster.h"

namespace Zk4PreiseListeFrmDetail {

using L = Zk4PreiseListeLogik;

// Builds the input rules of the cell editor from the logic's column definitions. Grid columns
// count from 1, so entry 0 stays empty; the columns after LiPrLief keep default entries, since the
// table is sized for all kSpalten columns.
zk::grid::EditColumnTable Tabelle() {
    zk::grid::EditColumnTable t;
    t.spalten.resize(L::kSpalten + 1);
    for (int c = 1; c <= L::LiPrLief; ++c) {
        const L::Eingabe e = L::SpaltenEingabe(c);
        t.spalten[static_cast<size_t>(c)] = {e.maske, e.laenge, QString(), c == L::RabProz};  // a percentage
    }
    return t;
}

}  // namespace Zk4PreiseListeFrmDetail

Zk4PreiseListeFrm::Zk4PreiseListeFrm(QWidget* parent) : QWidget(parent) {
    namespace D = Zk4PreiseListeFrmDetail;
    setObjectName(QStringLiteral("Zk4PreiseListeFrm"));  // the grid routines keep undo entries by this name
    zk::OffeneFenster::current().eintragen(*this);
    setWindowTitle(zk::Txt(93400));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);

    undo_ = std::make_shared<AllGemCls>();
    // Only the raw pointer is handed over, so undo_ has to outlive every use of befehle_.
    // Form_Load later shares the same object through gAllGem().
    befehle_.setUndo(undo_.get());
    MenueAufbauen();
    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    SymbolleisteAufbauen();

    auto* liste = new zk::grid::ResizeReportingGrid(this, &model_);
    SS = liste;
    SS->setObjectName(QStringLiteral("SS"));
    SS->setTextElideMode(Qt::ElideNone);
    liste->afterResize = [this] {
        if (!geladen_) return;
        // The number of visible rows becomes the page size for the paging keys, but never less
        // than 2: twelve visible rows give 12, a single one gives 2. Rows that the larger window
        // uncovers are then read.
        logik_.setSeitenGroesse(std::max(2, static_cast<int>(BIBModul01::GetSSVisibleRows(model_))));
        logik_.ZeilenNachladen(0);
    };
    connect(&model_, &zk::grid::GridModel::topRowChanged, this, [this] {
        // Rows are read as they scroll into view, so a row further down may still be unread; code
        // that needs the whole list has to load it first, as exportieren does.
        if (geladen_) logik_.ZeilenNachladen(0);
    });
    edit_ = new zk::grid::GridEditController(*SS, objectName(), D::Tabelle());
    // Tells the logic which cell is being edited and refreshes the counter and the text views,
    // which belong to the row just entered.
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, [this](int col, int row) {
        logik_.ZelleBetreten(col, row);
        ZeilenTexteAnzeigen();
    });
    edit_->editor().keyDownHandler = [this](qint16& key, qint16& shift) { tasteGedrueckt(key, shift); };
    edit_->klickHoltEditor = true;
    // A click on an indicator column puts the editor into the row's article text.
    edit_->klickZiel = [](int& col, int&) {
        // Relies on the indicator columns being numbered without a gap from HatTx to HatHbSo. The
        // row stays the one clicked.
        if (col >= Zk4PreiseListeLogik::HatTx && col <= Zk4PreiseListeLogik::HatHbSo)
            col = Zk4PreiseListeLogik::ArtBez;
    };
    // A character the editor takes marks the row changed; what the editor
    // then holds moves the values that depend on its cell at once.
    zk::grid::GridCellEditor& ed = edit_->editor();
    connect(&ed, &zk::MaskedLineEdit::changedFlag, this, [this](bool geaendert) {
        if (geaendert) logik_.setZeileGeaendert(true);
    });
    // textEdited comes only from the user's typing, not from setText, so filling the editor does
    // not mark the row through this signal.
    connect(&ed, &QLineEdit::textEdited, this, [this] { logik_.setZeileGeaendert(true); });
    connect(&ed, &QLineEdit::textChanged, this, [this](const QString& text) {
        // textChanged also fires when code sets the text. The tests let a change through only if
        // the list is loaded, the grid is not busy and the editor is visible; otherwise filling
        // the editor would recalculate dependent values.
        if (!geladen_ || zk::inputSettings().gSSBusy == -1 || !edit_->editor().isVisible()) return;
        logik_.EditorGeaendert(model_.activeCol(), model_.activeRow(), text);
    });
    SS->installEventFilter(this);
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, &Zk4PreiseListeFrm::doppelklick);

    SSPan = new QWidget(this);
    SSPan->setObjectName(QStringLiteral("SSPan"));
    auto* panel = new QHBoxLayout(SSPan);
    panel->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        TqLbl[i] = new QLabel(zk::Txt(i == 0 ? 93422 : 93427), SSPan);
        TqLbl[i]->setObjectName(QStringLiteral("TqLbl%1").arg(i));
        TxtView[i] = new zk::richtext::RichTextControl(SSPan);
        TxtView[i]->setObjectName(QStringLiteral("TxtView%1").arg(i));
        TxtView[i]->setReadOnly(true);
        TxtView[i]->setMinimumHeight(zk::DialogTwips::Zoomed(1200));
        // A view only: typing or a double click there opens the text's editor.
        TxtView[i]->installEventFilter(this);
        // Key presses arrive at the control and mouse events at its viewport, so both need the
        // filter.
        TxtView[i]->viewport()->installEventFilter(this);
        auto* spalte = new QVBoxLayout;
        spalte->addWidget(TqLbl[i]);
        spalte->addWidget(TxtView[i], 1);
        panel->addLayout(spalte, 1);
    }

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(2);
    haupt->setMenuBar(menu);
    haupt->addWidget(ToBa1);
    haupt->addWidget(SS, 3);
    haupt->addWidget(SSPan, 1);
    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(6000), zk::DialogTwips::Px(5000));
    if (const auto& benannt = zk::grid::ToolbarPictureSourceSlot::get().named) {
        const QIcon symbol = benannt(QStringLiteral("QM_Zk_Preisliste"));
        // The picture source may be unset or not know the name; the window then keeps its default
        // icon.
        if (!symbol.isNull()) setWindowIcon(symbol);
    }
}

// Covers a window that is destroyed without having been closed. After an ordinary close closeEvent
// has called schliessen already, so that method must bear a second call.
Zk4PreiseListeFrm::~Zk4PreiseListeFrm() { logik_.schliessen(); }

void Zk4PreiseListeFrm::SymbolleisteAufbauen() {
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    int nr = 0;
    const auto zeile = [&](const char* key, int art, int bild, const QString& tip, double breite = 0) {
        // Numbering starts at 1 and entry 0 of the table stays empty. The key is the link to
        // symbolGeklickt, where a key without a branch has no effect.
        tabelle.push_back(
            zk::grid::ToolbarZeileVon(++nr, QString::fromLatin1(key), QString(), art, bild, tip, breite));
    };
    zeile("ID_NEW", 0, 30, zk::Txt(93446));
    zeile("ID_COPY", 0, 5, zk::Txt(93447));
    zeile("ID_DEL", 0, 25, zk::Txt(93448));
    zeile("", 3, 0, QString());
    zeile("ID_F2", 0, 3, zk::Txt(93463));
    zeile("ID_F3", 0, 4, zk::Txt(93464));
    zeile("", 3, 0, QString());
    zeile("ID_HOME", 0, 9, QStringLiteral("zum Beginn"));
    zeile("ID_PGUP", 0, 10, QStringLiteral("Eine Seite zurück"));
    zeile("ID_ZEILE", 4, 0, QString(), 1000);
    zeile("ID_PGDN", 0, 11, QStringLiteral("Eine Seite nach vor"));
    zeile("ID_END", 0, 12, QStringLiteral("zum Ende"));
    zeile("", 3, 0, QString());
    zeile("ID_F9", 0, 26, zk::Txt(93422));
    zeile("ID_SHIFT_F9", 0, 35, zk::Txt(34060));
    zeile("ID_CALC", 0, 29, zk::Txt(93444));
    zeile("", 3, 0, QString());
    zeile("ID_PRN", 0, 17, QStringLiteral("Preisliste drucken"));
    zeile("", 3, 0, QString());
    zeile("ID_UNDO", 0, 19, QStringLiteral("Rückgängig"));
    zeile("ID_REDO", 0, 20, QStringLiteral("Wiederholen"));
    zeile("", 3, 0, QString());
    zeile("ID_Help", 0, 34, QStringLiteral("F1 - Hilfe"));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, tabelle, QString());
    // Nothing to redo yet; the list printout is there once its window is registered.
    if (auto* redo = ToBa1->itemByKey(QStringLiteral("ID_REDO"))) ToBa1->setEnabled(*redo, false);
    if (auto* druck = ToBa1->itemByKey(QStringLiteral("ID_PRN")))
        ToBa1->setEnabled(*druck, zk::DialogRegistry::current().has(QStringLiteral("Zk4PrLiDruckenFrm")));
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, &Zk4PreiseListeFrm::symbolGeklickt);
}

// Works in two stages. Undo first takes back what was typed in the active cell; only when there is
// nothing of that kind does it, like redo, step through the recorded cell changes.
void Zk4PreiseListeFrm::rueckgaengig(bool wiederholen) {
    if (preiswartung() || model_.maxRows() < 1) return;
    zk::grid::GridCellEditor& ed = edit_->editor();
    if (!wiederholen) {
        // Typing in the active cell is thrown away first: the cell's entry text comes back.
        const QString eintritt = zk::QPRTrim(zk::inputSettings().gFocusText);
        // If a cell was entered with 12,50 and now reads 13, the first undo restores 12,50 and
        // stops here. An empty entry text skips this stage.
        if (!eintritt.isEmpty() && eintritt != zk::QPRTrim(ed.text())) {
            qint16 taste = 90, shift = 2;  // Ctrl+Z
            // The general key routine is given a made-up Ctrl+Z, so the key and the menu button
            // restore the text in the same way.
            BIBModul01::L_EingabeKeyDown(QStringLiteral("T"), ed, taste, shift);
            // Once cleared, the next undo passes the test above and reaches the recorded changes.
            zk::inputSettings().gFocusText.clear();
            return;
        }
    }
    // The pending row is written and the editor removed before the recorded change is applied, so
    // that the two do not overwrite each other.
    parken();
    QString wert;
    // The editor holds a text of its own and has to be given the new value; otherwise it would
    // come back with the old one.
    if (befehle_.zellAenderung(wiederholen, wert)) ed.setText(wert);
    ZeilenTexteAnzeigen();
    ZellEditorSchalten(1);
}

void Zk4PreiseListeFrm::doppelklick(int col, int row) {
    if (model_.operationMode() == zk::grid::OperationMode::Extended) return;
    const Zk4PreiseListeLogik::Doppelklick d = Zk4PreiseListeLogik::DoppelklickAuswerten(col);
    // A negative command means that the column has no double-click action. Rows below 1 are
    // caption rows.
    if (d.befehl < 0 || row < 1 || row > model_.maxRows()) return;
    // The move has to come first, because menBA_Click works on the active cell and command 4 even
    // chooses its action by the active column.
    gehe(d.col, row);
    menBA_Click(d.befehl);
}

// Without a registered print window create yields nothing; the editor is then simply shown again.
void Zk4PreiseListeFrm::drucken() {
    parken();
    if (std::unique_ptr<QObject> frm =
            zk::DialogRegistry::current().create(QStringLiteral("Zk4PrLiDruckenFrm")))
        zk::Interaction::current().runWindow(*frm);
    ZellEditorSchalten(1);
}

// The index given to eintrag is the command number that menBA_Click switches on. Numbers 3, 6, 8
// and 11 fall on the separators and get no action, so loops over menBA must expect empty places.
void Zk4PreiseListeFrm::MenueAufbauen() {
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    QMenu* bearbeiten = menu->addMenu(zk::Txt(93430));
    bearbeiten->setObjectName(QStringLiteral("menBearbeiten"));
    const auto eintrag = [&](int index, int text, const QKeySequence& taste = {}) {
        menBA[index] = bearbeiten->addAction(zk::Txt(text));
        menBA[index]->setShortcut(taste);
        // The keys work only while the focus is inside this window, so they do not act from other
        // windows of the program.
        menBA[index]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        zk::ConnectCommand(menBA[index], &QAction::triggered, this, [this, index] { menBA_Click(index); });
    };
    eintrag(0, 93431);
    eintrag(1, 93432, QKeySequence(Qt::SHIFT | Qt::Key_F4));
    eintrag(2, 93433);
    bearbeiten->addSeparator();
    eintrag(4, 93434, QKeySequence(Qt::Key_F9));
    eintrag(5, 93435, QKeySequence(Qt::SHIFT | Qt::Key_F9));
    bearbeiten->addSeparator();
    // The list printout is there once its window is registered.
    eintrag(7, 280, QKeySequence(Qt::Key_F8));
    menBA[7]->setVisible(zk::DialogRegistry::current().has(QStringLiteral("Zk4PrLiDruckenFrm")));
    bearbeiten->addSeparator();
    eintrag(9, 93465, QKeySequence(Qt::Key_F6));
    menBA[9]->setCheckable(true);
    eintrag(10, 93467, QKeySequence(Qt::Key_F7));
    // Price maintenance can start only in the selection mode; PreiswartungUmschalten enables the
    // entry there.
    menBA[10]->setEnabled(false);
    bearbeiten->addSeparator();
    eintrag(12, 93436);
    eintrag(13, 93480);
    const QString schrift = zk::printSettings().glPPLTxtFont;
    menBA[13]->setText(zk::AppHelper::FillPlaceholders(zk::Txt(93480), {schrift}));
    // Without a configured text font there is nothing to convert to, so the entry disappears.
    menBA[13]->setVisible(!schrift.isEmpty());
    eintrag(14, 93449);

    QMenu* suchen = menu->addMenu(zk::Txt(93460));
    suchen->setObjectName(QStringLiteral("menSuchen"));
    for (int i = 0; i < 2; ++i) {
        menSU[i] = suchen->addAction(zk::Txt(93461 + i));
        menSU[i]->setShortcut(QKeySequence(i == 0 ? Qt::Key_F2 : Qt::Key_F3));
        menSU[i]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        zk::ConnectCommand(menSU[i], &QAction::triggered, this, [this, i] { menSU_Click(i); });
    }
    menHelp = menu->addAction(zk::Txt(93554));
    menHelp->setObjectName(QStringLiteral("menHelp"));
    zk::ConnectCommand(menHelp, &QAction::triggered, this,
                       [this] { zk::MainWindowService::current().hilfe(objectName()); });
}

bool Zk4PreiseListeFrm::preiswartung() const { return preiswartung_; }

// The mode is the window's own: the entry's tick follows it, also when the
// entry's own click has ticked it already.
void Zk4PreiseListeFrm::PreiswartungUmschalten() {
    const bool ein = !preiswartung_;
    preiswartung_ = ein;
    menBA[9]->setChecked(ein);
    // The loop switches all entries alike, so 9 and 10 have to be set after it. Entry 9 stays
    // enabled in both modes because it is the way back; entry 10 is enabled only in the selection
    // mode.
    for (QAction* a : menBA)
        if (a) a->setEnabled(!ein);
    menBA[9]->setEnabled(true);
    menBA[9]->setText(zk::Txt(ein ? 93466 : 93465));
    menBA[10]->setEnabled(ein);
    // Called with its class name, since the toolbar's own setEnabled for single items hides the
    // one of QWidget.
    ToBa1->QWidget::setEnabled(!ein);
    if (ein) {
        // Must happen before the switch to Extended: in that mode ZellEditorSchalten returns at
        // once and the editor would stay on the grid.
        parken();
        model_.setOperationMode(zk::grid::OperationMode::Extended);
        // The selection begins with the current row, so a run started straight away applies to
        // that row.
        model_.setMarked(model_.activeRow(), true);
        SS->setFocus();
    } else {
        model_.unmarkAll();
        // Normal has to be restored before the next call, which does nothing while the mode is
        // Extended.
        model_.setOperationMode(zk::grid::OperationMode::Normal);
        ZellEditorSchalten(1);
    }
    SS->viewport()->update();
}

void Zk4PreiseListeFrm::PreiseWarten() {
    if (!preiswartung()) return;
    Zk4PrLiWartenFrm dlg(this);
    // The currency has to be set before Form_Open, which puts it into the kind lists.
    dlg.WaehrPrLi = modZk4_01::PreislistenWaehrung(logik_.zmpKanal());
    dlg.Form_Open();
    const PreisWartung w = dlg.ergebnis();
    if (w.ok != 1 && w.ok != 2) return;
    // The run covers the marked rows only. Nothing is changed when the dialog was cancelled, as ok
    // is then 0.
    Zk4PrLiWartenLogik::PreiseWarten(logik_, w, Zk4PrLiWartenLogik::MarkierteZeilen(model_));
    ZeilenTexteAnzeigen();
}

void Zk4PreiseListeFrm::menSU_Click(int index) {
    using S = Zk4PreiseListeSuche;
    if (model_.maxRows() < 1) return;
    // The position is noted before parken, since the search must return to the column it started
    // from.
    const int col = model_.activeCol();
    const int row = model_.activeRow();
    parken();
    // In the selection mode the search is for an article whatever the column; otherwise the column
    // decides between an article and a pick list of numbers.
    const S::Art art = preiswartung() ? S::Art::Artikel : S::SuchArt(col);
    if (art == S::Art::Artikel) {
        bool ok = false;
        qint32 satzNr = 0;
        // The index becomes the page the search opens on: F2 passes 1 for the number list, F3
        // passes 2 for the text search. The current article number goes along as the starting
        // point.
        modZk4_01::ArtikelSuchen(index + 1, zk::currentProject().gPreisliste, model_.text(1, row).trimmed(),
                                 ok, satzNr);
        // Record numbers run one ahead of grid rows: record 2 is row 1, record 5 is row 4. With
        // ten rows, records 2 to 11 are accepted; any other result leaves the cursor where it was.
        if (ok && satzNr >= 2 && satzNr - 1 <= model_.maxRows()) {
            // Ends the work on the old row before the cursor moves; the call with 0 below begins
            // the new one. The two calls have to enclose the move.
            logik_.ZeilenWechsel(-1);
            model_.showRowInMiddle(satzNr - 1);
            // The rows around the target may not have been read yet, so they are filled before the
            // cell becomes active.
            logik_.ZeilenNachladen(0);
            model_.setActiveCell(col, satzNr - 1);
            model_.setCurrentCell(col, satzNr - 1);
            logik_.ZeilenWechsel(0);
            if (preiswartung()) {
                // Replaces the earlier selection, so a following price run applies to the found
                // article alone unless more rows are marked.
                model_.markOnly(satzNr - 1);
            }
        }
        ZeilenTexteAnzeigen();
        ZellEditorSchalten(1);
        return;
    }
    // The remaining searchable columns offer a list of values. An empty list gives a message if
    // the column has one, and then the editor just returns.
    const S::Auswahl auswahl = S::AuswahlLesen(logik_, col);
    if (auswahl.leer() && !auswahl.leerMeldung.isEmpty())
        zk::MsgBox(auswahl.leerMeldung, zk::MsgStyle::vbInformation, auswahl.caption);
    if (!auswahl.leer()) {
        qint32 elemNr = 0;
        qint16 ok = 0;
        FreieFormel::ArrayViewerZeigen(auswahl.aktion, auswahl.caption, auswahl.werte, elemNr, ok);
        if (ok) {
            const QString nummer = auswahl.nummer(elemNr);
            if (!nummer.isEmpty()) {
                // The number goes into the row through the logic and separately into the editor,
                // which does not read the grid again by itself.
                S::NummerEintragen(logik_, col, row, nummer);
                edit_->editor().setText(nummer);
            }
        }
    }
    ZellEditorSchalten(1);
}

// Brings the current row to rest before a command works on it. The editor leaves first, because
// the row is to be written with what was typed last. In the selection mode the first call does
// nothing, and the row is still written.
void Zk4PreiseListeFrm::parken() {
    ZellEditorSchalten(2);
    logik_.ArtikelZeileSchreiben(model_.activeRow());
}

// The common entry for menu, toolbar, keys and double clicks. Cases that leave the switch with
// break run the shared steps at the end, which enter the row again and show the editor; those that
// return either did nothing or restore the editor themselves.
void Zk4PreiseListeFrm::menBA_Click(int index) {
    using L = Zk4PreiseListeLogik;
    if (model_.maxRows() < 1) return;
    if (index == 9) return PreiswartungUmschalten();
    if (index == 10) return PreiseWarten();
    if (preiswartung()) return;  // every other command waits for the normal mode
    switch (index) {
        case 0: {
            parken();
            qint16 ok = 0;
            QString nr = FreieFormel::InputBoxZeigen(
                zk::Txt(93437), zk::Txt(93438), befehle_.anlegenVorschlag(), 14, QStringLiteral("M"), ok);
            // A cancelled or empty input creates nothing, yet the cursor still moves to the
            // description of the active row.
            if (ok && !nr.isEmpty()) befehle_.anlegen(nr);
            model_.setActiveCell(L::ArtBez, model_.activeRow());
            model_.setCurrentCell(L::ArtBez, model_.activeRow());
            break;
        }
        case 1: {
            parken();
            GLTyp::PLSatz quelle;
            const QString quellNr = model_.text(L::ArtNr, model_.activeRow()).trimmed();
            qint16 ok = 0;
            QString nr = FreieFormel::InputBoxZeigen(
                zk::AppHelper::FillPlaceholders(zk::Txt(93439), {quellNr}), zk::Txt(93440),
                befehle_.kopierenVorschlag(), 14, QStringLiteral("M"), ok);
            if (ok && !nr.isEmpty()) befehle_.kopieren(nr);
            break;
        }
        case 2: {
            // The article number is read for the question only; the deletion itself works on the
            // current row.
            const QString nr = model_.text(L::ArtNr, model_.activeRow()).trimmed();
            const int antwort =
                zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(93441), {nr}),
                           zk::MsgStyle::vbYesNo | zk::MsgStyle::vbCritical | zk::MsgStyle::vbDefaultButton2,
                           zk::Txt(93442));
            if (antwort != zk::MsgAnswer::vbYes) break;
            // Unlike parken this does not write the row, which is about to be removed.
            ZellEditorSchalten(2);
            befehle_.loeschen();
            break;
        }
        case 4: {
            const int col = model_.activeCol();
            // F9 depends on the column: in Lo and So it opens the calculation, in the columns
            // listed below the long text, and elsewhere it does nothing.
            if (col == L::Lo || col == L::So) {
                berechnung(col == L::Lo ? QStringLiteral("L") : QStringLiteral("S"));
                return;
            }
            if (col != L::ArtBez && col != L::EH && col != L::RGr && col != L::WGr && col != L::KoA &&
                col != L::EKPreis && col != L::LiPrLief)
                return;
            langtext();
            break;
        }
        case 5: anmerkung(); break;
        case 7:
            // An invisible entry means that no print window is registered.
            if (!menBA[7]->isVisible()) return;
            drucken();
            return;
        case 12: {
            gehe(L::ArtBez, model_.activeRow());
            ZellEditorSchalten(2);
            SSToolsFrm frm(this);
            frm.SSTabelle(&model_);
            frm.Aktion(2);
            frm.HeaderRowToScan(zk::grid::kHeaderRow + 2);
            zk::Interaction::current().runWindow(frm);
            break;
        }
        case 13: schriftAendern(); break;
        case 14: exportieren(); break;
        default: return;
    }
    // Leaving and entering the row again makes the logic take up what the command changed, also
    // when another row is now active. Only then are the views and the editor refreshed from it.
    logik_.ZeilenWechsel(-1);
    logik_.ZeilenWechsel(0);
    ZeilenTexteAnzeigen();
    ZellEditorSchalten(1);
}

// Rewrites the long texts of the list in the configured font after a confirmation. The editor is
// not restored here, also not after a No; the end of menBA_Click does that.
void Zk4PreiseListeFrm::schriftAendern() {
    parken();
    const int antwort = zk::MsgBox(
        zk::AppHelper::FillPlaceholders(zk::Txt(93481), {zk::printSettings().glPPLTxtFont}),
        zk::MsgStyle::vbYesNo | zk::MsgStyle::vbCritical | zk::MsgStyle::vbDefaultButton1, zk::Txt(93442));
    if (antwort != zk::MsgAnswer::vbYes) return;
    const QStringList uebersprungen = Zk4PreiseListeSchrift::LangtexteFormatieren(logik_);
    // Texts that could not be converted are left out and named in one message, while the others
    // are done.
    if (!uebersprungen.isEmpty())
        zk::MsgBox(
            zk::AppHelper::FillPlaceholders(zk::Txt(93483), {uebersprungen.join(QStringLiteral(", "))}),
            zk::MsgStyle::vbExclamation);
}

void Zk4PreiseListeFrm::exportieren() {
    ZellEditorSchalten(2);
    logik_.ZeilenNachladen(-1);  // the whole list, not only the rows seen
    const QString datei =
        Zk4PreiseListeLogik::ExportDatei(zk::folderSettings().glExpPf, zk::currentProject().gPreisliste);
    QString geschrieben;
    const zk::workbook::WorkbookResult r =
        zk::grid::ExportToExcel(model_, datei, QStringLiteral("Ferroxpreisliste"), &geschrieben);
    // The export may report a file name of its own; the message then shows that one and not the
    // name asked for.
    if (r.ok())
        zk::MsgBox(
            zk::AppHelper::FillPlaceholders(zk::Txt(93450), {geschrieben.isEmpty() ? datei : geschrieben}),
            zk::MsgStyle::vbInformation);
    else
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(93451), {datei, r.message}),
                   zk::MsgStyle::vbExclamation);
}

// The long text (0) or the note (1) of the current row, from its view: the
// editor of the long text as F9 opens it in the description, the note's as Shift+F9.
void Zk4PreiseListeFrm::TextAnsichtBearbeiten(int ansicht) {
    // The views exist before the list is loaded, and an empty list has no row whose text could be
    // edited.
    if (!geladen_ || model_.maxRows() < 1) return;
    // Command 4 looks at the active column. Without this move a double click on the long text
    // would open the calculation while the cursor stands in Lo or So.
    if (ansicht == 0) gehe(Zk4PreiseListeLogik::ArtBez, model_.activeRow());
    menBA_Click(ansicht == 0 ? 4 : 5);
}

void Zk4PreiseListeFrm::langtext() {
    parken();
    QString text = befehle_.textLesen(QStringLiteral("T"));
    qint16 ok = 0;
    FreieFormel::RTFTextZeigen(zk::Txt(93443), zk::printSettings().glPPLTxtFont, 10, 3.0f, 4.5f, text, ok);
    // The text is stored only after OK; if storing fails, a message appears and the change is lost
    // with the editor window.
    if (ok && !befehle_.textSpeichern(QStringLiteral("T"), text))
        zk::MsgBox(zk::Txt(93445), zk::MsgStyle::vbExclamation);
}

void Zk4PreiseListeFrm::anmerkung() {
    // Same course as for the long text, but the note is plain text and needs no font.
    parken();
    QString text = befehle_.textLesen(QStringLiteral("A"));
    qint16 ok = 0;
    FreieFormel::TextFensterZeigen(zk::Txt(34060), text, 0, 0, ok);
    if (ok && !befehle_.textSpeichern(QStringLiteral("A"), text))
        zk::MsgBox(zk::Txt(93445), zk::MsgStyle::vbExclamation);
}

void Zk4PreiseListeFrm::berechnung(const QString& art) {
    parken();
    QByteArrayList zeilen = befehle_.berechnungLesen(art);
    // Entry 0 is not counted, so four entries give 3. The list is then filled up with empty
    // entries to 51, indexes 0 to 50, giving the dialog room for new lines.
    qint16 anzahl = static_cast<qint16>(zeilen.size() - 1);
    while (zeilen.size() < 51) zeilen << QByteArray();
    double ergebnis = 0;
    qint16 ok = 0;
    FreieFormel::BerechnungZeigen(zeilen, anzahl, ergebnis, ok, zk::Txt(93444));
    // Called after a cancel as well; the ok flag tells the receiver how the dialog ended.
    befehle_.berechnungSpeichern(art, zeilen, anzahl, ok != 0, ergebnis);
    // menBA_Click returns straight after this method, so the editor and the views are restored
    // here.
    ZellEditorSchalten(1);
    ZeilenTexteAnzeigen();
}

// The four navigation buttons are turned into key codes and go through tasteGedrueckt, so that
// they move exactly as the keys do. Home and End keep the shift value 4, the page buttons set it
// to 0. All other buttons call their command directly.
void Zk4PreiseListeFrm::symbolGeklickt(const QString& key) {
    qint16 shift = 4;
    qint16 taste = 0;
    if (key == u"ID_HOME")
        taste = 36;
    else if (key == u"ID_END")
        taste = 35;
    else if (key == u"ID_PGUP")
        taste = 33, shift = 0;
    else if (key == u"ID_PGDN")
        taste = 34, shift = 0;
    else if (key == u"ID_F2" || key == u"ID_F3") {
        menSU_Click(key == u"ID_F2" ? 0 : 1);
        return;
    } else if (key == u"ID_UNDO" || key == u"ID_REDO") {
        rueckgaengig(key == u"ID_REDO");
        return;
    } else if (key == u"ID_PRN") {
        drucken();
        return;
    } else if (key == u"ID_NEW" || key == u"ID_COPY" || key == u"ID_DEL") {
        menBA_Click(key == u"ID_NEW" ? 0 : key == u"ID_COPY" ? 1 : 2);
        return;
    } else if (key == u"ID_F9" || key == u"ID_CALC" || key == u"ID_SHIFT_F9") {
        menBA_Click(key == u"ID_SHIFT_F9" ? 5 : 4);
        return;
    } else if (key == u"ID_Help") {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (taste) tasteGedrueckt(taste, shift);
}

bool Zk4PreiseListeFrm::Form_Load(const QString& prefix) {
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, zk::Txt(93428) + prefix);
    // Nothing has been connected or restored at this point, so a failed opening leaves geladen_
    // false and the handlers inactive.
    if (!logik_.oeffnen(prefix, pZMPKan, pZMPInd, pZMPKanWasOpen)) return false;
    zk::MainWindowService::current().QMggfWeg();
    GitterVerbinden();
    setWindowTitle(zk::Txt(93400) + QStringLiteral(" [") + modZk4_01::PreislistenWaehrung(pZMPKan) +
                   QStringLiteral("]"));
    // The rows are as tall as the editor laid over them needs.
    const double hoehe = std::max(zk::grid::kDefaultRowHeightTwips,
                                  edit_->editor().sizeHint().height() * zk::grid::kTwipsPerPixel);
    // Redrawing is held back while the height of each row is set, which would otherwise repaint a
    // long list again and again.
    model_.setRedraw(false);
    for (int r = 1; r <= model_.maxRows(); ++r) model_.setRowHeightTwips(r, hoehe);
    model_.setRedraw(true);
    model_.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    BIBModul01::L_FormLayoutLaden(*this);
    // Follows the loading of the saved layout, which could otherwise overwrite the columns set
    // here.
    logik_.SpaltenAngleichen(ADRV3ClsIntern::IntLizVWLesen());
    TextansichtenEinrichten();
    logik_.setZeilenHoehe(hoehe);
    // Makes this window's undo store the shared one of the grid routines; closeEvent gives it up
    // again.
    zk::grid::gAllGem() = undo_;
    connect(undo_.get(), &AllGemCls::ssReDo, this, [this](bool ein) {
        if (auto* redo = ToBa1->itemByKey(QStringLiteral("ID_REDO"))) ToBa1->setEnabled(*redo, ein);
    });
    // From here on the resize, scroll, editor and activation handlers take effect, so grid, layout
    // and undo have to be ready before it.
    geladen_ = true;
    ZeilenTexteAnzeigen();
    ZellEditorSchalten(1);
    return true;
}

void Zk4PreiseListeFrm::TextansichtenEinrichten() {
    // The page of the long text and the note: A4, margins of 20 and 10 mm,
    // the list print font at 10 points.
    zk::richtext::RichTextControl::Margins rand;
    // Measures are in twips, 1440 to 25.4 mm: 20 mm give 1133.86 and 10 mm give 566.93. The page
    // of 11906 by 16837 is 210 by 297 mm in the same unit.
    rand.left = 1133.86;
    rand.right = 566.93;
    for (zk::richtext::RichTextControl* ansicht : TxtView) {
        ansicht->setPageWidth(11906);
        ansicht->setPageHeight(16837);
        ansicht->setPageMargins(rand);
        QFont schrift(zk::printSettings().glPPFont);
        schrift.setPointSizeF(10);
        ansicht->document()->setDefaultFont(schrift);  // also for the plain-text note
        ansicht->setFontName(schrift.family());
        ansicht->setFontSize(10);
    }
}

void Zk4PreiseListeFrm::GitterVerbinden() {
    using L = Zk4PreiseListeLogik;
    // Article number, name and unit stay in view; the group captions span
    // their columns, those of 14 and 15 both caption rows.
    model_.setFrozenCols(3);
    // The arguments are caption row, first column and number of columns, followed by the number of
    // rows where it is more than one.
    model_.setHeaderSpan(0, L::ArtNr, 3);
    model_.setHeaderSpan(0, L::Lo, 3);
    model_.setHeaderSpan(0, L::RabProz, 7);
    model_.setHeaderSpan(0, L::EKPreis, 1, 2);
    model_.setHeaderSpan(0, L::LiPrLief, 1, 2);
    model_.setHeaderSpan(0, L::HatTx, 4);
    model_.setHeaderToolTipRow(1);  // the tooltips name the column captions
    // A selected row the view has not reached yet is read when it is asked for.
    model_.setRowFiller([this](int row) { logik_.ArtikelZeileLesen(row); });
    // The editor follows a column's new width (not while rows are selected).
    connect(&model_, &zk::grid::GridModel::colWidthChanged, this, [this] {
        // Widths also change while the saved layout is being loaded, when there is no editor to
        // move yet.
        if (geladen_ && model_.operationMode() == zk::grid::OperationMode::Normal &&
            edit_->editor().isVisible())
            edit_->gehe(model_.activeCol(), model_.activeRow());
    });
}

// Shows the editor on the active cell (1) or takes it off the grid (2). In the selection mode both
// are ignored, so callers need not ask for the mode.
void Zk4PreiseListeFrm::ZellEditorSchalten(int aktion) {
    if (model_.operationMode() == zk::grid::OperationMode::Extended) return;
    if (aktion == 1) {
        // Without rows there is no cell to edit, and the grid stays in its present mode.
        if (model_.maxRows() < 1) return;
        model_.setOperationMode(zk::grid::OperationMode::Normal);
        edit_->zeigen();
        // The cell the editor now lies over: what is typed there counts when it is left.
        logik_.ZelleBetreten(model_.activeCol(), model_.activeRow());
        edit_->editor().setFocus();
    } else if (aktion == 2) {
        edit_->gehe(-1, -1);
        // Column and row 0 tell the logic that no cell is being edited any more.
        logik_.ZelleBetreten(0, 0);
        // Hiding the focused editor would pass the focus on to the grid as
        // Tab does, which moves the grid's cursor one column on.
        edit_->editor().clearFocus();
        edit_->editor().setVisible(false);
        // With the editor gone the grid itself takes no input. This mode also stops the event
        // filter from passing the focus to the hidden editor.
        model_.setOperationMode(zk::grid::OperationMode::ReadOnly);
    }
}

// Brings the row counter and both views in line with the logic's current row. It has to run after
// every change of row or text, as the views do not follow by themselves.
void Zk4PreiseListeFrm::ZeilenTexteAnzeigen() {
    if (auto* zaehler = ToBa1->itemByKey(QStringLiteral("ID_ZEILE")))
        ToBa1->setCaption(*zaehler, logik_.zeilenZaehler());
    QString lang = logik_.langtext();
    BIBModul01::Set_RTFTextToControl(*TxtView[0], lang, false);
    TxtView[1]->setPlainText(logik_.anmerkung());
}

// Moves to a cell with the row change around it: -1 finishes the old row, then the editor moves,
// and 0 takes up the new row. In another order the old row's changes could be counted to the new
// one.
void Zk4PreiseListeFrm::gehe(int col, int row) {
    logik_.ZeilenWechsel(-1);
    edit_->gehe(col, row);
    logik_.ZeilenWechsel(0);
    ZeilenTexteAnzeigen();
}

// Sees each key before the editor does. Setting key to 0 consumes it; a return with key unchanged
// leaves it to the editor.
void Zk4PreiseListeFrm::tasteGedrueckt(qint16& key, qint16& shift) {
    if (key == 27) {  // Escape
        key = 0;
        BIBModul01::EscEntladen(*this);
        return;
    }
    if (key == 112) {  // F1
        key = 0;
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (key == 45 && shift == 1) logik_.setZeileGeaendert(true);  // Shift+Insert pastes into the cell
    // The menu's keys, when the editor sees them first.
    int befehl = -1;
    if (key == 120 && (shift == 0 || shift == 1)) befehl = shift == 1 ? 5 : 4;   // F9, Shift+F9
    if (key == 115 && shift == 1) befehl = 1;                                    // Shift+F4
    if (key == 119 && shift == 0 && menBA[7]->isVisible()) befehl = 7;           // F8
    // Both keys are passed on in either mode; menBA_Click ignores F7 outside the selection mode
    // through PreiseWarten.
    if ((key == 117 || key == 118) && shift == 0) befehl = key == 117 ? 9 : 10;  // F6, F7
    if ((key == 113 || key == 114) && shift == 0) {                              // F2, F3
        const int eintrag = key == 113 ? 0 : 1;
        key = 0;
        menSU_Click(eintrag);
        return;
    }
    if (befehl >= 0) {
        key = 0;
        shift = 0;
        menBA_Click(befehl);
        return;
    }
    using T = Zk4PreiseListeLogik::Taste;
    // Only works out what the key means from position, page size and row count; the move or change
    // itself is made in the switch below.
    const T t = Zk4PreiseListeLogik::TasteAuswerten(key, shift, model_.activeCol(), model_.activeRow(),
                                                    logik_.seitenGroesse(), model_.maxRows());
    switch (t.art) {
        case T::Keine: return;
        case T::Bewegen: gehe(t.col, t.row); break;
        case T::VonOben:
            logik_.setZeileGeaendert(true);  // before the text, so that its dependent values follow
            // Copies the text of the cell named by t into the editor, not into the grid, so it can
            // still be undone like typing.
            edit_->editor().setText(model_.text(t.col, t.row).trimmed());
            break;
        case T::Geaendert:  // the editor handles the key in its text
            logik_.setZeileGeaendert(true);
            if (key == 89)
                logik_.EditorGeaendert(model_.activeCol(), model_.activeRow(), edit_->editor().text());
            return;
        case T::Anlegen: menBA_Click(0); break;
        case T::Loeschen:
            logik_.setZeileGeaendert(true);
            menBA_Click(2);
            break;
    }
    // Reached by the cases that have dealt with the key completely, so the editor must not act on
    // it again.
    key = 0;
    shift = 0;
}

bool Zk4PreiseListeFrm::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < 2; ++i) {
        if (watched != TxtView[i] && watched != TxtView[i]->viewport()) continue;
        const bool taste =
            e->type() == QEvent::KeyPress && watched == TxtView[i] && [k = static_cast<QKeyEvent*>(e)] {
                // Printable text without Ctrl or one of the Enter keys opens the editor. Ctrl
                // combinations such as Ctrl+C stay with the view, so text can still be copied from
                // it.
                return (!k->text().trimmed().isEmpty() && !(k->modifiers() & Qt::ControlModifier)) ||
                       k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
            }();
        if (!taste && e->type() != QEvent::MouseButtonDblClick) break;
        TextAnsichtBearbeiten(i);
        // The event is used up; the character typed only opens the editor and is not entered
        // there.
        return true;
    }
    // The grid passes the focus on to the editor while the editor works.
    if (watched == SS && e->type() == QEvent::FocusIn && geladen_ &&
        model_.operationMode() == zk::grid::OperationMode::Normal && edit_->editor().isVisible())
        edit_->editor().setFocus();
    return QWidget::eventFilter(watched, e);
}

bool Zk4PreiseListeFrm::event(QEvent* e) {
    // Coming back from another window puts the editor and the focus on the active cell again. In
    // the selection mode the call has no effect.
    if (e->type() == QEvent::WindowActivate && geladen_) ZellEditorSchalten(1);
    return QWidget::event(e);
}

void Zk4PreiseListeFrm::closeEvent(QCloseEvent* e) {
    // Unloading runs once even if further close events arrive, and not at all for a window whose
    // list was never opened.
    if (geladen_ && !entladen_) {
        entladen_ = true;
        // The editor has to leave before the list is closed, so that the last input is still taken
        // into the row.
        ZellEditorSchalten(2);
        logik_.schliessen();
        BIBModul01::L_FormLayoutSpeichern(*this);
        // Another window may have put its own undo store there in the meantime; that one must not
        // be cleared.
        if (zk::grid::gAllGem() == undo_) zk::grid::gAllGem().reset();
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0,
                                                  QStringLiteral("Projekt ") + zk::currentProject().gProjekt);
        // The counterpart of QMggfWeg in Form_Load; the two calls have to stay paired, which the
        // entladen_ flag ensures.
        zk::MainWindowService::current().QMggfHer();
    }
    QWidget::closeEvent(e);
}
