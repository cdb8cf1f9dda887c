// The trade directory printout ADRBranchenDruckFrm: a range of trade numbers,
// the notes switch, and the run to the screen or the printer (BranchenDruck).
// The address editor sets pcADR (its open store) and shows it modally.
#pragma once

#include <QDialog>

#include <array>

#include "addresses/core/ADRV3Cls.h"

class QCheckBox;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}

class ADRBranchenDruckFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(ADRV3Cls* pcADR READ pcADR WRITE setPcADR)
public:
    explicit ADRBranchenDruckFrm(QWidget* parent = nullptr);

    ADRV3Cls* pcADR() const { return adr_; }
    void setPcADR(ADRV3Cls* adr) { adr_ = adr; }

    std::array<zk::MaskedLineEdit*, 2> Im{};  // from, to
    QCheckBox* ChkAnm = nullptr;
    std::array<QPushButton*, 3> Cmd{};  // screen, printer, cancel

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void laufen(bool bildschirm);
    void branchenWahl(zk::MaskedLineEdit& feld);

    ADRV3Cls* adr_ = nullptr;
};
