// "Branchen/Partner aktualisieren": the partner companies with a cut-off
// date each; "&Ok" removes a partner's branches from every address the
// partner has not contacted since its cut-off date and shows the log. One
// run per window: "&Ok" stays disabled afterwards. The address editor sets
// pcADR (its open store) and shows the window modally. The work is done by
// ADRBrPartAktLogik.
#pragma once

#include <array>

#include <QDialog>

#include "addresses/core/ADRV3Cls.h"
#include "internal/core/ADRBrPartAktLogik.h"

class QProgressBar;
class QPushButton;

namespace zk::grid {
class GridEditController;
class GridWidget;
}  // namespace zk::grid

class ADRBrPartAktFrm : public QDialog {
    Q_OBJECT
    Q_PROPERTY(ADRV3Cls* pcADR READ pcADR WRITE setPcADR)
public:
    explicit ADRBrPartAktFrm(QWidget* parent = nullptr);

    ADRV3Cls* pcADR() const { return logik_.pcADR(); }
    // Sets the store and lists its partners.
    void setPcADR(ADRV3Cls* adr);

    ADRBrPartAktLogik& logik() { return logik_; }

    zk::grid::GridWidget* SS = nullptr;
    zk::grid::GridEditController* edit = nullptr;  // the editor of the cut-off dates
    std::array<QPushButton*, 2> Cmd{};
    QProgressBar* ProgBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Cmd_Click(int index);

    ADRBrPartAktLogik logik_;
    bool geladen_ = false;
};
