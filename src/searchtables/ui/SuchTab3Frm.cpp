/*
 * Lists the kinds of search table in a tree and the entries of the chosen kind in a grid, where
 * they are edited through one cell editor. logik_ does the file work, model_ holds what the grid
 * shows, and zeilen_ holds the rows as last loaded or saved, so comparing the two finds a changed
 * row. Laden must succeed before anything else works. Before a change of kind, a new entry, a
 * print or closing, EingabeUmschalten(2) ends editing and zeileSpeichern then saves the row, in
 * that order, because saving reads model_ and not the editor.
 */
#include "searchtables/ui/SuchTab3Frm.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/core/AppHelper.h"
#include "base/core/InputSettings.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Interaction.h"
#include "grid/core/GridCells.h"
#include "grid/ui/GridCellEditor.h"
#include "grid/ui/GridEditController.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/SSQuickPrintFrm.h"
#include "grid/ui/ToolbarBuilder.h"
#include "searchtables/ui/SuchTabNeu3Frm.h"
#include "shell/hooks/MainWindowService.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/DialogRegistry.h"
#include "ui/dialogs/DatumSucheFrm.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"

namespace SuchTab3FrmDetail {

constexpr int kArtRolle = Qt::UserRole;  // the kind's row of the table (1 to 29)
constexpr int kBuchstabeRolle = Qt::UserRole + 1;
constexpr int kLaengeRolle = Qt::UserRole + 2;

// Columns count from 1 as in the grid, so slot 0 stays empty and four columns need five slots.
// Column 4 depends on the kind, which is why ArtWaehlen builds the table again; without a kind it
// falls back to fixed values.
zk::grid::EditColumnTable Tabelle(const SuchTab3Logik& l) {
    zk::grid::EditColumnTable t;
    t.spalten.resize(5);
    t.spalten[1] = {QStringLiteral("A"), 10, QString()};
    t.spalten[2] = {QStringLiteral("a"), 40, QString()};
    t.spalten[3] = {QStringLiteral("Z"), 3, QString()};
    t.spalten[4] = {l.HatArt() ? l.Spalte4Maske() : QStringLiteral("Z"), l.HatArt() ? l.Spalte4Laenge() : 6,
                    QString()};
    return t;
}

// The date picker's dd.mm.yyyy as the six digits year and month.
QString JahrMonat(const QString& datum) {
    // 15.03.2024 gives 2024 from position 6 and 03 from position 3, so 202403. A shorter text,
    // such as the empty one, gives an empty result.
    return datum.size() >= 10 ? datum.mid(6, 4) + datum.mid(3, 2) : QString();
}

}  // namespace SuchTab3FrmDetail

// Builds the controls only. The file is opened later by Laden, so a window that was never loaded
// has nothing to close.
SuchTab3Frm::SuchTab3Frm(QWidget* parent) : QDialog(parent) {
    namespace D = SuchTab3FrmDetail;
    setObjectName(QStringLiteral("SuchTab3Frm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(zk::Txt(25845));

    menuBar = new QMenuBar(this);
    menBearb = menuBar->addMenu(zk::Txt(50));
    // Qt shows what follows the tab as the shortcut but binds no key to it; the keys are handled
    // in taste and keyPressEvent. The position in this list is the index menBearbeiten_Click
    // switches on, so a new entry in between shifts its cases.
    const QString texte[6] = {zk::Txt(7270) + u'\t' + zk::Txt(23370),
                              zk::Txt(7265) + u'\t' + zk::Txt(23365),
                              QString(),
                              zk::Txt(280) + QStringLiteral("\tF8"),
                              QString(),
                              zk::Txt(25320)};
    for (int i = 0; i < 6; ++i) {
        QAction* a = menBearb->addAction(texte[i]);
        a->setObjectName(QStringLiteral("menBearbeiten(%1)").arg(i));
        if (i == 2 || i == 4) a->setSeparator(true);
        zk::ConnectCommand(a, &QAction::triggered, this, [this, i] { menBearbeiten_Click(i); });
        menBearbeiten << a;
    }
    // The separator above the import is hidden with it, or a line would be left at the end of the
    // menu.
    menBearbeiten[4]->setVisible(false);
    menBearbeiten[5]->setVisible(false);  // the import stays hidden
    QAction* hilfe = menuBar->addAction(QStringLiteral("?"));
    hilfe->setObjectName(QStringLiteral("menHelp"));
    zk::ConnectCommand(hilfe, &QAction::triggered, this,
                       [this] { zk::MainWindowService::current().hilfe(objectName()); });

    ToBa1 = new zk::grid::ToolbarUI(this);
    ToBa1->setObjectName(QStringLiteral("ToBa1"));
    // Counted from 1 like the grid columns, so row 0 stays unused.
    std::vector<zk::grid::ToolbarZeile> leiste(7);
    leiste[1] = zk::grid::ToolbarZeileVon(1, QStringLiteral("ID_New"), {}, 100, 14, zk::Txt(7270), 0);
    leiste[2] = zk::grid::ToolbarZeileVon(2, QStringLiteral("ID_Del"), {}, 100, 13, zk::Txt(7265), 0);
    leiste[3] = zk::grid::ToolbarZeileVon(3, {}, {}, 103, 0, {}, 0);
    leiste[4] = zk::grid::ToolbarZeileVon(4, QStringLiteral("ID_Print"), {}, 100, 17, zk::Txt(1085), 0);
    leiste[5] = zk::grid::ToolbarZeileVon(5, {}, {}, 103, 0, {}, 0);
    leiste[6] = zk::grid::ToolbarZeileVon(6, QStringLiteral("ID_Help"), {}, 100, 34, zk::Txt(2270), 0);
    BIBModul01::L_ToolbarAufbauen(1, *ToBa1, leiste, QString());
    // Buttons lead to the same method as the menu, so both save and restart editing alike.
    zk::ConnectCommand(ToBa1, &zk::grid::ToolbarUI::itemClicked, this, [this](const QString& key) {
        if (key == u"ID_New") menBearbeiten_Click(0);
        if (key == u"ID_Del") menBearbeiten_Click(1);
        if (key == u"ID_Print") menBearbeiten_Click(3);
        if (key == u"ID_Help") zk::MainWindowService::current().hilfe(objectName());
    });

    SmUITree = new QTreeWidget(this);
    SmUITree->setObjectName(QStringLiteral("SmUITree"));
    SmUITree->setHeaderLabel(zk::Txt(1820));
    SmUITree->setRootIsDecorated(false);
    connect(SmUITree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ArtWaehlen(item->data(0, D::kArtRolle).toInt()); });
    SmUITree->installEventFilter(this);

    SS = new zk::grid::GridWidget(this, &model_);
    SS->setObjectName(QStringLiteral("SS"));
    // No kind is chosen yet, so the column table starts with the fallback for column 4.
    edit_ = new zk::grid::GridEditController(*SS, objectName(), D::Tabelle(logik_));
    edit_->klickHoltEditor = true;
    edit_->editor().setObjectName(QStringLiteral("It"));
    edit_->editor().setVisible(false);
    const auto standardTasten = edit_->editor().keyDownHandler;
    // The window's own keys go first. taste sets key to 0 for what it has dealt with, and the
    // editor's standard handler then does not see it.
    edit_->editor().keyDownHandler = [this, standardTasten](qint16& key, qint16& shift) {
        taste(key, shift);
        if (key != 0 && standardTasten) standardTasten(key, shift);
    };
    // Saves a row when the cursor leaves it. Going from row 3 to row 5 saves row 3; moving between
    // columns of row 3 saves nothing. A remembered 0 means no row is waiting.
    connect(edit_, &zk::grid::GridEditController::zelleBetreten, this, [this](int, int row) {
        const int alt = property("zkGemerkteZeile").toInt();
        // Set before saving: if the entry turns out to be gone, saving refills the grid and resets
        // this to 0, which must not be overwritten afterwards.
        setProperty("zkGemerkteZeile", row);
        if (alt > 0 && alt != row) zeileSpeichern(alt);
    });
    // textEdited fires for typing only, not when the program sets the text.
    connect(&edit_->editor(), &QLineEdit::textEdited, this, [this] { loeschenSchalten(true); });

    L = new QLabel(this);
    L->setObjectName(QStringLiteral("L"));
    L->setWordWrap(true);
    Cmd = new QPushButton(zk::Txt(35), this);
    Cmd->setObjectName(QStringLiteral("Cmd"));
    zk::ConnectCommand(Cmd, &QPushButton::clicked, this, [this] { reject(); });

    auto* rechts = new QVBoxLayout;
    rechts->addWidget(SS, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(L, 1);
    unten->addWidget(Cmd, 0, Qt::AlignBottom);
    rechts->addLayout(unten);
    auto* mitte = new QHBoxLayout;
    // The design widths serve as stretch factors here, about 30 to 70, and as minimum widths
    // further down.
    mitte->addWidget(SmUITree, 2700);
    mitte->addLayout(rechts, 6255);
    auto* haupt = new QVBoxLayout(this);
    haupt->setMenuBar(menuBar);
    haupt->addWidget(ToBa1);
    haupt->addLayout(mitte, 1);
    BIBModul01::L_FormAnpassen(*this);
    SmUITree->setMinimumWidth(zk::DialogTwips::Zoomed(2700));
    SS->setMinimumWidth(zk::DialogTwips::Zoomed(6255));
    setMinimumHeight(zk::DialogTwips::Zoomed(5780));
    loeschenSchalten(false);
}

// Covers a window destroyed without going through done; after done the call has no effect.
SuchTab3Frm::~SuchTab3Frm() { schliessen(); }

// Loads before showing, so a failure opens no window, and showEvent finds the data loaded and does
// not load again.
bool SuchTab3Frm::Form_Open(const QString& basis) {
    if (!Laden(basis)) return false;
    zk::Interaction::current().runWindow(*this);
    return true;
}

bool SuchTab3Frm::Laden(const QString& basis) {
    // The opener may name the one kind of the first 26 that stays visible.
    const QVariant ausser = property("SuchTabVisibleAusser");
    // Without the property the visibility stays as it is. With 20, for example, rows 1 to 19 and
    // 21 to 26 are hidden; rows above 26 are not touched. It has to happen before baumFuellen asks
    // for the visible kinds.
    if (ausser.isValid()) {
        for (int i = 1; i <= 26; ++i) logik_.SuchTabVisible(i, i == ausser.toInt());
    }
    if (!logik_.Oeffnen(basis)) return false;
    // Set only once the file is open, because schliessen relies on it to know that there is
    // something to close.
    geladen_ = true;
    L->setText(logik_.PstPfad());
    model_.setMaxCols(4);
    model_.setMaxRows(0);
    const QString koepfe[5] = {QString(), zk::Txt(3360), zk::Txt(1585), QStringLiteral("SaNr"),
                               zk::Txt(49300)};
    const double breiten[5] = {0, 12, 35, 6, 8};
    for (int c = 1; c <= 4; ++c) {
        model_.setText(c, 0, koepfe[c]);
        model_.setColWidth(c, breiten[c]);
    }
    BIBModul01::SetSSColType(model_, 1, 10, 1, 2);
    BIBModul01::SetSSColType(model_, 2, 40, 1, 1);
    BIBModul01::SetSSColType(model_, 3, 0, 13, 1);
    BIBModul01::SetSSBlockType(model_, 1, true, -1, -1, 1, 1);
    BIBModul01::SetSSBlockType(model_, 1, true, -1, -1, 3, 3);
    // Column 3 carries the record number and is not meant for the user. Column 4 is shown again by
    // ArtWaehlen for the kinds that have it.
    model_.setColHidden(3, true);
    model_.setColHidden(4, true);
    model_.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    model_.setOperationMode(zk::grid::OperationMode::Single);
    baumFuellen();
    // The first visible kind is current from the start (New needs one).
    ArtWaehlen(logik_.ErsteSichtbare());
    return true;
}

void SuchTab3Frm::baumFuellen() {
    namespace D = SuchTab3FrmDetail;
    SmUITree->clear();
    QTreeWidgetItem* erste = nullptr;
    // Rows count from 1, the table from 0. Hidden kinds get an item too, so an item's place in the
    // tree matches its row.
    for (int i = 1; i <= SuchTab3Logik::AnzSuchTabAry(); ++i) {
        const SuchTabArten::Art& a = SuchTabArten::Tabelle()[static_cast<size_t>(i - 1)];
        auto* item = new QTreeWidgetItem(SmUITree, QStringList{SuchTabArten::Caption(a)});
        item->setData(0, D::kArtRolle, i);
        item->setData(0, D::kBuchstabeRolle, QString(a.buchstabe));
        item->setData(0, D::kLaengeRolle, a.laenge);
        // The picture source may be unset; the items then have no icon.
        if (auto& bild = zk::grid::ToolbarPictureSourceSlot::get().picture) item->setIcon(0, bild(2));
        item->setHidden(!logik_.Sichtbar(i));
        if (!erste && logik_.Sichtbar(i)) erste = item;
    }
    // Making an item current does not raise itemClicked, so Laden has to call ArtWaehlen itself.
    if (erste) SmUITree->setCurrentItem(erste);
}

// Saves the old kind's row before logik_ changes over, as zeileSpeichern works with the kind
// logik_ currently has. Done later, the text would be compared and saved under the new kind's
// rules.
void SuchTab3Frm::ArtWaehlen(int index) {
    EingabeUmschalten(2);
    const int aktiv = model_.activeRow();
    if (aktiv > 0) zeileSpeichern(aktiv);
    logik_.ArtWaehlen(index);
    edit_->setTabelle(SuchTab3FrmDetail::Tabelle(logik_));
    // An index that yields no kind hides column 4 and turns New off.
    const bool vier = logik_.HatArt() && logik_.Spalte4Sichtbar();
    if (vier) {
        model_.setText(4, 0, zk::Txt(logik_.Spalte4Kopf()));
        model_.setColWidth(4, logik_.Art() == u"C" ? 20 : 8);
    }
    model_.setColHidden(4, !vier);
    menBearbeiten[0]->setEnabled(logik_.HatArt());
    if (auto* neu = ToBa1->itemByKey(QStringLiteral("ID_New"))) ToBa1->setEnabled(*neu, logik_.HatArt());
    tabelleFuellen();
    model_.setActiveCell(2, 1);
    BIBModul01::SetSSFillColumn(model_, 2);
}

// Replaces the rows on screen, including any unsaved text, so callers save first. Entry i of
// zeilen_ is grid row i + 1, as row 0 holds the headings.
void SuchTab3Frm::tabelleFuellen() {
    model_.setRedraw(false);
    zeilen_ = logik_.Fuellen();
    model_.setMaxRows(static_cast<int>(zeilen_.size()));
    for (int i = 0; i < zeilen_.size(); ++i) {
        const SuchTab3Logik::Zeile& z = zeilen_.at(i);
        model_.setText(1, i + 1, z.nr);
        model_.setText(2, i + 1, z.bez);
        model_.setText(3, i + 1, QString::number(z.satz));
        model_.setText(4, i + 1, z.wert4);
    }
    model_.setRedraw(true);
    // The old row numbers may now stand for other entries, so no row is left waiting to be saved.
    setProperty("zkGemerkteZeile", 0);
}

// Writes a row only if its text, or column 4 where the kind shows it, differs from zeilen_. Rows
// outside the list are ignored, so callers may pass the active row unchecked, even when the grid
// is empty.
void SuchTab3Frm::zeileSpeichern(int row) {
    if (row < 1 || row > zeilen_.size() || !logik_.HatArt()) return;
    // Works on a copy, so zeilen_ changes only as the outcome demands.
    SuchTab3Logik::Zeile z = zeilen_.at(row - 1);
    const QString bez = model_.text(2, row), wert4 = model_.text(4, row);
    if (bez == z.bez && (!logik_.Spalte4Sichtbar() || wert4 == z.wert4)) return;
    z.bez = bez;
    if (logik_.Spalte4Sichtbar()) z.wert4 = wert4;
    switch (logik_.ZeileSpeichern(z)) {
        case SuchTab3Logik::Gespeichert::Geschrieben:
            zeilen_[row - 1] = z;
            model_.setText(3, row, QString::number(z.satz));
            break;
        case SuchTab3Logik::Gespeichert::Weg:
            // Another user deleted the entry: the rows as the file holds them now.
            EingabeUmschalten(2);
            logik_.IndexAuffrischen();
            tabelleFuellen();
            break;
        // Takes over the text although it was not written: the next call then finds no difference
        // and does not try again until the row is edited once more.
        case SuchTab3Logik::Gespeichert::Fehler: zeilen_[row - 1] = z; break;
    }
}

// Mode 1 starts editing, mode 2 ends it. Both may be called in any state: 1 does nothing without
// rows, 2 nothing when no editing is going on. Ending does not save the row; that is left to the
// caller.
void SuchTab3Frm::EingabeUmschalten(int modus) {
    if (modus == 1) {
        if (model_.maxRows() < 1) return;
        model_.setOperationMode(zk::grid::OperationMode::Normal);
        // Only text and column 4 are edited. From the number or the record number the cursor moves
        // to the text of the same row, and from row 0 to row 1.
        if (model_.activeCol() != 2 && model_.activeCol() != 4)
            model_.setActiveCell(2, std::max(1, model_.activeRow()));
        edit_->zeigen();
        edit_->editor().raise();
        edit_->editor().setFocus();
        // Remembers the row being edited, so entering another one saves it.
        setProperty("zkGemerkteZeile", model_.activeRow());
        loeschenSchalten(true);
    } else if (modus == 2) {
        if (model_.operationMode() != zk::grid::OperationMode::Normal) return;
        // Leaves the cell while the editor still holds its text; the editor is hidden and emptied
        // only afterwards.
        edit_->gehe(-1, -1);
        edit_->editor().setVisible(false);
        edit_->editor().lower();
        edit_->editor().setText(QString());
        model_.setOperationMode(zk::grid::OperationMode::Single);
    }
}

// Menu entry and button switch together. Alt+Delete is not affected, as it calls
// menBearbeiten_Click directly.
void SuchTab3Frm::loeschenSchalten(bool an) {
    menBearbeiten[1]->setEnabled(an);
    if (auto* del = ToBa1->itemByKey(QStringLiteral("ID_Del"))) ToBa1->setEnabled(*del, an);
}

void SuchTab3Frm::menBearbeiten_Click(int index) {
    switch (index) {
        case 0: {
            if (!logik_.HatArt()) return;
            EingabeUmschalten(2);
            zeileSpeichern(model_.activeRow());
            SuchTabNeu3Frm neu(this);
            // The dialog works on a logic object of its own, which takes the kind and file along
            // and brings back Ok and NewNr.
            neu.logik() = logik_.NeuLogik();
            neu.Laden();
            zk::Interaction::current().runWindow(neu);
            if (neu.logik().Ok) {
                // The entry was written through the dialog's logic, so the index here is brought
                // up to date before the grid is filled from it.
                logik_.IndexAuffrischen();
                tabelleFuellen();
                for (int r = 1; r <= model_.maxRows(); ++r)
                    if (model_.text(1, r) == neu.logik().NewNr) {
                        model_.setActiveCell(2, r);
                        break;
                    }
            }
            // Editing resumes after a cancelled dialog too, on the row that was active before.
            EingabeUmschalten(1);
            return;
        }
        case 1: {
            const int row = model_.activeRow();
            if (!logik_.HatArt() || row < 1 || row > model_.maxRows()) return;
            const QString nr = model_.text(1, row).trimmed();
            // The second button is the default, so a hasty Enter answers No and deletes nothing.
            if (zk::MsgBox(
                    zk::AppHelper::FillPlaceholders(zk::Txt(15330), {nr}),
                    zk::MsgStyle::vbYesNo | zk::MsgStyle::vbExclamation | zk::MsgStyle::vbDefaultButton2,
                    zk::Txt(780)) != zk::MsgAnswer::vbYes)
                return;
            EingabeUmschalten(2);
            zeileSpeichern(row);
            if (logik_.Loeschen(model_.text(1, row))) {
                tabelleFuellen();
                // The cursor keeps its row number and so lands on the following entry. With the
                // last of 5 rows deleted it goes to row 4; with none left the result is 1, and
                // editing does not start.
                model_.setActiveCell(2, std::min(row, std::max(1, model_.maxRows())));
            }
            EingabeUmschalten(1);
            return;
        }
        case 3: {
            EingabeUmschalten(2);
            zeileSpeichern(model_.activeRow());
            QString titel = SmUITree->currentItem() ? SmUITree->currentItem()->text(0) : QString();
            // Takes out the ampersands that mark keyboard letters in the tree caption.
            titel.remove(u'&');
            SSQuickPrintFrm druck(this);
            druck.ShowPreview(model_, titel);
            EingabeUmschalten(1);
            return;
        }
        case 5: {
            EingabeUmschalten(2);
            zeileSpeichern(model_.activeRow());
            // The import window is created by its name; if the registry returns nothing, no window
            // opens and the rest still runs.
            if (std::unique_ptr<QObject> imp =
                    zk::DialogRegistry::current().create(QStringLiteral("SuchTabImportFrm")))
                zk::Interaction::current().runWindow(*imp);
            // An import may have changed the file, so index and rows are read anew, starting at
            // the first visible kind.
            logik_.IndexAuffrischen();
            ArtWaehlen(logik_.ErsteSichtbare());
            EingabeUmschalten(1);
            return;
        }
        default: return;
    }
}

// Handles a key pressed in the cell editor. Bit 4 of shift is Alt and bit 2 is Ctrl; a key left
// non-zero goes on to the standard handler.
void SuchTab3Frm::taste(qint16& key, qint16& shift) {
    const bool alt = (shift & 4) != 0;
    if (shift & 2) return;  // nothing with Ctrl
    const int row = model_.activeRow(), col = model_.activeCol();
    auto gehe = [&](int c, int r) {
        key = 0;
        edit_->gehe(c, r);
    };
    if (alt) {
        switch (key) {
            case 39: return gehe(std::min(col + 1, model_.maxCols()), row);  // Alt+Right
            case 37: return gehe(std::max(col - 1, 1), row);                 // Alt+Left
            case 45: key = 0; return menBearbeiten_Click(0);                 // Alt+Insert
            case 46: key = 0; return menBearbeiten_Click(1);                 // Alt+Delete
            default: return;
        }
    }
    // At least one row, so paging moves on even if no visible rows are reported. From row 3 of 12
    // with 10 visible, Page Down would reach 13 and is held at 12.
    const int seite = std::max<int>(1, BIBModul01::GetSSVisibleRows(model_));
    switch (key) {
        case 34: return gehe(col, std::min(row + seite, model_.maxRows()));  // Page Down
        case 33: return gehe(col, std::max(row - seite, 1));                 // Page Up
        case 113:  // F2: the period of kind L from the date picker
            if (logik_.Art() == u"L") {
                key = 0;
                qint32 x = 0, y = 0;
                const QString jm = SuchTab3FrmDetail::JahrMonat(
                    Call02Bas::DatumSuchen(QString(), &edit_->editor(), 0, x, y));
                // An empty result leaves the period as it is. With column 4 open the editor needs
                // the new text too, or it would go on showing the old one.
                if (!jm.isEmpty()) {
                    if (col == 4) edit_->editor().setText(jm);
                    model_.setText(4, row, jm);
                }
            }
            return;
        default: return;
    }
}

void SuchTab3Frm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A window shown without Form_Open takes its base from the property. If loading fails, closing
    // waits for the next round of the event loop, as the window is still in the middle of being
    // shown.
    if (!geladen_ && !Laden(property("BasisPfad").toString())) {
        QTimer::singleShot(0, this, [this] { reject(); });
        return;
    }
    if (SmUITree->currentItem()) SmUITree->setFocus();
}

void SuchTab3Frm::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) {
        zk::MainWindowService::current().hilfe(objectName());
        return;
    }
    if (e->key() == Qt::Key_F8) {
        menBearbeiten_Click(3);
        return;
    }
    // Must not reach QDialog, which answers Enter with a click on a default button such as Cmd and
    // would close the window.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && SmUITree->hasFocus()) {
        EingabeUmschalten(1);
        return;
    }
    // Alt+Insert and Alt+Delete act in the tree as in a row.
    if (e->modifiers() == Qt::AltModifier && (e->key() == Qt::Key_Insert || e->key() == Qt::Key_Delete)) {
        menBearbeiten_Click(e->key() == Qt::Key_Insert ? 0 : 1);
        return;
    }
    QDialog::keyPressEvent(e);  // Esc closes
}

// Ignores focus changes before loading and after closing, when there is no open file to save to.
bool SuchTab3Frm::eventFilter(QObject* watched, QEvent* e) {
    // The tree taking the focus ends editing and saves the edited row. The
    // window coming back (after the new-entry dialog or another window) only
    // hands the focus to where it stood before it was left, possibly while
    // the row of the new entry is being shown for editing: editing goes on
    // with the row's text, and the row gets the focus back.
    if (watched == SmUITree && e->type() == QEvent::FocusIn && geladen_ && !geschlossen_) {
        if (static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason) {
            // Waits until Qt has finished the current focus change. By then the window may be
            // closed or editing ended, so both are checked again.
            QTimer::singleShot(0, this, [this] {
                if (!geschlossen_ && edit_->editor().isVisible()) edit_->editor().setFocus();
            });
        } else {
            EingabeUmschalten(2);
            zeileSpeichern(model_.activeRow());
            loeschenSchalten(false);
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Esc, the Cmd button and the title bar all end up here through reject, so the last row is saved
// on each of these ways.
void SuchTab3Frm::done(int r) {
    schliessen();
    QDialog::done(r);
}

void SuchTab3Frm::schliessen() {
    if (!geladen_ || geschlossen_) return;
    // Set first, because hiding the editor can pass the focus to the tree, and eventFilter would
    // then end editing and save a second time. The row is saved while the file is still open, so
    // logik_ closes last.
    geschlossen_ = true;
    EingabeUmschalten(2);
    zeileSpeichern(model_.activeRow());
    logik_.Schliessen();
}
