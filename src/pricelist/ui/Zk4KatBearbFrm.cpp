/*
 * Shows the category table in an editable grid and keeps one cell editor lying over the active
 * cell. The constructor builds the controls, opens the list into model_ and switches the editor
 * on; keys typed in the editor come to tasteGedrueckt, which moves the cell or closes the window.
 * Whatever way the window ends, entladen runs once: it puts the pending text into its cell, lets
 * the logic write the table and gives the main window its state back. The flags geladen_ and
 * entladen_ decide whether the editor may appear.
 */
#include "pricelist/ui/Zk4KatBearbFrm.h"

#include <QFileInfo>
#include <QMenuBar>
#include <QVBoxLayout>

#include "addresses/core/ADRV3ClsIntern.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/Zk4RabBearbLogik.h"
#include "pricelist/ui/TabellenFensterTeile.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4KatBearbFrmDetail {

// Grid columns count from 1 and kSpalten from 0, so entry 0 stays blank and column 3 takes its
// mask and length from kSpalten[2].
zk::grid::EditColumnTable Tabelle() {
    zk::grid::EditColumnTable t;
    t.spalten.resize(4);
    for (int c = 1; c <= 3; ++c)
        t.spalten[c] = {QString::fromLatin1(Zk4KatBearbLogik::kSpalten[c - 1].maske),
                        Zk4KatBearbLogik::kSpalten[c - 1].laenge, QString()};
    return t;
}

}  // namespace Zk4KatBearbFrmDetail

Zk4KatBearbFrm::Zk4KatBearbFrm(QWidget* parent) : QDialog(parent) {
    namespace G = zk::grid;
    setObjectName(QStringLiteral("Zk4KatBearbFrm"));
    setWindowTitle(QStringLiteral("Kategorien"));
    zk::MainWindowService::current().QMggfWeg();
    menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menu"));
    QMenu* bearbeiten = menu->addMenu(QStringLiteral("&Bearbeiten"));
    menImport = bearbeiten->addAction(QStringLiteral("Excel-Kategorien einlesen"));
    zk::ConnectCommand(menImport, &QAction::triggered, this, [this] { ExcelImport(); });

    SS = new G::GridWidget(this, &model_);
    SS->setObjectName(QStringLiteral("SS"));
    edit_ = new G::GridEditController(*SS, objectName(), Zk4KatBearbFrmDetail::Tabelle());
    edit_->editor().keyDownHandler = [this](qint16& key, qint16& shift) { tasteGedrueckt(key, shift); };
    edit_->klickHoltEditor = true;
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setMenuBar(menu);
    haupt->addWidget(SS, 1);
    BIBModul01::L_FormAnpassen(*this);
    setMinimumSize(zk::DialogTwips::Px(3000), zk::DialogTwips::Px(5000));

    // When the list cannot be opened the window stays built but unsized and without its editor.
    // Zeigen then does not run it, and the destructor still calls QMggfHer.
    geladen_ = logik_.oeffnen(zk::currentProject().gPreisliste);
    if (!geladen_) return;
    const int breite =
        zk::pricelist::TabellenFensterTeile::GridEinrichten(model_, *SS, edit_->editor().sizeHint().height());
    resize(breite + 8, zk::DialogTwips::Px(5500));
    BIBModul01::L_FormZentrieren(*this);
    editorSchalten(true);
}

// Covers a window that was built but never run; after done() the call finds entladen_ set and does
// nothing.
Zk4KatBearbFrm::~Zk4KatBearbFrm() { entladen(); }

void Zk4KatBearbFrm::Zeigen() {
    if (!ADRV3ClsIntern::IntLizVWLesen()) {
        zk::MsgBox(QStringLiteral("Die Kategorien stehen nur im internen Modus zur Verfügung."),
                   zk::MsgStyle::vbExclamation, QStringLiteral("Kategorien"));
        return;
    }
    Zk4KatBearbFrm frm(zk::HauptfensterWidget());
    if (frm.geladen()) zk::Interaction::current().runWindow(frm);
}

void Zk4KatBearbFrm::editorSchalten(bool ein) {
    if (ein) {
        // Activation events can arrive before the list is open or after the table was written; the
        // editor must not come up then.
        if (!geladen_ || entladen_) return;
        edit_->zeigen();
        edit_->editor().raise();
        edit_->editor().setFocus();
    } else {
        edit_->gehe(-1, -1);  // the box's text into its cell
        edit_->editor().setVisible(false);
    }
}

void Zk4KatBearbFrm::gehe(int col, int row) { edit_->gehe(col, row); }

// Zk4RabBearbLogik turns the key into an action for the active cell. Setting key to 0 tells the
// editor that the key is used up; a key that is left alone goes on to the text box.
void Zk4KatBearbFrm::tasteGedrueckt(qint16& key, qint16& shift) {
    using T = Zk4RabBearbLogik::Taste;
    // A page step needs at least one row, even when the grid reports no visible one.
    const T t = Zk4RabBearbLogik::TasteAuswerten(key, shift, model_.activeCol(), model_.activeRow(),
                                                 model_.maxCols(), model_.maxRows(),
                                                 std::max<int>(1, BIBModul01::GetSSVisibleRows(model_)));
    switch (t.art) {
        case T::Keine:
            // Tab, Enter, Up and Down are swallowed even when there is nowhere to move, for
            // instance at the edge of the table.
            if (key == 9 || key == 13 || key == 38 || key == 40) key = 0;
            return;
        // reject() ends in done(), so closing by key writes the table as well; there is no way out
        // that drops the edits.
        case T::Schliessen: reject(); break;
        case T::Hilfe: zk::MainWindowService::current().hilfe(objectName()); break;
        case T::Bewegen: gehe(t.col, t.row); break;
        case T::VonOben: edit_->editor().setText(model_.text(t.col, t.row)); break;
        case T::Auswahl:
        case T::Drucken: return;  // not keys of this table
    }
    key = 0;
    shift = 0;
}

void Zk4KatBearbFrm::ExcelImport() {
    if (!geladen_) return;
    // A pending edit goes into its own cell first; the import may overwrite it.
    editorSchalten(false);
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Open;
    frage.title = QStringLiteral("Datei auswählen");
    frage.folder = zk::folderSettings().glExpPf;
    frage.filter = QStringLiteral("Excel (*.xls *.xlsx)");
    const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
    if (datei && QFileInfo(*datei).isFile()) {
        const zk::pricelist::ImportErgebnis e = logik_.importieren(*datei);
        if (!e.ok) zk::MsgBox(e.meldung, zk::MsgStyle::vbExclamation, windowTitle());
    }
    // Also reached when the choice was cancelled or the import failed, since the editor was
    // switched off above.
    editorSchalten(true);
}

// Brings the editor back whenever the window becomes active again, such as after a message box.
bool Zk4KatBearbFrm::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) editorSchalten(true);
    return QDialog::event(e);
}

void Zk4KatBearbFrm::done(int r) {
    entladen();
    QDialog::done(r);
}

void Zk4KatBearbFrm::entladen() {
    if (entladen_) return;
    // Set before the work starts: the message below can make the window active again, and
    // editorSchalten(true) must then do nothing.
    entladen_ = true;
    if (geladen_) {
        // The text still in the editor has to reach the model before schliessen() writes the
        // table.
        editorSchalten(false);
        if (!logik_.schliessen())
            zk::MsgBox(QStringLiteral("Die Kategorien konnten nicht gespeichert werden."),
                       zk::MsgStyle::vbExclamation, windowTitle());
    }
    zk::MainWindowService::current().QMggfHer();
}
