// The print, data-exchange and context menus of the quote, order and
// purchase-order lists: fills the menus the list window puts in its menu bar
// and routes their items to ListenDruckAustausch.
//
// The list window implements DruckAustauschMenueFenster; the menus refresh the
// visibility and the enabled state of their items each time before they
// open (a window registered meanwhile, a project with another
// customer-documents switch).
#pragma once

#include <QList>

#include "documents/core/ListenDruckAustausch.h"

class QAction;
class QMenu;
class QWidget;

// What the menus need of the list window: the entries' interface and the
// grid widget that gets the focus back after a data-exchange entry.
class DruckAustauschMenueFenster : public ListenDruckAustausch::ListenMenueFenster {
public:
    virtual QWidget* Gitter() = 0;
};

// The items as they were filled, each list indexed by the item's index
// (separators included), as the handlers number them.
struct DruckAustauschMenues {
    ListenDruckAustausch::Liste liste = ListenDruckAustausch::Liste::Anbote;
    QList<QAction*> menDatAust;
    QList<QAction*> menDr;
    QList<QAction*> menPop;                 // empty without a context menu
    ListenDruckAustausch::Dienste dienste;  // what the items start
};

// Fills `datenaustausch` ("D&atenaustausch") and `drucken` ("&Drucken") and,
// when given, the context menu `popup` of `liste`; the items run their entry
// on `fenster` with `dienste` (the program's, ProgrammDienste, and those of
// the list's kind). The keys of the
// items (F8) work wherever the focus stands in the window the menus belong
// to (the first parent of a menu that is neither a menu nor a menu bar).
DruckAustauschMenues DruckAustauschMenuesFuellen(ListenDruckAustausch::Liste liste, QMenu& datenaustausch,
                                                 QMenu& drucken, QMenu* popup,
                                                 DruckAustauschMenueFenster& fenster,
                                                 ListenDruckAustausch::Dienste dienste);

// Sets the visibility and the enabled state of every item from the current
// switches (the CRM link as the menus' services tell it) and the dialog registry.
void DruckAustauschMenuesSchalten(const DruckAustauschMenues& menues);
