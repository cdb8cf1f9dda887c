// The search-table editor "Suchtabellen bearbeiten": the kinds of a base in a
// tree, the entries of the chosen kind in a grid whose text (and period or
// A 2063 number) is edited in place, new entries, deletion after a question
// and the grid's quick print.
//
// The opener sets the visible kinds (SuchTabVisible, or the property
// "SuchTabVisibleAusser": kinds 1 to 26 hidden except that one) and the base
// (Form_Open, or the property "BasisPfad" before the window is shown). The
// first visible kind is current from the start; New is off while none is.
// Files, rows and the row save are SuchTab3Logik's.
#pragma once

#include <QDialog>

#include "grid/core/GridModel.h"
#include "searchtables/core/SuchTab3Logik.h"

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeWidget;

namespace zk::grid {
class GridEditController;
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid

class SuchTab3Frm : public QDialog {
    Q_OBJECT
public:
    explicit SuchTab3Frm(QWidget* parent = nullptr);
    ~SuchTab3Frm() override;

    void SuchTabVisible(int index, bool wert) { logik_.SuchTabVisible(index, wert); }
    int AnzSuchTabAry() const { return SuchTab3Logik::AnzSuchTabAry(); }
    // Opens the files of `basis` (empty: gProjekt) and shows the window
    // modally; false, without a window, when the `.PST` cannot be opened.
    bool Form_Open(const QString& basis);
    // Opens the files and builds the window without showing it (the opener's
    // runner shows it); false when the `.PST` cannot be opened.
    bool Laden(const QString& basis);

    // The commands of the menu by index: 0 new, 1 delete, 3 print, 5 import.
    void menBearbeiten_Click(int index);
    // Makes the kind of the tree's row `index` (1 to 29) current and fills the grid.
    void ArtWaehlen(int index);
    // 1 lays the editor over the active cell, 2 takes it back.
    void EingabeUmschalten(int modus);

    SuchTab3Logik& logik() { return logik_; }
    zk::grid::GridModel& model() { return model_; }
    zk::grid::GridEditController& editor() { return *edit_; }

    QMenuBar* menuBar = nullptr;
    QMenu* menBearb = nullptr;
    QList<QAction*> menBearbeiten;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    QTreeWidget* SmUITree = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    QLabel* L = nullptr;
    QPushButton* Cmd = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void baumFuellen();
    void tabelleFuellen();
    // Writes the row back when its text or fourth value was changed.
    void zeileSpeichern(int row);
    void gespeichertNachBewegung(int alteZeile);
    void taste(qint16& key, qint16& shift);
    void loeschenSchalten(bool an);
    void schliessen();

    SuchTab3Logik logik_;
    zk::grid::GridModel model_;
    zk::grid::GridEditController* edit_ = nullptr;
    QList<SuchTab3Logik::Zeile> zeilen_;  // the rows as filled or last saved
    bool geladen_ = false;
    bool geschlossen_ = false;
};
