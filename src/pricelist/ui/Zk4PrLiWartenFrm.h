// "Preise warten": the parameters of one price-maintenance run of the
// price-list editor, either a conversion of the four price columns or the
// transfer of one price column into another.
//
// The caller sets WaehrPrLi, runs the dialog modally (Form_Open) and reads
// the chosen run from ergebnis(); Ok is 0 when the user cancelled.
#pragma once

#include <QDialog>

#include <array>

#include "pricelist/core/Zk4PrLiWartenLogik.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zk {
class MaskedLineEdit;
}

class Zk4PrLiWartenFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4PrLiWartenFrm(QWidget* parent = nullptr);

    QString WaehrPrLi;  // the list's currency code, the second kind of every line
    int Ok = 0;         // 0 cancelled, 1 conversion, 2 transfer

    // Fills the kind lists with WaehrPrLi and the factor format with the
    // list's decimals, then runs the dialog.
    void Form_Open();
    void Form_Load();
    // The run as the user set it (ok = Ok).
    PreisWartung ergebnis() const;

    std::array<QRadioButton*, 2> Opt{};
    QGroupBox* FraUmr = nullptr;
    QGroupBox* FraUeb = nullptr;
    std::array<QComboBox*, 5> CboOp{};
    std::array<zk::MaskedLineEdit*, 5> TxtFak{};
    std::array<QComboBox*, 5> CboKen{};
    QComboBox* CboVon = nullptr;
    QComboBox* CboNach = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAbbrechen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void artGewaehlt();
};
