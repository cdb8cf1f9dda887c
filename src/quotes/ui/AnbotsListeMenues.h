// The print, data-exchange and context menus of the quote list (and, shaped
// the same, of the order list): fills the menus the list window puts in its
// menu bar and routes their items to ListenDruckAustausch.
//
// The list window implements AnbotsListeMenueFenster; the menus refresh the
// visibility and the enabled state of their items each time before they
// open (a window registered meanwhile, a project with another
// customer-documents switch).
#pragma once

#include <QList>

#include "quotes/core/ListenDruckAustausch.h"

class QAction;
class QMenu;
class QWidget;

// What the menus need of the list window: the entries' interface and the
// grid widget that gets the focus back after a data-exchange entry.
class AnbotsListeMenueFenster : public ListenDruckAustausch::ListenMenueFenster {
public:
    virtual QWidget* Gitter() = 0;
};

// The items as they were filled, each list indexed by the item's index
// (separators included), as the handlers number them.
struct AnbotsListeMenues {
    ListenDruckAustausch::Liste liste = ListenDruckAustausch::Liste::Anbote;
    QList<QAction*> menDatAust;
    QList<QAction*> menDr;
    QList<QAction*> menPop;  // empty without a context menu
};

// Fills `datenaustausch` ("D&atenaustausch") and `drucken` ("&Drucken") and,
// when given, the context menu `popup` of `liste`; the items run their entry
// on `fenster` with the program's services (ProgrammDienste). The keys of the
// items (F8) work wherever the focus stands in the window the menus belong
// to (the first parent of a menu that is neither a menu nor a menu bar).
AnbotsListeMenues AnbotsListeMenuesFuellen(ListenDruckAustausch::Liste liste, QMenu& datenaustausch,
                                           QMenu& drucken, QMenu* popup, AnbotsListeMenueFenster& fenster);

// Sets the visibility and the enabled state of every item from the current
// switches and the dialog registry.
void AnbotsListeMenuesSchalten(const AnbotsListeMenues& menues);
