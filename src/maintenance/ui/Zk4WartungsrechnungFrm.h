// "Wartungsrechnung drucken": the maintenance invoice of the customer the
// module editor shows, or of every due customer. The fields give the number
// (one customer), date, the text "Für", the period, programs and/or data,
// the billing mark and a text module; "&OK" runs the invoice run
// (maintenance/core/WartungsRechnungLauf.h) and, after one invoice, opens
// the invoice print dialog on it. The one-row grid `SS` carries the number
// of the invoice written last for that dialog.
#pragma once

#include <array>

#include <QDialog>

#include "grid/core/GridModel.h"
#include "maintenance/core/WartungsGleitung.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Liz2004Cls;
namespace zk::grid {
class GridWidget;
}

class Zk4WartungsrechnungFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4WartungsrechnungFrm(QWidget* parent = nullptr);
    // The editor's record class and the mode (all customers or the one shown).
    void Init(Liz2004Cls& liz, bool alle);
    // Loading: the escalation tables (not for the gallery's sample) and the fields.
    void Form_Load(bool mitTabellen = true);

    std::array<QLineEdit*, 8> Im{};  // 0 number, 1 date, 4 "Für", 5 from, 6 to, 7 text module
    std::array<QRadioButton*, 3> Opt1{};
    QCheckBox* Check_verrechnet_markieren = nullptr;
    QCheckBox* Check_Textbaustein = nullptr;
    QLabel* L2 = nullptr;
    QPushButton* cmdAuswahl = nullptr;
    std::array<QPushButton*, 2> CmdOKAbbruch{};
    zk::grid::GridModel SS;
    zk::grid::GridWidget* ssWidget = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CmdOKAbbruch_Click(int index);
    void Opt1_Click(int index);
    void cmdAuswahl_Click();
    void textbausteinSuchen();
    void einstellungenSchreiben() const;
    void drucken(const QString& nummer);

    Liz2004Cls* liz_ = nullptr;
    bool alle_ = false;
    bool geladen_ = false;
    WartungsGleitung gleitung_;
};
