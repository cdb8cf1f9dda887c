// The dialog "Rechnung generieren" of the delivery-note list: the proposed
// invoice number, the choice between the detailed invoice and group sums
// with the take-over options, the price bases, and Ok that runs the choice
// over the list's marked notes (Zk4LiefToRechLogik).
#pragma once

#include <QDialog>

#include "deliverynotes/core/Zk4LiefToRechLogik.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zk {
class MaskedLineEdit;
}
namespace zk::grid {
class GridModel;
}

class Zk4LiefToRechFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4LiefToRechFrm(QWidget* parent = nullptr);
    ~Zk4LiefToRechFrm() override;

    // Opens the files and shows the dialog modally; nothing is shown when a
    // file cannot be opened.
    Q_INVOKABLE void Form_Open();
    // The grid the run reads; without one the list window it belongs to.
    void setGrid(zk::grid::GridModel* grid) { grid_ = grid; }

    QLabel* L0 = nullptr;
    zk::MaskedLineEdit* Im = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Opt[2] = {};
    QCheckBox* Chk1[3] = {};
    QPushButton* Cmd1 = nullptr;
    QPushButton* Cmd2[2] = {};

    void Opt_Click(int index);
    void CMD1_Click();
    void Cmd2_Click(int index);
    zk::deliverynotes::UebernahmeOptionen Optionen() const;
    const zk::deliverynotes::LaufErgebnis& Ergebnis() const { return ergebnis_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    zk::grid::GridModel* Liste();

    Zk4LiefToRechLogik logik_;
    zk::grid::GridModel* grid_ = nullptr;
    zk::deliverynotes::LaufErgebnis ergebnis_;
    bool geladen_ = false;
};
