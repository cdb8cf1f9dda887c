// "Wartungsanbote generieren": the maintenance quote run of the
// maker-internal mode. The user names the new quote project (proposed: the
// current project's folder and "Wartungsanbote") and the price list; "&Ok"
// runs the quote run (maintenance/core/WartungsAnbote.h), prints its error
// log when it has entries, and closes the dialog, as "&Abbrechen" does.
#pragma once

#include <array>

#include <QDialog>

#include "grid/core/GridModel.h"

class QLabel;
class QProgressBar;
class QPushButton;

class LizWartungsAnbote : public QDialog {
    Q_OBJECT
public:
    explicit LizWartungsAnbote(QWidget* parent = nullptr);
    void Form_Load();

    std::array<QLabel*, 2> L1{};
    QLabel* LblProj = nullptr;
    QLabel* LblPrLi = nullptr;
    QPushButton* cmdPrjAuswahl = nullptr;
    QPushButton* CmdPrLiAuswahl = nullptr;
    std::array<QPushButton*, 2> Cmd{};
    QProgressBar* ProgBar = nullptr;
    zk::grid::GridModel SS;  // the run's work table, not shown

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdPrjAuswahl_Click();
    void CmdPrLiAuswahl_Click();
    void Cmd_Click(int index);
    void GenerateMaintenanceQuotes();

    bool geladen_ = false;
};
