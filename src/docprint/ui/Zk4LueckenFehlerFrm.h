// The window "Lückenfehler": after a print run, the positions whose texts
// still hold a fill-in blank "<$>", one row each with the document's number,
// the article number, the description and the line number.
#pragma once

#include <QDialog>

#include "docprint/core/LueckenFehler.h"
#include "grid/core/GridModel.h"

class QPushButton;

namespace zk::grid {
class GridWidget;
}

class Zk4LueckenFehlerFrm : public QDialog, public zk::docprint::LueckenFehlerAnzeige {
    Q_OBJECT
public:
    explicit Zk4LueckenFehlerFrm(QWidget* parent = nullptr);
    ~Zk4LueckenFehlerFrm() override;

    // Appends one row.
    void SetLueckenErrorRow(const QString& nummer, const QString& artikelNr, const QString& bezeichnung,
                            qint32 zeile) override;

    zk::grid::GridModel& SSModel() { return model_; }
    zk::grid::GridWidget& SS() { return *grid_; }

private:
    zk::grid::GridModel model_;
    zk::grid::GridWidget* grid_ = nullptr;
    QPushButton* ok_ = nullptr;
};
