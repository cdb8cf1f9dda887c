// "Rechnungsliste drucken": the choice between the one-line invoice list
// with net amounts and the two-line list, to the screen or the printer.
// The invoice list window sets ZFRKan (its open invoice file) and shows the
// dialog; the rows are those of that window's grid.
#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace zk::grid {
class GridModel;
}

class Zk4ReListDrFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int ZFRKan MEMBER ZFRKan)
public:
    explicit Zk4ReListDrFrm(QWidget* parent = nullptr);

    int ZFRKan = 0;
    // The list printed; by default the invoice list window's grid.
    void setListe(zk::grid::GridModel* liste) { liste_ = liste; }

    void RechnungslisteDrucken(bool bildschirm);

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QPushButton*, 3> Cmd{};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Cmd_Click(int index);
    zk::grid::GridModel* liste_ = nullptr;
};
