// "Kategorien": the category table of the current price list in a grid of
// 410 rows, with the workbook import of its edit menu. The window opens the
// list when it is built and writes the table back when it closes; the rows,
// the chain and the import are Zk4KatBearbLogik's, the key table of the
// cell editor that of the group tables.
#pragma once

#include <QDialog>

#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4KatBearbLogik.h"

class QAction;
class QMenuBar;

namespace zk::grid {
class GridEditController;
class GridWidget;
}  // namespace zk::grid

class Zk4KatBearbFrm : public QDialog {
    Q_OBJECT
public:
    explicit Zk4KatBearbFrm(QWidget* parent = nullptr);
    ~Zk4KatBearbFrm() override;

    // The menu command: the window over the current price list, modal; only
    // in the maker-internal mode (the menu item is hidden outside it, the
    // command asks again and says why not).
    static void Zeigen();

    // Whether the current price list could be opened.
    bool geladen() const { return geladen_; }
    // "Excel-Kategorien einlesen".
    void ExcelImport();

    zk::grid::GridModel& model() { return model_; }
    zk::grid::GridEditController& editor() { return *edit_; }
    Zk4KatBearbLogik& logik() { return logik_; }

    QMenuBar* menu = nullptr;
    QAction* menImport = nullptr;
    zk::grid::GridWidget* SS = nullptr;

public slots:
    void done(int r) override;

protected:
    bool event(QEvent* e) override;

private:
    void tasteGedrueckt(qint16& key, qint16& shift);
    void gehe(int col, int row);
    void editorSchalten(bool ein);
    void entladen();

    zk::grid::GridModel model_;
    Zk4KatBearbLogik logik_{model_};
    zk::grid::GridEditController* edit_ = nullptr;
    bool geladen_ = false;
    bool entladen_ = false;
};
