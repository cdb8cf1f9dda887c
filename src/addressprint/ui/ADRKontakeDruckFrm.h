// The contact log printout of one address, ADRKontakeDruckFrm: portrait or
// landscape, with or without the contacts' notes, to the screen or the
// printer. The address editor sets p_cADR (its store, on the address shown)
// and shows it modally.
#pragma once

#include <QDialog>

#include <array>

#include "addresses/core/ADRV3Cls.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

class ADRKontakeDruckFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(ADRV3Cls* p_cADR READ pcADR WRITE setPcADR)
public:
    explicit ADRKontakeDruckFrm(QWidget* parent = nullptr);

    ADRV3Cls* pcADR() const { return adr_; }
    void setPcADR(ADRV3Cls* adr) { adr_ = adr; }

    std::array<QPushButton*, 3> Cmd{};         // screen, printer, cancel
    std::array<QRadioButton*, 2> optFormat{};  // portrait, landscape
    QCheckBox* Chk = nullptr;                  // notes

private:
    void laufen(bool bildschirm);

    ADRV3Cls* adr_ = nullptr;
};
