// The widget side of a window's command table (ui/core/BefehlsTabelle.h):
// builds a menu's items from the rows that name that menu and keeps them,
// their separators and the toolbar keys in step with the rows' states.
//
// The contract:
// - Items. Each row naming the menu becomes an item with its caption (and
//   a check mark when `abhakbar`), a separator between two groups; items
//   and separators are named `namensAnfang` + their place, counted from 0
//   with the separators ("menBA_" -> "menBA_0", "menBA_1", ...). A click
//   runs the row (BefehlsTabelle::ausfuehren).
// - Shown key. A row with `tasteZeigen` shows its first key: with
//   `kuerzelAktiv` as the item's shortcut, working anywhere in the window
//   outside the controls that route their keys through the table
//   (Qt::WidgetWithChildrenShortcut); without it in the caption only
//   ("Caption\tF2"), the window routing every key itself.
// - States. An item is enabled and shown as its row (the table's state);
//   a separator shows while a shown item stands before it and its group
//   after it has a shown item. An item enabled or hidden directly (setEnabled,
//   setVisible) sets its row's state, which the table tells its watchers.
// - Toolbar. KnoepfeBinden hands each row's state change with a toolbar key
//   to the window's toolbar (`freigeben`); the window hands the toolbar's
//   clicks to BefehlsTabelle::knopf.
#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "ui/core/BefehlsTabelle.h"

class QAction;
class QMenu;
class QWidget;

namespace zk {

struct MenueBindung {
    QString menue;         // the rows' menu name (MenueOrt::menue)
    QString namensAnfang;  // the items' object names before their place
    bool kuerzelAktiv = true;
};

// A menu built from a table: its items and separators by place.
struct BefehlsMenue {
    struct Platz {
        QPointer<QAction> aktion;
        BefehlsId id{};  // a separator: none (empty name)
    };
    QMenu* menue = nullptr;
    std::vector<Platz> plaetze;

    // The item of row `id`, and the item or separator at `platz`; nullptr for none.
    QAction* punkt(BefehlsId id) const;
    QAction* amPlatz(int platz) const;
};

// Adds the items of `bindung.menue`'s rows of `befehle` to `menue` and binds
// them as the contract says; `fenster` takes the active shortcuts.
BefehlsMenue MenueAufbauen(QMenu& menue, QWidget& fenster, BefehlsTabelle& befehle,
                           const MenueBindung& bindung);

// The toolbar keys of `befehle`'s rows follow their rows' states through `freigeben`.
void KnoepfeBinden(BefehlsTabelle& befehle, std::function<void(const char* knopf, bool an)> freigeben);

}  // namespace zk
