// The contact query ("Kontaktabfrage"): a child window of the main window
// beside the address editor. Tab 1 holds the filters (match-code range, the
// current contact's dates, who and status, the next contact's dates, contact
// person and kind); entering tab 2 runs the query into its grid. The menu
// "&Menü" (only on tab 2) exports the grid to a workbook, shows and hides
// columns, and prints it; "&Fenster" lists the main window's child windows.
//
// The query reads through a store of its own (ADRKontAbfraLogik); pcADR, the
// editor's store, is only what the opener hands over and is never moved.
// The window tells its opener which address is selected (OnNewSSRow, after a
// run, a move of the current cell and a sort), when it becomes active
// (OnFormActivate) and when it goes (OnFormUnload).
#pragma once

#include <array>
#include <memory>

#include <QList>
#include <QWidget>

#include "addresseditor/core/ADRKontAbfraLogik.h"
#include "ui/widgets/WindowActivation.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;

namespace zk {
class MaskedLineEdit;
namespace grid {
class GridHeaderSort;
class GridWidget;
}  // namespace grid
}  // namespace zk

class ADRKontAbfraFrm : public QWidget {
    Q_OBJECT
public:
    explicit ADRKontAbfraFrm(QWidget* parent = nullptr);
    ~ADRKontAbfraFrm() override;

    // The opener's store (set before Form_Load); kept, never read through.
    ADRV3Cls* pcADR = nullptr;
    // Opens the query's own store and loads the window; false when there is
    // no register to read.
    bool Form_Load();
    ADRKontAbfraLogik& logik() { return logik_; }

    // The filters as the fields hold them.
    KontaktFilter Filter() const;
    // The query into the grid (as entering tab 2 runs it).
    void KontakteAbfragen();
    // The menu's commands.
    void ExcelExport();
    void SpaltenEinAus();
    void Drucken();

    // Controls (the given names).
    QTabWidget* SSTab = nullptr;
    QList<zk::MaskedLineEdit*> Im1;
    std::array<QComboBox*, 2> Cmb1{};
    std::array<QGroupBox*, 2> Frm5{};
    zk::grid::GridWidget* SS = nullptr;
    QMenu* menMenue = nullptr;
    QMenu* menFenster = nullptr;
    std::array<QAction*, 5> menMen{};

signals:
    // The match code of the row that became current (column 1).
    void OnNewSSRow(QString& match);
    void OnFormActivate();
    void OnFormUnload();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* filterTab();
    void tabGewechselt(int tab);
    void zeileMelden(int row);
    void f2(zk::MaskedLineEdit* box);

    ADRKontAbfraLogik logik_;
    std::unique_ptr<zk::grid::GridHeaderSort> sortierung_;
    zk::FensterAktivierung aktivierung_;
    bool FormGeladen_ = false;
    bool entladen_ = false;
    bool abfrageLaeuft_ = false;
};
