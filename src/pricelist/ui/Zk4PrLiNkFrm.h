// The decimals dialog of a price list: it shows the state of its logic
// (Zk4PrLiNkLogik) and hands the user's choice to it.
#pragma once

#include <QDialog>

#include "pricelist/core/Zk4PrLiNkLogik.h"

class QPushButton;
class QSpinBox;

// "Nachkommastellen für Preisliste": the decimals of the current list, 2 or 3.
class Zk4PrLiNkFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4PrLiNkFrm(QWidget* parent = nullptr);
    // Opens the current list; false when it cannot be opened (not shown).
    bool prepare();
    // Opens the current list and runs the dialog modally.
    bool Form_Open();

    QSpinBox* Spin = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAbbrechen = nullptr;

public slots:
    void accept() override;
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Zk4PrLiNkLogik logik_;
};
