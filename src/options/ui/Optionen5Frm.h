// The options dialog: seven pages of the user's and the workstation's
// settings. The window shows an OptionenModell and hands every decision to
// Optionen5Logik; it is opened modally through the window runner by
// Optionen5Frm::Anzeigen (the main menu's "&Optionen").
#pragma once

#include <array>

#include <QDialog>

#include "options/core/Optionen5Logik.h"
#include "options/core/OptionenModell.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace zk {
class MaskedLineEdit;
}

class Optionen5Frm : public QDialog {
    Q_OBJECT
public:
    Optionen5Frm(const OptionenSchriften& schriften, OptionenHauptfenster haupt, QWidget* parent = nullptr);

    // Shows the dialog modally; stores the settings when it closes with OK.
    static void Anzeigen(OptionenHauptfenster haupt = {});

    // The windows of other subsystems the dialog opens by class name through
    // the dialog registry: the mail signature (Command1) and the
    // price-database access data (cmdBDBZugangsDaten).
    static inline const QString kSignatureWindow = QStringLiteral("frmEMailSignatur");
    static inline const QString kPriceDatabaseAccessWindow = QStringLiteral("Opt_BDBZugangFrm");
    static QStringList OtherWindows() { return {kSignatureWindow, kPriceDatabaseAccessWindow}; }

    // The opening: form adaptation, pages, settings.
    void Form_Load();
    // True once the closing sequence has run.
    bool geschlossen() const { return geschlossen_; }
    const zk::OptionenModell& modell() const { return m_; }

    // Controls under the names the pages give them.
    QTabWidget* SSTab = nullptr;
    std::array<QPushButton*, 2> cmdBeenden{};  // 0 cancel, 1 OK
    QTreeWidget* ListView1 = nullptr;
    QPushButton* cmdChange = nullptr;
    QGroupBox* Frame1_0 = nullptr;
    std::array<QPushButton*, 2> cmdProfil{};
    std::array<zk::MaskedLineEdit*, 11> E1{};
    std::array<QLabel*, 8> L2{};
    QPushButton* CSCmd = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdBDBZugangsDaten = nullptr;
    std::array<QGroupBox*, 4> Frame3{};
    std::array<QLabel*, 3> EColor{};
    std::array<QPushButton*, 6> cmdHinterGr{};  // indexes 0, 1, 2, 10, 11, 12
    std::array<QRadioButton*, 3> BildOpt{};
    QSlider* Slider1 = nullptr;
    QLabel* L3_6 = nullptr;
    QLabel* L3_9 = nullptr;
    QLabel* L3_10 = nullptr;
    QComboBox* cmbScreenFont = nullptr;
    QComboBox* cmbSpracheDialog = nullptr;
    QComboBox* cmbSpracheDruck = nullptr;
    QComboBox* cmbHilfe = nullptr;
    QSpinBox* SpinMenEntries = nullptr;
    QCheckBox* chkBeep = nullptr;
    std::array<QGroupBox*, 4> Frame4{};
    std::array<QCheckBox*, 4> FZChk{};
    QCheckBox* ChkDoppel = nullptr;
    std::array<QComboBox*, 2> cmbDruckFont{};
    QLabel* L4_2 = nullptr;
    QLabel* L4_3 = nullptr;
    QLabel* L4_4 = nullptr;
    QLabel* L4_5 = nullptr;
    QLabel* L4_6 = nullptr;
    QComboBox* CmbLayout = nullptr;
    std::array<zk::MaskedLineEdit*, 3> E3{};
    QPushButton* CmdLogo = nullptr;
    QPushButton* CmdWZ = nullptr;
    QGroupBox* Frame5_0 = nullptr;
    std::array<QCheckBox*, 3> Chk5{};
    std::array<QRadioButton*, 2> optInputOverwritePasteMode{};
    QGroupBox* Frame6_0 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QPushButton* cmdWiederHerst = nullptr;
    QListWidget* List6 = nullptr;
    std::array<QGroupBox*, 4> TqFrame{};  // TqFrame1..TqFrame4 at 0..3
    std::array<QCheckBox*, 2> Check1{};
    QLabel* LinkLabelCtl1_0 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLabel* TqLabel1_2 = nullptr;
    QLabel* TqLabel1_6 = nullptr;
    QPushButton* Command2 = nullptr;
    std::array<zk::MaskedLineEdit*, 7> TqTextBox51{};
    QPushButton* CmdMatch = nullptr;

    // Page activation: only the current page's controls are enabled.
    void SeiteFreigeben();
    // The country choice of E1(8).
    void LaenderWahl();
    // The pick of the firm's own address (CmdMatch, F2 in TqTextBox51(2)).
    void EigenenMatchWaehlen();
    // The help topic of the current page (F1): 1003001 for the first page
    // up to 1003007 for the seventh.
    qint32 HelpContextID() const;

public slots:
    void accept() override;  // OK
    void reject() override;  // cancel and Esc

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void aufbauen();
    void zeigen();
    void uebernehmen();
    void farbeWaehlen(int knopf);
    void farbenZeigen();
    void druckFontGewaehlt(int liste);
    bool schliessen();

    Optionen5Logik logik_;
    OptionenHauptfenster haupt_;
    zk::OptionenModell m_;
    bool abgebrochen_ = false;
    bool geschlossen_ = false;
    bool zeigt_ = false;
};
