// frmSortSS, the sort tool of any list grid: sort by up to three columns,
// show and hide columns, show or hide the marked rows. The caller sets the
// grid (gSortSS) and the action, then shows the window modally; the logic
// is SortSSLogik (grid/core/SortSSLogik.h).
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

namespace zk::grid {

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
    SortSSLogik* logik() { return logik_.get(); }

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
    std::unique_ptr<SortSSLogik> logik_;
    QStackedWidget* panels_ = nullptr;
    QComboBox* cmb_[6] = {};
    QPushButton* cmd_[2] = {};
    QListWidget* list_ = nullptr;
    QPushButton* cmd2_[3] = {};
    QRadioButton* opt_[3] = {};
    QPushButton* cmd3_[2] = {};
    bool geladen_ = false;
};
