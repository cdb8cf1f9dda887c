// The currency dialog of a price list: it shows the state of its logic
// (Zk4PrLiWaehLogik) and hands the code typed to it.
#pragma once

#include <QDialog>

#include "pricelist/core/Zk4PrLiWaehLogik.h"

class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

// "Währung der Preisliste auswählen": the currency code of the current list,
// stored when the dialog closes, however it closes.
class Zk4PrLiWaehFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4PrLiWaehFrm(QWidget* parent = nullptr);
    bool prepare();
    bool Form_Open();

    QLabel* LName = nullptr;
    zk::MaskedLineEdit* TWaehrung = nullptr;
    QPushButton* CmdOk = nullptr;

public slots:
    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    Zk4PrLiWaehLogik logik_;
};
