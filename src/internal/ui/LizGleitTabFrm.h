// "Gleitungstabellen bearbeiten": the two escalation index tables, one at a
// time in a grid. "&Ok" writes the shown table and shows the one chosen in
// the list; "A&bbrechen" and the close box write nothing. The rules and the
// file live in LizGleitTabLogik.
#pragma once

#include <array>

#include <QDialog>

#include "internal/core/LizGleitTabLogik.h"

class QComboBox;
class QLabel;
class QPushButton;
namespace zk::grid {
class GridEditController;
class GridWidget;
}  // namespace zk::grid

class LizGleitTabFrm : public QDialog {
    Q_OBJECT
public:
    explicit LizGleitTabFrm(QWidget* parent = nullptr);
    LizGleitTabLogik& logik() { return logik_; }
    // Loading: the grid set up and the "WB" table read.
    void Form_Load();

    QComboBox* Combo = nullptr;
    std::array<QPushButton*, 2> Cmd{};
    zk::grid::GridWidget* SS = nullptr;
    zk::grid::GridEditController* edit = nullptr;
    QLabel* Tx = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cmd_Click(int index);

    LizGleitTabLogik logik_;
    bool geladen_ = false;
};
