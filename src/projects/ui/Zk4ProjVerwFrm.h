// The project administration "Projektverwaltung": the projects of one
// folder with their document counts and file sizes, and the commands on the
// project of the active row: pack it, read a packed project into the folder,
// delete, rename, change to it; and choosing the listed folder.
//
// A child window of the main window, not modal. Every command runs through
// one dispatcher by menu index (menu, toolbar and keys alike); the work is
// done by the routines of projects/core.
#pragma once

#include <array>

#include <QWidget>

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace zk::grid {
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid

class Zk4ProjVerwFrm : public QWidget {
    Q_OBJECT
public:
    // The menu indexes of the commands.
    enum Befehl : int {
        Sichern = 0,
        Einlesen = 1,
        Loeschen = 3,
        Umbenennen = 4,
        Pfadauswahl = 6,
        Wechseln = 8,
    };

    explicit Zk4ProjVerwFrm(QWidget* parent = nullptr);

    void Form_Load();
    // The command of menu index `index`; those that need a listed project do
    // nothing on an empty list. The grid gets the focus back afterwards.
    void menProj_Click(int index);

    // The listed folder (ending in "/", or empty for the process's current folder).
    const QString& ordner() const { return ordner_; }
    // Fills the list for `ordner`.
    void listeFuellen(const QString& ordner);
    // The total in the bottom bar, in KB.
    qint64 gesamtKB() const { return gesamtKB_; }

    zk::grid::ToolbarUI* ToBa = nullptr;
    QMenuBar* menueLeiste = nullptr;
    QMenu* menProjekt = nullptr;
    std::array<QAction*, 9> menProj{};
    QWidget* TopBar = nullptr;
    QLabel* TopBarKomment1 = nullptr;       // "Aktueller Pfad"
    QPushButton* TopBarKomment2 = nullptr;  // the listed folder; a click chooses another
    zk::grid::GridWidget* SS = nullptr;
    QWidget* ButtonBar = nullptr;
    QLabel* ButtonBarKomment1 = nullptr;  // the total size
    QLabel* ButtonBarKomment2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void spaltenEinrichten();
    void gesamtAnzeigen();
    void kopfGeklickt(int col);
    void doppelklick(int col, int row);
    QString aktiverName() const;
    QString arbeitsOrdner() const;
    // Closes the window (with its frame when it is a child window).
    void schliessen();
    // After a command that may have moved or cleared the current project.
    void projektAnzeigen(const QString& vorher);

    QString ordner_;
    int sortierung_ = 2;  // order of the next header click: 2 descending, 1 ascending
    bool geladen_ = false;
    qint64 gesamtKB_ = 0;
};
