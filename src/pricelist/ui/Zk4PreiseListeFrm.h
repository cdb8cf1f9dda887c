// The price-list editor: the articles of the current price list in one grid.
//
// A child window of the main window. The inline editor lies over the current
// cell; the long text and the internal note of the current row show below
// the grid. The rows and their records are kept by Zk4PreiseListeLogik; this
// window lays out the controls, builds the toolbar and moves the editor.
#pragma once

#include <QWidget>

#include <memory>

#include "grid/core/GridModel.h"
#include "pricelist/core/PreislistenEditor.h"
#include "pricelist/core/Zk4PreiseListeBefehle.h"
#include "pricelist/core/Zk4PreiseListeLogik.h"

class AllGemCls;
class QAction;
class QLabel;
class QMenuBar;
class QCloseEvent;

namespace zk::grid {
class GridEditController;
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid
namespace zk::richtext {
class RichTextControl;
}

class Zk4PreiseListeFrm : public QWidget, public zk::pricelist::PreislistenEditor {
    Q_OBJECT
public:
    explicit Zk4PreiseListeFrm(QWidget* parent = nullptr);
    ~Zk4PreiseListeFrm() override;
    bool bearbeitet() const override { return isVisible(); }

    // Set by the opener before Form_Load: the open .ZMP, its last record
    // number and whether the channel was open before.
    qint16 pZMPKan = 0;
    qint32 pZMPInd = 0;
    bool pZMPKanWasOpen = false;

    // Takes over the list `prefix` (the .ZMP given above) and fills the grid;
    // false when the list cannot be worked on (the .ZMP is closed again then).
    bool Form_Load(const QString& prefix);
    // 1: lays the inline editor over the current cell and shows it;
    // 2: takes its text back into the cell and hides it.
    void ZellEditorSchalten(int aktion);
    // Shows the row counter and the texts of the current row.
    void ZeilenTexteAnzeigen();

    // Runs the Edit-menu command of `index` (0 create, 1 copy, 2 delete,
    // 4 long text or calculation by column, 5 note, 9 price maintenance on
    // and off, 10 a maintenance run, 12 columns on and off, 14 export).
    void menBA_Click(int index);
    // The editor of the text a view below the grid shows: 0 the long text,
    // 1 the note (what typing or a double click in the view opens).
    void TextAnsichtBearbeiten(int ansicht);
    // The Search menu: 0 by number, 1 by text; in a group or category column
    // the column's pick list instead.
    void menSU_Click(int index);
    // Switches the price-maintenance mode (row selection, no inline editor).
    void PreiswartungUmschalten();
    // Asks for the parameters of a run and runs it over the selected rows.
    void PreiseWarten();
    bool preiswartung() const;

    Zk4PreiseListeLogik& logik() { return logik_; }
    zk::grid::GridWidget& grid() { return *SS; }
    zk::grid::GridEditController& editor() { return *edit_; }

    QMenuBar* menu = nullptr;
    QAction* menBA[15] = {};
    QAction* menSU[2] = {};
    QAction* menHelp = nullptr;
    zk::grid::ToolbarUI* ToBa1 = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    zk::richtext::RichTextControl* TxtView[2] = {nullptr, nullptr};
    QLabel* TqLbl[2] = {nullptr, nullptr};
    QWidget* SSPan = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SymbolleisteAufbauen();
    void TextansichtenEinrichten();
    // Frozen columns, caption spans, lazy reading and width changes of the grid.
    void GitterVerbinden();
    void MenueAufbauen();
    void parken();
    void langtext();
    void anmerkung();
    void exportieren();
    void schriftAendern();
    void berechnung(const QString& art);
    void symbolGeklickt(const QString& key);
    // The toolbar's undo and redo.
    void rueckgaengig(bool wiederholen);
    // A double click on a cell: the indicator columns open what they show.
    void doppelklick(int col, int row);
    // The list printout, through the window registered for it.
    void drucken();
    void gehe(int col, int row);
    void tasteGedrueckt(qint16& key, qint16& shift);

    zk::grid::GridModel model_;
    Zk4PreiseListeLogik logik_{model_};
    Zk4PreiseListeBefehle befehle_{logik_};
    std::shared_ptr<AllGemCls> undo_;
    zk::grid::GridEditController* edit_ = nullptr;
    bool geladen_ = false;
    bool entladen_ = false;
    bool preiswartung_ = false;  // the maintenance mode (F6) is on
};
