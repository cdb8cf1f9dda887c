// The new-entry dialog "Anlegen": the proposed number of a kind, the entry's
// text and, for kind L, its period. The editor sets the logic's parameters,
// calls Laden and runs the dialog; the logic then says whether an entry was
// created and under which number.
#pragma once

#include <QDialog>

#include "searchtables/core/SuchTabNeu3Logik.h"

class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class SuchTabNeu3Frm : public QDialog {
    Q_OBJECT
public:
    explicit SuchTabNeu3Frm(QWidget* parent = nullptr);

    SuchTabNeu3Logik& logik() { return logik_; }
    // Captions, masks and the proposal for the kind the logic holds.
    void Laden();

    QLabel* L[4] = {};
    zk::MaskedLineEdit* Im[3] = {};
    QPushButton* Cmd1[2] = {};

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void EintragAnlegen();

    SuchTabNeu3Logik logik_;
};
