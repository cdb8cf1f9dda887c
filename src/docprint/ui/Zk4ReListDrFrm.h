// "Rechnungsliste drucken": the choice between the one-line invoice list
// with net amounts and the two-line list, to the screen or the printer.
// The invoice list window sets ZFRKan (its open invoice file) and pSS (its
// grid, whose rows are printed) and shows the dialog.
#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

class Zk4ReListDrFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ZFRKan MEMBER ZFRKan)
    Q_PROPERTY(QObject* pSS MEMBER pSS)
public:
    explicit Zk4ReListDrFrm(QWidget* parent = nullptr);

    int ZFRKan = 0;
    // The list printed: the list window's grid; none prints nothing.
    QObject* pSS = nullptr;

    void RechnungslisteDrucken(bool bildschirm);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QPushButton*, 3> Cmd{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cmd_Click(int index);
};
