/*
 * Turns the entries of ListenDruckAustausch into menu items and keeps the items in step with them.
 * Filling makes one action for each entry, separators included, so that an entry's index is also
 * its place in the action list. A switching pass computes the entries again and finds by that
 * index the action to show, hide, enable or disable. A click hands list, menu and index back to
 * ListenDruckAustausch, which runs the entry on the list window.
 */
#include "documents/ui/DruckAustauschMenues.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <utility>

#include "base/core/TextCatalogue.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/ControlHelpers.h"

namespace DruckAustauschMenuesDetail {

using ListenDruckAustausch::Liste;
using ListenDruckAustausch::Menue;

// The window the menu belongs to: the first parent that is neither a menu
// nor a menu bar.
QWidget* Besitzer(const QMenu& menu) {
    QWidget* w = menu.parentWidget();
    while (w && (qobject_cast<QMenu*>(w) || qobject_cast<QMenuBar*>(w))) w = w->parentWidget();
    return w;
}

// Fills `menu` with the items of `menue`, each running its entry on `fenster`.
QList<QAction*> Fuellen(QMenu& menu, Liste liste, Menue menue, DruckAustauschMenueFenster& fenster,
                        const ListenDruckAustausch::Dienste& dienste) {
    QList<QAction*> aktionen;
    for (const ListenDruckAustausch::Eintrag& e : ListenDruckAustausch::Eintraege(
             liste, menue, ListenDruckAustausch::SchalterLesen(dienste), fenster.Dialoge())) {
        if (e.text == 0) {
            // The separator takes a place in the list too; without it every later action would sit
            // one place before its entry's index.
            aktionen.append(menu.addSeparator());
            continue;
        }
        QAction* a = menu.addAction(zk::Txt(e.text));
        // The name joins menu and entry index: index 2 of the print menu gives "menDr_2".
        a->setObjectName(QStringLiteral("%1_%2")
                             .arg(menue == Menue::Datenaustausch ? QStringLiteral("menDatAust")
                                  : menue == Menue::Drucken      ? QStringLiteral("menDr")
                                                                 : QStringLiteral("menPop"))
                             .arg(e.index));
        if (!e.taste.isEmpty()) {
            a->setShortcut(QKeySequence(e.taste));
            // The key works wherever the focus stands in the list window,
            // and only there (several lists may be open at once).
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // Qt matches this shortcut context against the widgets holding the action, and a
            // focused grid is not inside the menu, so the window has to hold the action as well.
            if (QWidget* besitzer = Besitzer(menu)) besitzer->addAction(a);
        }
        const qint16 index = e.index;
        // The services are copied, but the window is held by reference: `fenster` must still exist
        // whenever an item is triggered.
        zk::ConnectCommand(a, &QAction::triggered, &menu, [liste, menue, index, &fenster, dienste] {
            ListenDruckAustausch::Ausfuehren(liste, menue, index, fenster, dienste);
            // The quote list gives the focus back to its grid after a data-exchange item.
            if (menue == Menue::Datenaustausch && liste == Liste::Anbote)
                BIBModul01::SetFocusSafe(fenster.Gitter());
        });
        aktionen.append(a);
    }
    return aktionen;
}

void Schalten(const QList<QAction*>& aktionen, Liste liste, Menue menue,
              const ListenDruckAustausch::Dienste& dienste) {
    const std::vector<ListenDruckAustausch::Eintrag> eintraege = ListenDruckAustausch::Eintraege(
        liste, menue, ListenDruckAustausch::SchalterLesen(dienste), zk::DialogRegistry::current());
    for (const ListenDruckAustausch::Eintrag& e : eintraege) {
        // With an empty action list, as when there is no context menu, every entry is skipped
        // here.
        if (e.index < 0 || e.index >= aktionen.size()) continue;
        aktionen[e.index]->setVisible(e.sichtbar);
        aktionen[e.index]->setEnabled(e.freigegeben);
    }
}

}  // namespace DruckAustauschMenuesDetail

DruckAustauschMenues DruckAustauschMenuesFuellen(ListenDruckAustausch::Liste liste, QMenu& datenaustausch,
                                                 QMenu& drucken, QMenu* popup,
                                                 DruckAustauschMenueFenster& fenster,
                                                 ListenDruckAustausch::Dienste dienste) {
    namespace D = DruckAustauschMenuesDetail;
    using ListenDruckAustausch::Menue;
    DruckAustauschMenues m;
    m.liste = liste;
    m.dienste = std::move(dienste);
    m.menDatAust = D::Fuellen(datenaustausch, liste, Menue::Datenaustausch, fenster, m.dienste);
    m.menDr = D::Fuellen(drucken, liste, Menue::Drucken, fenster, m.dienste);
    if (popup) m.menPop = D::Fuellen(*popup, liste, Menue::Popup, fenster, m.dienste);
    // Filling sets neither visibility nor enabled state, so a first pass runs now; the item keys
    // can be pressed before a menu was ever opened.
    DruckAustauschMenuesSchalten(m);
    // A window registered meanwhile or another project's switches show
    // before the menu opens.
    for (QMenu* menu : {&datenaustausch, &drucken, popup})
        if (menu) QObject::connect(menu, &QMenu::aboutToShow, menu, [m] { DruckAustauschMenuesSchalten(m); });
    // The handlers above hold copies of `m` that point to the same actions, so switching through
    // the returned one reaches the same items.
    return m;
}

void DruckAustauschMenuesSchalten(const DruckAustauschMenues& menues) {
    namespace D = DruckAustauschMenuesDetail;
    using ListenDruckAustausch::Menue;
    D::Schalten(menues.menDatAust, menues.liste, Menue::Datenaustausch, menues.dienste);
    D::Schalten(menues.menDr, menues.liste, Menue::Drucken, menues.dienste);
    D::Schalten(menues.menPop, menues.liste, Menue::Popup, menues.dienste);
}
