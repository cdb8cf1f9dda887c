// The data-carrier dialog: the carrier file, the option of the mode and the
// forwarding address; Ok runs the mode's export or import
// (Zk4LiefExpImpLogik). `pAktion`: 1 export and 2 import of delivery notes,
// 3 export and 4 import of quotes.
#pragma once

#include <QDialog>

#include "deliverynotes/core/Zk4LiefExpImpLogik.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace zk {
class MaskedLineEdit;
}
namespace zk::grid {
class GridModel;
}

class Zk4LiefExpImpFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int pAktion READ pAktion WRITE setPAktion)
public:
    explicit Zk4LiefExpImpFrm(QWidget* parent = nullptr);
    ~Zk4LiefExpImpFrm() override;

    int pAktion() const { return aktion_; }
    void setPAktion(int aktion) { aktion_ = aktion; }
    // The list grid an export reads; without one the open list of the mode's kind.
    void setGrid(zk::grid::GridModel* grid) { grid_ = grid; }
    const QString& Datei() const { return datei_; }
    bool Geaendert() const { return geaendert_; }

    QLabel* L[3] = {};
    QPushButton* CmdExpDatei = nullptr;
    QCheckBox* Chk = nullptr;
    QPushButton* Cmd[2] = {};
    zk::MaskedLineEdit* Im = nullptr;

    void CmdExpDatei_Click();
    void Cmd_Click(int index);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    zk::grid::GridModel* Liste();

    int aktion_ = 0;
    QString datei_;
    zk::grid::GridModel* grid_ = nullptr;
    bool geladen_ = false;
    bool geaendert_ = false;
};
