// The payments window "Zahlungen" of the invoice header window: the invoice
// amount and the open amount shown, the amount paid, the planned and the
// actual payment date (F2 or the button beside it: the date picker), the
// open rest written off as cash discount or rebate, and the cancellation.
//
// It works on a copy of the header window's payment state: "&Ok" hands the
// values back (the header window's save writes them), "&Abbrechen" and the
// close box change nothing. Modal, shown through the window runner. A
// cancellation that may no longer be cleared (saved under the invoicing
// law) shows ticked and disabled; on a read-only header nothing is taken.
#pragma once

#include <QDialog>

#include <array>

#include "invoices/core/RechnungsZahlung.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zk {
class MaskedLineEdit;
}

class Zk4ZahlungenFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4ZahlungenFrm(QWidget* parent = nullptr);
    Zk4ZahlungenFrm(const RechnungsZahlung& zahlung, bool stornoFest, bool nurLesen,
                    QWidget* parent = nullptr);

    // Shows the window modally; true when the user took the values with "&Ok".
    bool ausfuehren();
    // The payment state as the window holds it after "&Ok" (before: as given).
    const RechnungsZahlung& zahlung() const { return zahlung_; }

    QLabel* LRBet = nullptr;
    QLabel* LOffen = nullptr;
    zk::MaskedLineEdit* EZBet = nullptr;
    zk::MaskedLineEdit* EPDat = nullptr;
    zk::MaskedLineEdit* EIDat = nullptr;
    QToolButton* CmdIDat = nullptr;
    QCheckBox* ChkSkonto = nullptr;
    QCheckBox* ChkStorno = nullptr;
    std::array<QPushButton*, 2> Cmd{};  // "&Ok", "&Abbrechen"

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void aufbauen();
    void zeigen();
    void offenZeigen();
    void datumSuchen();
    void ok();

    RechnungsZahlung zahlung_;
    bool stornoFest_ = false;
    bool nurLesen_ = false;
    bool genommen_ = false;
};
