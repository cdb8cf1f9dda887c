// The article multi-selection "Listenauswahl": many articles of the current
// price list picked at once, each with a quantity, for the line editors.
//
// The caller calls Form_Open (modal through the window runner; not shown for
// a list without articles), reads Ok, AnzSelRows and the grid SS (column 8
// "X" marks a row, column 3 holds its quantity) or, better, Gewaehlt(), which
// gives each marked row's record checked against the article it shows; then
// it destroys the window, which closes the price list.
#pragma once

#include <QDialog>

#include "pricelist/core/Zk4PrLiMultiSelLogik.h"

class QPushButton;

namespace zk::grid {
class GridEditController;
class GridWidget;
class ToolbarUI;
}  // namespace zk::grid

class frmZk4PrLiMultiSel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool Ok MEMBER Ok)
    Q_PROPERTY(qint32 AnzSelRows MEMBER AnzSelRows)
public:
    explicit frmZk4PrLiMultiSel(QWidget* parent = nullptr);
    ~frmZk4PrLiMultiSel() override;

    bool Form_Open();
    // Loads the window for the current price list without showing it.
    bool prepare();

    bool Ok = false;
    qint32 AnzSelRows = 0;

    // The marked rows in grid order, their records checked.
    QList<Zk4PrLiMultiSelLogik::Wahl> Gewaehlt() const;

    zk::grid::ToolbarUI* ToBa = nullptr;
    zk::grid::GridWidget* SS = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdAbbrechen = nullptr;
    zk::grid::GridEditController* editor() const { return edit_; }

    // Toggles the mark of row `r`.
    void MarkeUmschalten(int r);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    void zeilenZeigen(int first, int last);
    void sichtbarFuellen();
    void endSchritt(int zeile);
    void gehe(int col, int row);
    void suchen(int tab);
    void beenden(bool ok);

    Zk4PrLiMultiSelLogik logik_;
    zk::grid::GridEditController* edit_ = nullptr;
    int seite_ = Zk4PrLiMultiSelLogik::kErsteSeite;
    int letzteZeile_ = 0;
    bool geladen_ = false;
};
