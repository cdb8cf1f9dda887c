// The group-table editor: one group table of the current price list in a grid.
//
// A child window of the main window. The caller sets the open .ZMP and the
// table (pAktion 1 discount groups, 2 goods groups, 3 cost types, 4 VAT
// groups) and calls Form_Load; the table is written back when the window
// closes. The rows, the chain and the printout are Zk4RabBearbLogik's; this
// window lays out the controls and moves the cell editor.
#pragma once

#include <QWidget>

#include <memory>

#include "grid/core/GridModel.h"
#include "pricelist/core/Zk4RabBearbLogik.h"

class QCheckBox;
class QCloseEvent;
class QToolButton;

namespace zk::grid {
class GridEditController;
class GridWidget;
}  // namespace zk::grid
namespace zk::print {
class PrintEngine;
}

class Zk4RabBearbFrm : public QWidget {
    Q_OBJECT
public:
    explicit Zk4RabBearbFrm(QWidget* parent = nullptr);
    ~Zk4RabBearbFrm() override;

    // Set by the opener before Form_Load.
    qint16 pZMPKan = 0;
    qint32 pZMPInd = 0;
    bool pZMPKanWasOpen = false;
    qint16 pAktion = 0;

    // Takes over the .ZMP given above and reads table pAktion of list
    // `prefix`; false when it cannot be worked on (the .ZMP is released then).
    bool Form_Load(const QString& prefix);
    // The table this window edits (0 before Form_Load): a later request for
    // a table never changes it.
    qint16 aktion() const { return aktion_; }
    // 1: lays the cell editor over the active cell; 2: takes its text back
    // into the cell and hides it.
    void ZellEditorSchalten(int aktion);
    // F8 and the print button: the output choice, then the printout.
    void TabelleDrucken();

    Zk4RabBearbLogik& logik() { return logik_; }
    zk::grid::GridModel& model() { return model_; }
    zk::grid::GridEditController& editor() { return *edit_; }

    zk::grid::GridWidget* SS = nullptr;
    QWidget* SSPan = nullptr;
    QCheckBox* Chk = nullptr;
    QToolButton* CSCmd = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;

private:
    void tasteGedrueckt(qint16& key, qint16& shift);
    void gehe(int col, int row);
    void auswahl();
    void ausblenden(bool ein);
    void entladen();

    zk::grid::GridModel model_;
    Zk4RabBearbLogik logik_{model_};
    zk::grid::GridEditController* edit_ = nullptr;
    std::unique_ptr<zk::print::PrintEngine> druck_;
    qint16 aktion_ = 0;
    bool geladen_ = false;
    bool entladen_ = false;
    bool beschaeftigt_ = false;
};
