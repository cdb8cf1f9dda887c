// "Liste der offenen Posten drucken", "Mahnungen drucken", "Seriendruck der
// Mahnungen": the options of the open-items list and of dunning letters
// and where they go. The documents' MahnDialog sets the window up for its
// mode, shows it and reads it back through zk::MahnDruckDialog; the window
// itself only keeps its controls and the button that closed it.
#pragma once

#include <QDialog>

#include <array>

#include "documents/core/MahnDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zk {
class MaskedLineEdit;
}

class Zk4MahnDruckFrm : public QDialog, public zk::MahnDruckDialog {
    Q_OBJECT
public:
    explicit Zk4MahnDruckFrm(QWidget* parent = nullptr);

    void setCaption(const QString& text) override { setWindowTitle(text); }
    void setHeightTwips(int twips) override { hoehe_ = twips; }
    void setChkCaption(const QString& text) override;
    bool chkChecked() const override;
    void setCheck1Visible(bool visible) override;
    void setCheck1Checked(bool checked) override;
    bool check1Checked() const override;
    void setL1Caption(int index, const QString& text) override;
    void setL1Visible(int index, bool visible) override;
    void setSEVisible(int index, bool visible) override;
    void setSEText(int index, const QString& text) override;
    void setSEValue(int index, double wert) override;
    QString seText(int index) const override;
    void setFrame1Visible(bool visible) override;
    bool option1Value(int index) const override;
    void setCmdVisible(int index, bool visible) override;
    void setCmdEnabled(int index, bool enabled) override;
    qint16 GetButton() const override { return knopf_; }

    std::array<QLabel*, 7> L1{};
    std::array<zk::MaskedLineEdit*, 7> SE{};  // 2..6
    QCheckBox* Check1 = nullptr;
    QCheckBox* Chk = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    std::array<QPushButton*, 4> Cmd{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void textbausteinSuchen(int index);

    qint16 knopf_ = 0;
    int hoehe_ = 0;
};
