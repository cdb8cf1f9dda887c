/*
 * Builds a modal window around a grid whose model belongs to logik_, and keeps a name field and a
 * note field in step with the grid's current row. Moving to another row fills the fields through
 * ZeileAnzeigen; typing in them writes straight back to the active row of the model. FormGeladen_
 * separates the two directions: while it is false, changes to the fields are not taken for edits.
 * Form_Load has to succeed before the window is used, and done() lets logik_ finish the work when
 * the window closes.
 */
#include "addresseditor/ui/ADRBranchenBearbFrm.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "base/core/AppHelper.h"
#include "base/core/FolderSettings.h"
#include "base/core/Paths.h"
#include "base/core/PrintSettings.h"
#include "base/core/ProgramModes.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridExcelExport.h"
#include "grid/ui/GridWidget.h"
#include "richtext/ui/RichTextControl.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace ADRBranchenBearbFrmDetail {

// QTextEdit has no length limit of its own, so the textChanged handler in the constructor enforces
// this one. The length counts UTF-16 units, as QString::size does.
constexpr int kNotizLaenge = 200;
constexpr int kNameLaenge = 50;

}  // namespace ADRBranchenBearbFrmDetail

ADRBranchenBearbFrm::ADRBranchenBearbFrm(ADRV3Cls& pcADR, QWidget* parent) : QDialog(parent), logik_(pcADR) {
    namespace D = ADRBranchenBearbFrmDetail;
    setObjectName(QStringLiteral("ADRBranchenBearbFrm"));
    setWindowTitle(zk::Txt(6035));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* leiste = new QMenuBar(this);
    menBearbeiten = leiste->addMenu(zk::Txt(50));
    menBearbeiten->setObjectName(QStringLiteral("menBearbeiten"));
    menBearb[0] = menBearbeiten->addAction(zk::Txt(23395) + QString(10, u' ') + zk::Txt(23370));
    menBearb[1] = menBearbeiten->addAction(zk::Txt(23400) + QString(10, u' ') + zk::Txt(23365));
    menBearb[0]->setObjectName(QStringLiteral("menBearb(0)"));
    menBearb[1]->setObjectName(QStringLiteral("menBearb(1)"));
    zk::ConnectCommand(menBearb[0], &QAction::triggered, this, [this] { Anlegen(); });
    zk::ConnectCommand(menBearb[1], &QAction::triggered, this, [this] { Loeschen(); });

    SS = new zk::grid::GridWidget(this, &logik_.SS);
    SS->setObjectName(QStringLiteral("SS"));
    SS->installEventFilter(this);
    zk::grid::GridModel& g = logik_.SS;
    // Row 0 holds the headings; data rows count from 1, so a row number equals the position in the
    // list.
    g.setText(ADRBranchenBearbLogik::kNr, 0, zk::Txt(3360));
    g.setText(ADRBranchenBearbLogik::kName, 0, zk::Txt(1585));
    g.setText(ADRBranchenBearbLogik::kAnm, 0, zk::Txt(3805));
    g.setColWidth(ADRBranchenBearbLogik::kNr, 9);
    g.setColWidth(ADRBranchenBearbLogik::kName, 27);
    g.setColWidth(ADRBranchenBearbLogik::kAnm, 200);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    g.setOperationMode(zk::grid::OperationMode::Row);
    g.setLocked({-1, -1, -1, -1}, true);
    g.setBorder(false);
    // The fourth argument of leaveCell is the row being entered, not the one being left. The
    // model's own signal is connected too; a row named by both is merely shown twice.
    connect(SS, &zk::grid::GridWidget::leaveCell, this,
            [this](int, int, int, int newRow) { ZeileAnzeigen(newRow); });
    connect(&g, &zk::grid::GridModel::activeCellChanged, this, [this](int, int row) { ZeileAnzeigen(row); });

    L[0] = new QLabel(zk::Txt(1585), this);
    L[1] = new QLabel(zk::Txt(3805), this);
    L[0]->setObjectName(QStringLiteral("L(0)"));
    L[1]->setObjectName(QStringLiteral("L(1)"));
    Im0 = new zk::MaskedLineEdit(this);
    Im0->setObjectName(QStringLiteral("Im(0)"));
    Im0->setMaxLength(D::kNameLaenge);
    // textEdited is raised by user input only, not by text set in code, and the name goes to the
    // row that is active at that moment.
    connect(Im0, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (FormGeladen_) logik_.NameSetzen(logik_.SS.activeRow(), text);
    });
    Tx = new zk::richtext::RichTextControl(this);
    Tx->setObjectName(QStringLiteral("Tx"));
    // Formatting is dropped on paste, because logik_ receives the note as plain text.
    Tx->setAcceptRichText(false);
    Tx->setLineWrapMode(QTextEdit::WidgetWidth);
    Tx->installEventFilter(this);
    QFont schrift(zk::printSettings().glPPFont);
    schrift.setPointSizeF(10);
    Tx->setFont(schrift);
    // Unlike textEdited, textChanged also fires when the text is set in code. Hence the two
    // guards: the form must be loaded and the user must be in the note.
    connect(Tx, &QTextEdit::textChanged, this, [this] {
        namespace D = ADRBranchenBearbFrmDetail;
        if (!FormGeladen_ || QApplication::focusWidget() != Tx) return;
        QString text = Tx->toPlainText();
        // Pasting 20 characters into a note of 190 gives 210; the last 10 of the whole text are
        // cut, even when the paste went into the middle.
        if (text.size() > D::kNotizLaenge) {
            // Longer notes cannot be typed: the surplus is taken back.
            const QSignalBlocker sperre(Tx);
            text.truncate(D::kNotizLaenge);
            Tx->setPlainText(text);
            // setPlainText puts the cursor at the start, so it is moved to the end to let typing
            // go on there.
            QTextCursor c = Tx->textCursor();
            c.movePosition(QTextCursor::End);
            Tx->setTextCursor(c);
        }
        logik_.NotizSetzen(logik_.SS.activeRow(), text);
    });

    Cmd[0] = new QPushButton(zk::Txt(820), this);
    Cmd[1] = new QPushButton(zk::Txt(815), this);
    Cmd[0]->setObjectName(QStringLiteral("Cmd(0)"));
    Cmd[1]->setObjectName(QStringLiteral("Cmd(1)"));
    Cmd[0]->setDefault(true);  // Enter confirms where the control does not take it (grid, name: next control)
    // The button does not become the default when it gets the focus, so Enter keeps its one
    // meaning in the window.
    Cmd[1]->setAutoDefault(false);
    zk::ConnectCommand(Cmd[0], &QPushButton::clicked, this, &QDialog::accept);
    zk::ConnectCommand(Cmd[1], &QPushButton::clicked, this, [this] {
        // Must be cleared before reject(), because reject() runs done() at once and that is where
        // logik_ finishes. Escape also ends in reject() but leaves the flag as it is.
        logik_.Speichern = false;
        reject();
    });

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(L[0]);
    rechts->addWidget(Im0);
    rechts->addWidget(L[1]);
    rechts->addWidget(Tx, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(Cmd[0]);
    knoepfe->addWidget(Cmd[1]);
    rechts->addLayout(knoepfe);
    auto* layout = new QGridLayout(this);
    layout->setMenuBar(leiste);
    layout->addWidget(SS, 0, 0);
    layout->addLayout(rechts, 0, 1);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    BIBModul01::L_FormAnpassen(*this);
    SS->setMinimumWidth(zk::DialogTwips::Zoomed(4200));
    Im0->setMinimumWidth(zk::DialogTwips::Zoomed(3000));
    setMinimumHeight(zk::DialogTwips::Zoomed(4850));
    // Lays the controls out now, so that the centring works with the final geometry and not with
    // one from before the minimum sizes.
    layout->activate();
    BIBModul01::L_FormZentrieren(*this);
}

ADRBranchenBearbFrm::~ADRBranchenBearbFrm() = default;

// On failure FormGeladen_ stays false, and done() then closes the window without asking logik_ to
// finish anything.
bool ADRBranchenBearbFrm::Form_Load() {
    FormGeladen_ = false;
    if (!logik_.Laden()) return false;
    BIBModul01::SetSSFillColumn(logik_.SS, ADRBranchenBearbLogik::kName);
    felderFreigeben();
    // An empty directory has no row 1, so row 0 is passed. The flag is raised only after this
    // first fill.
    ZeileAnzeigen(logik_.Zeilen() > 0 ? 1 : 0);
    FormGeladen_ = true;
    return true;
}

// Copies the row's name and note into the fields. When logik_ has nothing to show for the row,
// both fields keep their contents.
void ADRBranchenBearbFrm::ZeileAnzeigen(int row) {
    const auto zeile = logik_.ZeileAnzeigen(row);
    if (!zeile) return;
    // The former value is put back instead of true, because Form_Load calls this while the flag
    // still has to stay false.
    const bool geladen = FormGeladen_;
    FormGeladen_ = false;  // filled from the grid: no change of the row
    Im0->setBoxText(zeile->name);
    Tx->setPlainText(zeile->anm);
    FormGeladen_ = geladen;
}

// Without a data row, input in the fields would have no row to go to, so both are locked. It has
// to run after each change in the number of rows.
void ADRBranchenBearbFrm::felderFreigeben() {
    const bool zeilen = logik_.Zeilen() > 0;
    Im0->setEnabled(zeilen);
    Tx->setEnabled(zeilen);
}

// Asks for the number, lets logik_ add the row, then makes that row current with the cursor in the
// name field.
void ADRBranchenBearbFrm::Anlegen() {
    qint16 ok = 0;
    const QString nummer =
        FreieFormel::InputBoxZeigen(QString(), zk::Txt(37750), QString(), 6, QStringLiteral("M"), ok);
    int zeile = 0;
    // A cancelled input box is passed on as an empty number, so cancelling and leaving the box
    // empty take the same path. Anything but Angelegt leaves the window unchanged.
    if (logik_.Hinzufuegen(ok != 0 ? nummer : QString(), zeile) != ADRBranchenBearbLogik::Anlegen::Angelegt)
        return;
    // The new row must be active before the user types, since the name handler writes to
    // activeRow(). The column comes first in this call, then the row.
    logik_.SS.setCurrentCell(1, zeile);
    ZeileAnzeigen(zeile);
    // Has to come before the focus call: with the first entry the count goes from 0 to 1 and the
    // name field is still disabled, and a disabled field cannot take the focus.
    felderFreigeben();
    BIBModul01::SetFocusSafe(Im0);
}

// Deletes the active row; when logik_ refuses, nothing on the right side changes.
void ADRBranchenBearbFrm::Loeschen() {
    const int row = logik_.SS.activeRow();
    if (!logik_.Loeschen(row)) return;
    if (logik_.Zeilen() == 0) {
        // No row is left to fill the fields from, so they are emptied by hand, with the flag down
        // as in ZeileAnzeigen.
        const bool geladen = FormGeladen_;
        FormGeladen_ = false;
        Im0->setBoxText(QString());
        Tx->setPlainText(QString());
        FormGeladen_ = geladen;
    } else {
        // The active row is read again, because after the deletion the old number may stand for
        // another entry or for none.
        ZeileAnzeigen(logik_.SS.activeRow());
    }
    felderFreigeben();
}

void ADRBranchenBearbFrm::ExcelExport() {
    const QString datei =
        BIBModul01::MitSlash(zk::folderSettings().glExpPf) + QStringLiteral("Branchen.xlsx");
    // The hidden note column goes into the workbook too.
    logik_.SS.setColHidden(ADRBranchenBearbLogik::kAnm, false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const zk::workbook::WorkbookResult r =
        zk::grid::ExportToExcel(logik_.SS, datei, QStringLiteral("Branchen"));
    // Both the cursor and the hidden column are put back before the result is looked at, so a
    // failed export leaves the window as it was and the message box does not appear under the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    logik_.SS.setColHidden(ADRBranchenBearbLogik::kAnm, true);
    if (!r)
        zk::MsgBox(zk::AppHelper::FillPlaceholders(zk::Txt(29122), {datei, r.message}),
                   zk::MsgStyle::vbExclamation | zk::MsgStyle::vbOKOnly, zk::Txt(780));
}

// Sees the keys of the grid and the note before the controls do; returning true keeps a key from
// them. Modifiers are compared exactly, so Alt+Shift+Delete does not delete.
bool ADRBranchenBearbFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (watched == SS) {
            if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_Insert) {
                Anlegen();
                return true;
            }
            if (k->modifiers() == Qt::AltModifier && k->key() == Qt::Key_Delete) {
                Loeschen();
                return true;
            }
            // Outside that mode the condition fails and F6 goes on to the grid like any other key.
            if (k->modifiers() == Qt::NoModifier && k->key() == Qt::Key_F6 &&
                zk::programModes().gInternModus) {
                ExcelExport();
                return true;
            }
            // Taken here so that Enter in the grid cannot reach the dialog, where it would press
            // the default button and close the window.
            if (k->modifiers() == Qt::NoModifier &&
                (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
                focusNextChild();
                return true;
            }
        }
        // Insert alone switches the note between inserting and overwriting.
        if (watched == Tx && k->key() == Qt::Key_Insert && k->modifiers() == Qt::NoModifier) {
            Tx->setOverwriteMode(!Tx->overwriteMode());
            return true;
        }
    }
    if (watched == SS && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        menBearbeiten->setEnabled(event->type() == QEvent::FocusIn);
    return QDialog::eventFilter(watched, event);
}

// A line edit passes Enter on to its dialog, so Enter in the name field arrives here and has to be
// caught before QDialog presses the default button.
void ADRBranchenBearbFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (QApplication::focusWidget() == Im0) {
            focusNextChild();
            return;
        }
    }
    QDialog::keyPressEvent(event);  // Escape: closes, and the directory is written
}

// accept(), reject() and the close box all end here, which makes it the one place where logik_ is
// asked to finish. Returning without calling the base leaves the window open.
void ADRBranchenBearbFrm::done(int r) {
    if (!fertig_ && FormGeladen_) {
        // A directory that was not written keeps the window open with the edits.
        if (logik_.Schliessen() == ADRBranchenBearbLogik::Ende::Fehler) {
            return;
        }
        // Set only after success: a failed attempt can be repeated, while a second call after a
        // good one does not finish twice.
        fertig_ = true;
    }
    QDialog::done(r);
}
