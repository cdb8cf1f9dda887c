// The array viewer window: the general pick list over a value array.
//
// Opened only through FreieFormel::ArrayViewerZeigen. The logic (layouts,
// search, filter, answer) is Tq4ArrayViewerLogik; the window shows its grid,
// the label with the typed or filter text and the OK, Cancel and Show-all
// buttons, and passes keys and clicks on.
#pragma once

#include <QDialog>
#include <QVariant>

#include "grid/core/Tq4ArrayViewerLogik.h"

class QLabel;
class QPushButton;

namespace zk::grid {
class GridWidget;
}

class Tq4ArrayViewerFrm : public QDialog {
    Q_OBJECT
public:
    explicit Tq4ArrayViewerFrm(QWidget* parent = nullptr);
    ~Tq4ArrayViewerFrm() override;

    void setPElemNr(const QVariant& wert) { logik_.setPElemNr(wert); }
    void Init(qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte);
    qint32 pElemNr() { return logik_.pElemNr(); }
    qint16 pOk() const { return logik_.pOk(); }

    Tq4ArrayViewerLogik& logik() { return logik_; }
    zk::grid::GridWidget& SS() { return *grid_; }
    QLabel& L() { return *label_; }
    QPushButton& Cmd(int i) { return *cmd_[i]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ende(bool ok);
    void zeigen();

    Tq4ArrayViewerLogik logik_;
    zk::grid::GridWidget* grid_ = nullptr;
    QLabel* label_ = nullptr;
    QPushButton* cmd_[3] = {};
};

namespace FreieFormel {

// Shows the array viewer for `werte` in the layout of `aktion`; `elemNr`
// presets a row and comes back as the chosen row, `ok` as -1 or 0.
void ArrayViewerZeigen(qint16 aktion, const QString& caption, const zk::grid::WerteFeld& werte,
                       qint32& elemNr, qint16& ok);

}  // namespace FreieFormel
