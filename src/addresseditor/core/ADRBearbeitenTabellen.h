// The tables of the address management window that are data: which controls
// the edit mode switches and how, which controls each tab enables, the
// format texts of the payment-term boxes and the cell-editor columns.
//
// The window applies them to its controls by name ("Im" is every box of the
// array Im, "menB(0)" one menu item), so the rules are tested without widgets.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "grid/core/GridEditing.h"

namespace ADRBearbeitenTabellen {

// How the edit mode switches a control.
enum class Schalter {
    Aktiv,     // enabled in editing mode, disabled in read-only mode
    Schreiben  // editable in editing mode, read-only (still shown, focusable) in read-only mode
};

struct EditModeZeile {
    QString control;  // a control, or a control array by its name alone
    Schalter schalter;
};

// The controls SetEditMode switches, in the order it switches them.
const QList<EditModeZeile>& EditModeControls();

// The control arrays and controls that TabFreigeben enables on `tab` (0..5).
QStringList TabControls(int tab);
// Every control that TabFreigeben disables first.
QStringList AlleTabControls();

// The format text (and input code) of the payment-term boxes Im1(3) to Im1(8);
// empty for other boxes.
QString ZahlungsFormat(int index);

// The columns of the cell editors of the branch and further-address grids.
zk::grid::EditColumnTable BraEditSpalten();
zk::grid::EditColumnTable wAdrEditSpalten();

}  // namespace ADRBearbeitenTabellen
