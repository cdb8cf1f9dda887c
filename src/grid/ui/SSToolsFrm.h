// SSToolsFrm, the sort and column tool of the price-list grid. The caller
// sets the grid and the action, then shows the window modally; the logic is
// SSToolsLogik (grid/core/SSToolsLogik.h).
#pragma once

#include <QDialog>
#include <memory>

#include "grid/core/SSToolsLogik.h"

class QComboBox;
class QPushButton;
class QStackedWidget;
class QTableWidget;

class SSToolsFrm : public QDialog {
    Q_OBJECT
public:
    explicit SSToolsFrm(QWidget* parent = nullptr);
    ~SSToolsFrm() override;

    void SSTabelle(zk::grid::GridModel* grid) { grid_ = grid; }
    void Aktion(int aktion) { aktion_ = aktion; }
    void HeaderRowToScan(int row) { headerRow_ = row; }

    void laden();
    SSToolsLogik* logik() { return logik_.get(); }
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
    // Enables sorting while a key list holds a column.
    void sortierbarZeigen();

    zk::grid::GridModel* grid_ = nullptr;
    int aktion_ = 0;
    int headerRow_ = 0;
    std::unique_ptr<SSToolsLogik> logik_;
    QStackedWidget* panels_ = nullptr;
    QComboBox* cmb_[6] = {};
    QPushButton* cmd_[2] = {};
    QTableWidget* list_ = nullptr;
    QPushButton* cmd2_[3] = {};
    bool geladen_ = false;
};
