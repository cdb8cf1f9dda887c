// "Form1": the news assignment check ("Prüfung 1 - ADR & Lizenzen") and the
// last turnover list ("Prüfung 2 - Rechnungen"), one on each tab, each
// writing a text file into the export folder. "&Ok" runs the check of the
// selected tab and closes the window. Nothing in the program opens it; it is
// registered by its class name for callers. The work is done by
// AdrNewsChkLogik.
#pragma once

#include <array>

#include <QDialog>

class QLabel;
class QPushButton;
class QTabWidget;

class AdrNewsChkFrm : public QDialog {
    Q_OBJECT
public:
    explicit AdrNewsChkFrm(QWidget* parent = nullptr);

    QString ausgabePfad() const { return pfad_; }

    QTabWidget* SSTab1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 2> Label1{};
    std::array<QPushButton*, 2> Command1{};

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SSTab1_Click();
    void Command1_Click(int index);

    QString pfad_;
    bool geladen_ = false;
};
