// "Lizenzdaten ausdrucken": the parameters of a printout of the customer
// administration over a range of addresses, master sheets (action 0) or
// maintenance invoices (action 1). The caller sets the action and the
// range, shows the dialog modally and reads the button that closed it and
// the values typed; the dialog prints nothing itself. A button or Esc only
// hides it; destroying it writes the texts "Für" and the period under the
// kind of maintenance chosen.
#pragma once

#include <array>

#include <QDialog>

class ADRV3Cls;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
namespace zk {
class MaskedLineEdit;
}

class frmLIZVonBis : public QDialog {
    Q_OBJECT
public:
    explicit frmLIZVonBis(QWidget* parent = nullptr);
    ~frmLIZVonBis() override;

    // Set before the dialog is shown (or loaded).
    void WAktion(int aktion) { aktion_ = aktion; }
    void DrAktion(int aktion) { aktion_ = aktion; }
    void VonNr(const QString& match);
    void ADRCls(ADRV3Cls* adr) { adr_ = adr; }
    void PrList(const QString& liste);

    QString VonNr() const;
    QString BisNr() const;
    int WelcherButton() const { return button_; }  // 0 printer, -1 screen, 1 cancelled
    QString ReNummer() const;
    QString ReDat() const;
    QString PrList() const;
    QString RechZweck() const;
    QString LeistZeit() const;
    QString DruckSchacht() const { return {}; }
    bool ProgWartung() const;
    QString PruefDatum() const;
    int NurProtokoll() const;

    void Form_Load();
    void Form_Unload();

    std::array<QLabel*, 2> L1{};
    std::array<zk::MaskedLineEdit*, 2> SE{};
    std::array<zk::MaskedLineEdit*, 6> RE{};
    QPushButton* Command1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 2> Opt1{};
    QCheckBox* Chk = nullptr;
    std::array<QPushButton*, 3> C1{};
    QGroupBox* Rechnungsoptionen = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void C1_Click(int index);
    void Command1_Click();
    void Opt1_Click();
    void adresseSuchen(zk::MaskedLineEdit& feld, int taste);

    int aktion_ = 0;
    int button_ = 1;
    bool geladen_ = false;
    bool entladen_ = false;
    ADRV3Cls* adr_ = nullptr;
};
