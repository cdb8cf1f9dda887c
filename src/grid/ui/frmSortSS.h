// The two grid tool windows: frmSortSS (sort by up to three columns, show and
// hide columns, show or hide marked rows; for any list grid, reached through
// gSortSS) and SSToolsFrm (sort and column choice of the price-list grid).
// Both are shown modally by their callers after setting their properties;
// the logic is in grid/core/SortSSLogik.h.
#pragma once

#include <QDialog>
#include <memory>

#include "base/core/ProcessWide.h"
#include "grid/core/SortSSLogik.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;

namespace zk::grid {

class GridWidget;

// gSortSS: the grid frmSortSS works on, set by the caller before showing it.
struct SortSSRef {
    GridModel* gSortSS = nullptr;
};
using SortSSSlot = ProcessWide<SortSSRef>;

}  // namespace zk::grid

class frmSortSS : public QDialog {
    Q_OBJECT
public:
    explicit frmSortSS(QWidget* parent = nullptr);
    ~frmSortSS() override;

    void Aktion(int aktion) { aktion_ = aktion; }
    void ScanHeaderRow(int row) { scanHeaderRow_ = row; }

    // Builds the panel of the chosen action (the window's load step).
    void laden();
    zk::grid::SortSSLogik* logik() { return logik_.get(); }

    QComboBox* Cmb(int i) { return cmb_[i]; }
    QPushButton* Cmd(int i) { return cmd_[i]; }
    QListWidget* List1() { return list_; }
    QPushButton* Cmd2(int i) { return cmd2_[i]; }
    QRadioButton* Opt(int i) { return opt_[i]; }
    QPushButton* Cmd3(int i) { return cmd3_[i]; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    void keyPressEvent(QKeyEvent* e) override;               // F1: help; Escape closes
    bool eventFilter(QObject* watched, QEvent* e) override;  // Up and Down in a closed key list

private:
    int aktion_ = 0;
    int scanHeaderRow_ = 0;
    std::unique_ptr<zk::grid::SortSSLogik> logik_;
    QStackedWidget* panels_ = nullptr;
    QComboBox* cmb_[6] = {};
    QPushButton* cmd_[2] = {};
    QListWidget* list_ = nullptr;
    QPushButton* cmd2_[3] = {};
    QRadioButton* opt_[3] = {};
    QPushButton* cmd3_[2] = {};
    bool geladen_ = false;
};

class SSToolsFrm : public QDialog {
    Q_OBJECT
public:
    explicit SSToolsFrm(QWidget* parent = nullptr);
    ~SSToolsFrm() override;

    void SSTabelle(zk::grid::GridModel* grid) { grid_ = grid; }
    void Aktion(int aktion) { aktion_ = aktion; }
    void HeaderRowToScan(int row) { headerRow_ = row; }

    void laden();
    zk::grid::SSToolsLogik* logik() { return logik_.get(); }
    QComboBox* Cmb(int i) { return cmb_[i]; }
    QPushButton* Cmd(int i) { return cmd_[i]; }
    QTableWidget* SS() { return list_; }
    QPushButton* Cmd2(int i) { return cmd2_[i]; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;  // F1: help; Escape does not close

private:
    void listeUebernehmen();
    void listeZeigen();

    zk::grid::GridModel* grid_ = nullptr;
    int aktion_ = 0;
    int headerRow_ = 0;
    std::unique_ptr<zk::grid::SSToolsLogik> logik_;
    QStackedWidget* panels_ = nullptr;
    QComboBox* cmb_[6] = {};
    QPushButton* cmd_[2] = {};
    QTableWidget* list_ = nullptr;
    QPushButton* cmd2_[3] = {};
    bool geladen_ = false;
};
