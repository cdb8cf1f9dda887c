// "Anbotsliste drucken": the quote list or the quote tracking of the quote
// list window's rows, with the further address lines and the notes as
// options, to the screen or the printer. The quote list window sets ZFAKan
// (its quote file), ZFFKan and ZFFInd (its `.Z5F`) and pSS (its grid) and
// shows the dialog.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class Zk4AnListDrFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ZFAKan MEMBER ZFAKan)
    Q_PROPERTY(int ZFFKan MEMBER ZFFKan)
    Q_PROPERTY(int ZFFInd MEMBER ZFFInd)
    Q_PROPERTY(QObject* pSS MEMBER pSS)
public:
    explicit Zk4AnListDrFrm(QWidget* parent = nullptr);

    int ZFAKan = 0, ZFFKan = 0, ZFFInd = 0;
    // The list printed: the list window's grid; none prints nothing.
    QObject* pSS = nullptr;

    void AnbotslisteDrucken(bool bildschirm);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QCheckBox*, 2> Check1{};
    std::array<QPushButton*, 3> Cmd{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cmd_Click(int index);
};
