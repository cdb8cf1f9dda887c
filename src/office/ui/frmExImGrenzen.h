// The selection limits of an export ("Auswahlkriterien für den Export festlegen").
//
// One grid row per field with its from- and to-limit, F2 and F3 lookups on
// the article, address and branch rows, and the sort field. The caller fills
// gParameter and pAuswahl (the fields chosen for the export), calls
// Form_Load and shows the window modally; the closing writes the results
// into gParameter. The rows and rules are ExImGrenzenLogik's.
#pragma once

#include <QDialog>

#include "grid/core/GridModel.h"
#include "office/core/ExImGrenzenLogik.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace zk::grid {
class GridEditController;
class GridWidget;
}  // namespace zk::grid

class frmExImGrenzen : public QDialog {
    Q_OBJECT
public:
    explicit frmExImGrenzen(QWidget* parent = nullptr);

    QStringList pAuswahl;  // set before Form_Load

    // Copies gParameter, empties it and builds the rows and the sort list.
    void Form_Load();

    zk::office::ExImGrenzenLogik& logik() { return logik_; }
    zk::grid::GridModel& model() { return model_; }
    zk::grid::GridEditController& editor() { return *edit_; }

    zk::grid::GridWidget* SS = nullptr;
    QPushButton* cmd1[2] = {};
    QGroupBox* Frame1 = nullptr;
    QLabel* L1 = nullptr;
    QComboBox* Combo1 = nullptr;

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void editorEinstellen(int col, int row);
    void tasteGedrueckt(qint16& key, qint16& shift);
    void suchen(int taste);
    void zelleSetzen(const QString& text);
    void ok();

    zk::grid::GridModel model_;
    zk::office::ExImGrenzenLogik logik_;
    zk::grid::GridEditController* edit_ = nullptr;
    bool geschlossen_ = false;
};
