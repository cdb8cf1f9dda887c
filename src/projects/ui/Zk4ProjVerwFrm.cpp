/*
 * Lists the projects of one folder in a grid and runs commands on them: back up, restore, delete,
 * rename, change folder, switch project. Menu, toolbar, path button, double click and Enter lead
 * to menProj_Click(), which works on the active row and on ordner_, the folder listeFuellen()
 * showed last. The grid is the store of the listed projects: names are read back from column 1 and
 * sizes from column 8. After a command the main window is told if the current project changed.
 * Form_Load() fills the list at the first show; closeEvent() brings the quick menu back.
 */
#include "projects/ui/Zk4ProjVerwFrm.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/PathSplit.h"
#include "base/platform/Interaction.h"
#include "base/platform/Progress.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "projects/core/ProjektDateien.h"
#include "projects/core/ProjektEinlesen.h"
#include "projects/core/ProjektSichern.h"
#include "projects/core/ProjektVerwaltung.h"
#include "projects/ui/ProjekteFenster.h"
#include "ui/core/DialogFrameMetrics.h"
#include "ui/core/InputMaskRules.h"
#include "ui/dialogs/FreieFormelDialogs.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/FormAdaptation.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/KeyCodes.h"
#include "ui/widgets/MainWindowAccess.h"

namespace Zk4ProjVerwFrmDetail {

const QString kSummeText = QStringLiteral("Gesamtgröße aller Projekte in KB  ");

QWidget* Leiste(QWidget* parent, const QString& name) {
    auto* w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// Leaves one row marked, or none if row lies outside the list. Callers rely on that: with an empty
// list std::min(row, maxRows) gives 0, which is the heading row and must not be marked.
void ZeileWaehlen(zk::grid::GridModel& grid, int row) {
    grid.unmarkAll();
    if (row < 1 || row > grid.maxRows()) return;
    grid.setActiveCell(1, row);
    grid.setMarked(row, true);
}

}  // namespace Zk4ProjVerwFrmDetail

// Builds the fixed parts and connects them; the grid has headings but no rows until Form_Load()
// runs.
Zk4ProjVerwFrm::Zk4ProjVerwFrm(QWidget* parent) : QWidget(parent) {
    namespace D = Zk4ProjVerwFrmDetail;
    setObjectName(QStringLiteral("Zk4ProjVerwFrm"));
    setWindowTitle(QStringLiteral("Projektverwaltung"));
    resize(zk::DialogTwips::Px(9400), zk::DialogTwips::Px(5800));

    // Menu "&Projekt", also the grid's context menu, and "&?".
    menueLeiste = new QMenuBar(this);
    menueLeiste->setObjectName(QStringLiteral("menueLeiste"));
    menProjekt = menueLeiste->addMenu(QStringLiteral("&Projekt"));
    menProjekt->setObjectName(QStringLiteral("menProjekt"));
    // The position of a text is its index in menProj and the number given to menProj_Click(), so
    // it must agree with Sichern (0), Einlesen (1), Loeschen (3), Umbenennen (4), Pfadauswahl (6)
    // and Wechseln (8). An empty text becomes a separator, which takes up a position but is not
    // connected.
    const QString eintraege[] = {QStringLiteral("&Sichern auf ..."),
                                 QStringLiteral("&Einlesen von ..."),
                                 QString(),
                                 QStringLiteral("&Löschen"),
                                 QStringLiteral("&Umbenennen"),
                                 QString(),
                                 QStringLiteral("&Pfadauswahl"),
                                 QString(),
                                 QStringLiteral("&Wechseln zum Projekt")};
    for (int i = 0; i < 9; ++i) {
        QAction* a =
            eintraege[i].isEmpty() ? menProjekt->addSeparator() : menProjekt->addAction(eintraege[i]);
        a->setObjectName(QStringLiteral("menProj_%1").arg(i));
        if (!eintraege[i].isEmpty())
            zk::ConnectCommand(a, &QAction::triggered, this, [this, i] { menProj_Click(i); });
        menProj[size_t(i)] = a;
    }
    menProj[Loeschen]->setShortcut(QKeySequence(Qt::Key_Delete));
    // Delete acts only while the focus is in this window or one of its children, so that pressing
    // it elsewhere in the main window removes no project. The action is also added to the window
    // itself, because Qt judges this context by the widgets that hold the action.
    menProj[Loeschen]->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(menProj[Loeschen]);
    QAction* hilfe = menueLeiste->addAction(QStringLiteral("&?"));
    zk::ConnectCommand(hilfe, &QAction::triggered, this,
                       [this] { ProjekteFenster::HilfeZeigen(objectName()); });

    ToBa = new zk::grid::ToolbarUI(this);
    ToBa->setObjectName(QStringLiteral("ToBa"));

    TopBar = D::Leiste(this, QStringLiteral("TopBar"));
    auto* oben = new QHBoxLayout(TopBar);
    oben->setContentsMargins(2, 2, 2, 2);
    TopBarKomment1 = new QLabel(QStringLiteral("Aktueller Pfad"), TopBar);
    TopBarKomment1->setObjectName(QStringLiteral("KOMMENT1"));
    TopBarKomment2 = new QPushButton(TopBar);
    TopBarKomment2->setObjectName(QStringLiteral("KOMMENT2"));
    TopBarKomment2->setFlat(true);
    // A click on the path must not take the keyboard focus away from the grid.
    TopBarKomment2->setFocusPolicy(Qt::NoFocus);
    TopBarKomment2->setStyleSheet(QStringLiteral("text-align: left"));
    oben->addWidget(TopBarKomment1);
    oben->addWidget(TopBarKomment2, 1);
    zk::ConnectCommand(TopBarKomment2, &QPushButton::clicked, this, [this] { menProj_Click(Pfadauswahl); });

    SS = new zk::grid::GridWidget(this);
    SS->setObjectName(QStringLiteral("SS"));
    SS->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid has the focus in normal use and gets the keys first; the filter lets eventFilter()
    // handle Enter, F1 and Escape before it does.
    SS->installEventFilter(this);
    connect(SS, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menProjekt->popup(SS->viewport()->mapToGlobal(p)); });
    connect(SS, &zk::grid::GridWidget::headerClicked, this, &Zk4ProjVerwFrm::kopfGeklickt);
    connect(SS, &zk::grid::GridWidget::cellDoubleClicked, this, &Zk4ProjVerwFrm::doppelklick);

    ButtonBar = D::Leiste(this, QStringLiteral("ButtonBar"));
    auto* unten = new QHBoxLayout(ButtonBar);
    unten->setContentsMargins(2, 2, 2, 2);
    ButtonBarKomment1 = new QLabel(ButtonBar);
    ButtonBarKomment1->setObjectName(QStringLiteral("KOMMENT1"));
    ButtonBarKomment2 = new QLabel(ButtonBar);
    ButtonBarKomment2->setObjectName(QStringLiteral("KOMMENT2"));
    unten->addWidget(ButtonBarKomment1, 1);
    unten->addWidget(ButtonBarKomment2, 1);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->setMenuBar(menueLeiste);
    haupt->addWidget(ToBa);
    haupt->addWidget(TopBar);
    haupt->addWidget(SS, 1);
    haupt->addWidget(ButtonBar);

    // The toolbar: number, key, caption, kind (0 button, 3 separator), picture, tool tip.
    std::vector<zk::grid::ToolbarZeile> tabelle(1);
    // Appends one row. Cells are counted from 1, and so are rows: tabelle starts with one empty
    // entry, so that button number 1 stands at index 1.
    auto zeile = [&](int nr, const QString& key, const QString& caption, int art, int bild,
                     const QString& tip) {
        zk::grid::ToolbarZeile z;
        z[1] = nr;
        z[2] = key;
        z[3] = caption;
        z[4] = art;
        z[5] = bild;
        z[6] = tip;
        tabelle.push_back(z);
    };
    zeile(1, QStringLiteral("ID_SAVE"), QStringLiteral("Sichern auf ..."), 0, 22, QString());
    zeile(2, QStringLiteral("ID_READ"), QStringLiteral("Einlesen von ..."), 0, 21, QString());
    zeile(3, QStringLiteral("SEP1"), QString(), 3, 0, QString());
    zeile(4, QStringLiteral("ID_DEL"), QString(), 0, 25, QStringLiteral("Löschen"));
    zeile(5, QStringLiteral("ID_RENAME"), QString(), 0, 44, QStringLiteral("Umbenennen"));
    zeile(6, QStringLiteral("SEP2"), QString(), 3, 0, QString());
    zeile(7, QStringLiteral("ID_CHANGE"), QString(), 0, 47, QStringLiteral("Wechseln zum Projekt"));
    zeile(8, QStringLiteral("SEP3"), QString(), 3, 0, QString());
    zeile(9, QStringLiteral("ID_Help"), QString(), 0, 34, QStringLiteral("F1 - Hilfe"));
    BIBModul01::L_ToolbarAufbauen(1, *ToBa, tabelle, QString());
    // The keys are those entered in the table above and must match them letter for letter; a key
    // without a branch here, such as a separator's, does nothing.
    zk::ConnectCommand(ToBa, &zk::grid::ToolbarUI::itemClicked, this, [this](const QString& key) {
        if (key == u"ID_SAVE")
            menProj_Click(Sichern);
        else if (key == u"ID_READ")
            menProj_Click(Einlesen);
        else if (key == u"ID_DEL")
            menProj_Click(Loeschen);
        else if (key == u"ID_RENAME")
            menProj_Click(Umbenennen);
        else if (key == u"ID_CHANGE")
            menProj_Click(Wechseln);
        else if (key == u"ID_Help")
            ProjekteFenster::HilfeZeigen(objectName());
    });

    spaltenEinrichten();
}

void Zk4ProjVerwFrm::spaltenEinrichten() {
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxCols(8);
    g.setMaxRows(0);
    g.setOperationMode(zk::grid::OperationMode::Single);
    // Columns 2 to 7 show anzahl[0] to anzahl[5] of a project in this order, so a heading may only
    // move together with the loop in listeFuellen().
    const QString titel[] = {QStringLiteral("Projekt"),      QStringLiteral("Anbote"),
                             QStringLiteral("Aufträge"),     QStringLiteral("Rechnungen"),
                             QStringLiteral("Bestellungen"), QStringLiteral("Lieferscheine"),
                             QStringLiteral("Termine"),      QStringLiteral("Größe in Byte")};
    for (int c = 1; c <= 8; ++c) {
        g.setText(c, 0, titel[c - 1]);
        g.setColWidth(c, c == 1 ? 30 : 13);
        zk::grid::ColumnFormat f;
        if (c == 1) {
            f.cellType = zk::grid::CellType::StaticText;
        } else {
            f.cellType = zk::grid::CellType::Number;
            f.decimals = 0;
            f.thousands = true;
            // Twelve digits leave room for sizes in bytes far beyond the 32-bit range.
            f.maxValue = 999999999999.0;
        }
        g.setColFormat(c, f);
    }
    g.setLocked({}, true);
    g.setRowHeightTwips(0, zk::grid::kDefaultRowHeightTwips * 1.1);
    g.setRedraw(true);
}

void Zk4ProjVerwFrm::showEvent(QShowEvent* event) {
    Form_Load();
    QWidget::showEvent(event);
}

void Zk4ProjVerwFrm::Form_Load() {
    // Showing the window again keeps the list, the sort direction and the marked row.
    if (geladen_) return;
    ProjekteFenster::QuickMenueWeg();
    BIBModul01::L_FormAnpassen(*this);
    BIBModul01::L_FormZentrieren(*this);
    sortierung_ = 2;
    // Sets ordner_, which arbeitsOrdner() returns to the next call, so the list has to be filled
    // first.
    listeFuellen(ProjektVerwaltung::ArbeitsOrdner());
    ProjektEinlesen::EinlesenResteMelden(arbeitsOrdner());
    // Filling the list marks nothing, so the first project is chosen here; an empty list stays
    // without a mark.
    Zk4ProjVerwFrmDetail::ZeileWaehlen(SS->grid(), 1);
    geladen_ = true;
}

// Replaces the whole list and makes ordner the folder of the commands that follow. Unless it is
// empty, the folder has to end with "/", since menProj_Click() puts the project name straight
// behind it.
void Zk4ProjVerwFrm::listeFuellen(const QString& ordner) {
    ordner_ = ordner;
    TopBarKomment2->setText(ordner_);
    const QList<ProjektVerwaltung::ProjektZeile> zeilen = ProjektVerwaltung::ProjekteListen(ordner_);
    zk::grid::GridModel& g = SS->grid();
    g.setRedraw(false);
    g.setMaxRows(static_cast<int>(zeilen.size()));
    int row = 1;
    for (const ProjektVerwaltung::ProjektZeile& z : zeilen) {
        g.setText(1, row, z.name);
        for (int i = 0; i < 6; ++i) {
            const std::optional<qint32>& n = z.anzahl[size_t(i)];
            // A count without a value appears as "?" and so stays distinct from a counted 0. Index
            // 0 goes to column 2, index 5 to column 7.
            g.setText(2 + i, row, n ? QString::number(*n) : QStringLiteral("?"));
        }
        // Plain digits without separators, because gesamtAnzeigen() parses this text back into a
        // number.
        g.setText(8, row, QString::number(z.groesse));
        ++row;
    }
    g.setRedraw(true);
    gesamtAnzeigen();
}

// The total of the bottom bar: the bytes of all rows, divided by 1024 and
// rounded once.
void Zk4ProjVerwFrm::gesamtAnzeigen() {
    const zk::grid::GridModel& g = SS->grid();
    QList<ProjektVerwaltung::ProjektZeile> zeilen;
    // Reading the sizes from the grid lets the total follow a removed row without another look at
    // the folder. Only groesse is filled in, and a text that is no number counts as 0.
    for (int r = 1; r <= g.maxRows(); ++r) {
        ProjektVerwaltung::ProjektZeile z;
        z.groesse = g.text(8, r).toLongLong();
        zeilen.append(z);
    }
    gesamtKB_ = ProjektVerwaltung::GesamtGroesseKB(zeilen);
    ButtonBarKomment1->setText(
        Zk4ProjVerwFrmDetail::kSummeText +
        InputMaskRules::FormatZahl(static_cast<double>(gesamtKB_), QStringLiteral("#,0")));
}

QString Zk4ProjVerwFrm::aktiverName() const {
    const zk::grid::GridModel& g = SS->grid();
    if (g.maxRows() < 1) return {};
    // The clamp covers an active row outside the list: with 3 rows, 0 gives row 1 and 5 gives row
    // 3. menProj_Click() limits its row in the same way, so that name and row mean the same
    // project.
    return g.text(1, std::clamp(g.activeRow(), 1, g.maxRows()));
}

// vorher is gProjekt as it was before the command; equal values mean there is nothing to report.
// If gProjekt is empty now, the status bar gets ProjectClosed instead of a project text.
void Zk4ProjVerwFrm::projektAnzeigen(const QString& vorher) {
    if (zk::currentProject().gProjekt == vorher) return;
    if (zk::currentProject().gProjekt.isEmpty())
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectClosed, 0, 0, QString());
    else
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0,
                                                  QStringLiteral("Projekt ") + zk::currentProject().gProjekt);
    ProjekteFenster::ProjektGeaendert();
}

// The listed folder (ProjektVerwaltung::ArbeitsOrdner at opening, then the
// path chosen); the commands work in it, so that a project made current or a
// packed project read back lands where the list shows it. Empty while no
// folder is known: the list is empty and a restore is refused.
QString Zk4ProjVerwFrm::arbeitsOrdner() const { return ordner_; }

// Name, row, folder and previous project are read once before the switch, since the commands can
// change the list, ordner_ and gProjekt. A cancelled dialog leaves the switch with break, so the
// steps after it still run and find nothing changed.
void Zk4ProjVerwFrm::menProj_Click(int index) {
    zk::grid::GridModel& g = SS->grid();
    const bool brauchtProjekt =
        index == Sichern || index == Loeschen || index == Umbenennen || index == Wechseln;
    // Restoring and choosing a folder also work on an empty list; the other commands need a row to
    // act on.
    if (brauchtProjekt && g.maxRows() < 1) return;
    const QString name = aktiverName();
    const QString vorher = zk::currentProject().gProjekt;
    // The inner std::max keeps the upper bound at 1 for an empty list, because std::clamp requires
    // that it is not below the lower bound.
    const int row = std::clamp(g.activeRow(), 1, std::max(1, g.maxRows()));
    const QString ordner = arbeitsOrdner();
    switch (index) {
        case Sichern: modZk4_01::ProjektSichern(ordner, name, ProjektDateien::Endungen(), true); break;
        case Einlesen: {
            if (ordner.isEmpty()) {
                ProjektEinlesen::Einlesen(QString(), ordner);  // refused: says where to choose the folder
                break;
            }
            zk::FileRequest frage;
            frage.kind = zk::FileRequest::Open;
            frage.title = QStringLiteral("Zk4-Projekt einlesen von...");
            frage.filter = QStringLiteral("gepackte Zk4 - Projekte (*.Zk4PRJ)");
            frage.folder = zk::folderSettings().glExpPf;
            const std::optional<QString> datei = zk::Interaction::current().chooseFile(frage);
            if (!datei || datei->isEmpty()) break;
            ProjektEinlesen::Einlesen(*datei, ordner);
            // The folder is read again whatever the restore achieved. The earlier row number is
            // marked again, cut to the new length of the list.
            listeFuellen(ordner_);
            Zk4ProjVerwFrmDetail::ZeileWaehlen(g, std::min(row, g.maxRows()));
            break;
        }
        case Loeschen: {
            // The files present before the deletion are remembered, to tell a failed deletion that
            // removed nothing from one that stopped halfway.
            const QStringList vorherDateien = ProjektDateien::Vorhandene(ordner + name);
            if (ProjektVerwaltung::ProjektLoeschen(ordner, name)) {
                g.deleteRows(row);
                gesamtAnzeigen();
                // The mark stays at the same row number, now the next project. If the last row
                // went, it moves up: row 5 of 5 becomes 4, and the only row becomes 0, which marks
                // nothing.
                Zk4ProjVerwFrmDetail::ZeileWaehlen(g, std::min(row, g.maxRows()));
            } else if (ProjektDateien::Vorhandene(ordner + name) != vorherDateien) {
                // Part of the project went: the list shows what is left.
                listeFuellen(ordner_);
                Zk4ProjVerwFrmDetail::ZeileWaehlen(g, std::min(row, g.maxRows()));
            }
            break;
        }
        case Umbenennen: {
            qint16 ok = 0;
            const QString neu = FreieFormel::InputBoxZeigen(QStringLiteral("Umbenennen"),
                                                            QStringLiteral("Neuen Projektnamen eingeben"),
                                                            name, 43, QStringLiteral("F"), ok);
            // An empty answer ends the command without a change.
            if (neu.isEmpty()) break;
            // Only the text of the row changes, so the project keeps its place even in a list
            // sorted by name. An entry of " Haus " is shown as "Haus".
            if (ProjektVerwaltung::ProjektUmbenennen(ordner, name, neu)) g.setText(1, row, neu.trimmed());
            break;
        }
        case Pfadauswahl: {
            zk::FileRequest frage;
            frage.kind = zk::FileRequest::Folder;
            frage.title = QStringLiteral("Pfad wechseln auf...");
            const std::optional<QString> wahl = zk::Interaction::current().chooseFile(frage);
            if (!wahl || wahl->isEmpty()) break;
            // "D:/Daten" becomes "D:/Daten/", so that folder and name join to "D:/Daten/Haus"; a
            // root such as "C:/" already ends with the slash and stays as it is.
            const QString neu = wahl->endsWith(QLatin1Char('/')) ? *wahl : *wahl + QLatin1Char('/');
            listeFuellen(neu);
            // Asks for ordner_ anew, because the local ordner still holds the folder that was
            // listed before.
            ProjektEinlesen::EinlesenResteMelden(arbeitsOrdner());
            Zk4ProjVerwFrmDetail::ZeileWaehlen(g, 1);
            break;
        }
        case Wechseln: ProjektVerwaltung::ZuProjektWechseln(ordner, name); break;
        default: return;
    }
    // A switch is reported even if the project was already the current one, where
    // projektAnzeigen() would return at once. The other commands report only a change.
    if (index == Wechseln) {
        zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0,
                                                  QStringLiteral("Projekt ") + zk::currentProject().gProjekt);
        ProjekteFenster::ProjektGeaendert();
    } else {
        projektAnzeigen(vorher);
    }
    // Gives the keyboard back to the grid after dialogs and toolbar clicks; while the grid is
    // hidden the focus stays where it is.
    if (SS->isVisible()) SS->setFocus();
}

// Sorts by the clicked column, using the directions 2 and 1 by turns: the first click after
// loading takes 2, the second 1, the third 2 again. One direction serves all columns and is not
// reset when another column is clicked.
void Zk4ProjVerwFrm::kopfGeklickt(int col) {
    if (col < 1) return;
    zk::grid::GridModel& g = SS->grid();
    const int row = g.activeRow();
    g.setRedraw(false);
    g.sortRows({{col, sortierung_}});
    g.setRedraw(true);
    sortierung_ = sortierung_ == 2 ? 1 : 2;
    // The row number is kept, not the project, so after sorting the mark can stand on a different
    // project.
    Zk4ProjVerwFrmDetail::ZeileWaehlen(g, row);
}

void Zk4ProjVerwFrm::doppelklick(int col, int row) {
    // Only a project name in column 1 reacts; the heading row and the number columns do nothing.
    if (col != 1 || row < 1 || row > SS->grid().maxRows()) return;
    // menProj_Click() takes the project from the active row, so that row has to be set first.
    SS->grid().setActiveCell(1, row);
    menProj_Click(Wechseln);
    schliessen();
    // Sent after the window is closed, so that the keys are meant for the main window and not for
    // this one.
    qint16 b = 66;
    BIBModul01::SendeTaste(b, 4);  // Alt+B opens the main window's menu "&Bearbeiten"
}

void Zk4ProjVerwFrm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ProjekteFenster::HilfeZeigen(objectName());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (zk::inputSettings().MdiChildEscUnload) schliessen();
        // Escape is accepted even if the setting keeps the window open, so that it does not travel
        // on to a parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Zk4ProjVerwFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SS && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter switches to the project and closes the window, as the double click does, but
            // sends no menu key. On an empty list it is swallowed without effect.
            if (SS->grid().maxRows() > 0) {
                menProj_Click(Wechseln);
                schliessen();
            }
            return true;
        }
        if (k->key() == Qt::Key_F1 || k->key() == Qt::Key_Escape) {
            // Handed to the window's own handler, so that the keys act alike with the focus inside
            // and outside the grid; returning true keeps the grid from handling them too.
            keyPressEvent(k);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Zk4ProjVerwFrm::schliessen() {
    // As a child window the widget sits in a frame, and it is the frame that the main window's
    // area holds, so the frame is closed. Without one, as under the window runner, the widget
    // closes itself.
    if (QMdiSubWindow* rahmen = zk::KindFensterRahmen(*this))
        rahmen->close();
    else
        close();
}

void Zk4ProjVerwFrm::closeEvent(QCloseEvent* event) {
    // Counterpart of QuickMenueWeg() in Form_Load(). Placed in the close event, it runs for
    // Escape, Enter, the double click and the close box alike.
    ProjekteFenster::QuickMenueHer();
    QWidget::closeEvent(event);
}
