// The validation window: the data of the validated carrier above, one grid
// of the findings below (list, severity, message, subject, detail,
// location), and Close. Filled through ValidationAnzeige and shown modally.
#pragma once

#include <memory>

#include <QDialog>

#include "a2063/core/ValidationAnzeige.h"
#include "grid/core/GridModel.h"

class QLabel;
class QPushButton;

namespace zk {
class ElidingLabel;
}
namespace zk::grid {
class GridWidget;
}

class ValidationFrm : public QDialog, public zk::a2063::ValidationAnzeige {
    Q_OBJECT
public:
    explicit ValidationFrm(QWidget* parent = nullptr);
    ~ValidationFrm() override;

    void SetPhase(std::shared_ptr<zk::a2063::AbfComPhase> phase) override;
    void SetValidationResults(std::shared_ptr<zk::a2063::AbfComValidationResults> ergebnisse) override;

    std::shared_ptr<zk::a2063::AbfComPhase> Phase;
    std::shared_ptr<zk::a2063::AbfComValidationResults> ValidationResults;

    zk::grid::GridModel& SSModel() { return model_; }
    QLabel* Kopf = nullptr;  // heading of the carrier data
    zk::ElidingLabel* Datei = nullptr;
    QLabel* Datum = nullptr;
    QLabel* Programm = nullptr;
    QLabel* LVArt = nullptr;
    QPushButton* Schliessen = nullptr;

private:
    void DatentraegerZeigen();

    zk::grid::GridModel model_;
    zk::grid::GridWidget* grid_ = nullptr;
    QWidget* angaben_ = nullptr;  // the carrier block, hidden without carrier data
};
