// The supplier assessment window of one address: the assessments in a grid
// with three header rows and an average row, the details and the text of
// the current row below, sorting by a header click, deletion of the
// selected rows and the printout.
//
// The address editor sets the properties AdrClass (its open store), AktMatch
// and AdrFileLock before it runs the window; the window loads when shown
// (or through Laden). The grid and its rules are LiefBeurtAdrLogik's.
#pragma once

#include <memory>

#include <QDialog>

#include "suppliers/core/LiefBeurtAdrLogik.h"

class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

namespace zk::grid {
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid
namespace zk::print {
class PrintEngine;
}

class LiefBeurtAdrFrm : public QDialog {
    Q_OBJECT
public:
    explicit LiefBeurtAdrFrm(QWidget* parent = nullptr);
    ~LiefBeurtAdrFrm() override;

    // Loads from the properties set by the opener.
    void Laden();
    void ZeileAnzeigen(int r);
    // Menu entries: 0 deletes the selected rows, 1 prints.
    void menBearbeiten_Click(int index);
    // A click on a column header.
    void SS_BeforeUserSort(int col);
    // The print choice, then the printout.
    void LiefBeurtDrucken();

    LiefBeurtAdrLogik& logik() { return logik_; }

    QMenuBar* menuBar = nullptr;
    QMenu* menBearb = nullptr;
    QList<QAction*> menBearbeiten;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    QWidget* SSPan = nullptr;
    QGroupBox* TqFrm[4] = {};
    QLabel* L0[11] = {};
    QLabel* L0a[14] = {};
    QPlainTextEdit* Txt = nullptr;
    QPushButton* Cmd0 = nullptr;
    std::unique_ptr<zk::print::PrintEngine> PP;

public slots:
    // Closing (OK, Esc, the close box) keeps the window's place and size.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void zeileEins();

    LiefBeurtAdrLogik logik_;
    bool geladen_ = false;
};
