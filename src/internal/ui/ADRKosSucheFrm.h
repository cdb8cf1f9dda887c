// "Kostenstelle suchen": picks a cost centre from the cost-centre workbook of
// the address folder (internal/core/LizKostenstellen.h). The caller sets
// `KosV` and `KosW` (the address's sales and maintenance cost centres, shown
// for reference), runs the dialog and reads `Ok` and `Kos`. "&Ok", Enter or
// a double-click take the active row's code; "&Ok" on an empty list does
// nothing; "&Abbrechen" leaves `Ok` false.
#pragma once

#include <array>

#include <QDialog>

#include "grid/core/GridModel.h"

class QLabel;
class QPushButton;
namespace zk::grid {
class GridWidget;
}

class ADRKosSucheFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString KosV MEMBER KosV)
    Q_PROPERTY(QString KosW MEMBER KosW)
    Q_PROPERTY(QString Kos MEMBER Kos)
    Q_PROPERTY(bool Ok MEMBER Ok)
public:
    explicit ADRKosSucheFrm(QWidget* parent = nullptr);
    void Form_Load();

    QString KosV, KosW, Kos;
    bool Ok = false;

    std::array<QLabel*, 5> L2{};
    zk::grid::GridModel SSModell;
    zk::grid::GridWidget* SS = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void KostenstelleUebernehmen();
    bool geladen_ = false;
};
