#include "quotes/ui/AnbotsListeMenues.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "base/core/TextCatalogue.h"
#include "documents/ui/ListenDienste.h"
#include "ui/core/DialogRegistry.h"
#include "ui/widgets/ControlHelpers.h"

namespace AnbotsListeMenuesDetail {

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
QList<QAction*> Fuellen(QMenu& menu, Liste liste, Menue menue, AnbotsListeMenueFenster& fenster) {
    QList<QAction*> aktionen;
    const ListenDruckAustausch::Dienste dienste = ProgrammDienste();
    for (const ListenDruckAustausch::Eintrag& e : ListenDruckAustausch::Eintraege(
             liste, menue, ListenDruckAustausch::SchalterLesen(), fenster.Dialoge())) {
        if (e.text == 0) {
            aktionen.append(menu.addSeparator());
            continue;
        }
        QAction* a = menu.addAction(zk::Txt(e.text));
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
            if (QWidget* besitzer = Besitzer(menu)) besitzer->addAction(a);
        }
        const qint16 index = e.index;
        QObject::connect(a, &QAction::triggered, &menu, [liste, menue, index, &fenster, dienste] {
            ListenDruckAustausch::Ausfuehren(liste, menue, index, fenster, dienste);
            // The quote list gives the focus back to its grid after a data-exchange item.
            if (menue == Menue::Datenaustausch && liste == Liste::Anbote)
                BIBModul01::SetFocusSafe(fenster.Gitter());
        });
        aktionen.append(a);
    }
    return aktionen;
}

void Schalten(const QList<QAction*>& aktionen, Liste liste, Menue menue) {
    const std::vector<ListenDruckAustausch::Eintrag> eintraege = ListenDruckAustausch::Eintraege(
        liste, menue, ListenDruckAustausch::SchalterLesen(), zk::DialogRegistry::current());
    for (const ListenDruckAustausch::Eintrag& e : eintraege) {
        if (e.index < 0 || e.index >= aktionen.size()) continue;
        aktionen[e.index]->setVisible(e.sichtbar);
        aktionen[e.index]->setEnabled(e.freigegeben);
    }
}

}  // namespace AnbotsListeMenuesDetail

AnbotsListeMenues AnbotsListeMenuesFuellen(ListenDruckAustausch::Liste liste, QMenu& datenaustausch,
                                           QMenu& drucken, QMenu* popup, AnbotsListeMenueFenster& fenster) {
    namespace D = AnbotsListeMenuesDetail;
    using ListenDruckAustausch::Menue;
    AnbotsListeMenues m;
    m.liste = liste;
    m.menDatAust = D::Fuellen(datenaustausch, liste, Menue::Datenaustausch, fenster);
    m.menDr = D::Fuellen(drucken, liste, Menue::Drucken, fenster);
    if (popup) m.menPop = D::Fuellen(*popup, liste, Menue::Popup, fenster);
    AnbotsListeMenuesSchalten(m);
    // A window registered meanwhile or another project's switches show
    // before the menu opens.
    for (QMenu* menu : {&datenaustausch, &drucken, popup})
        if (menu) QObject::connect(menu, &QMenu::aboutToShow, menu, [m] { AnbotsListeMenuesSchalten(m); });
    return m;
}

void AnbotsListeMenuesSchalten(const AnbotsListeMenues& menues) {
    namespace D = AnbotsListeMenuesDetail;
    using ListenDruckAustausch::Menue;
    D::Schalten(menues.menDatAust, menues.liste, Menue::Datenaustausch);
    D::Schalten(menues.menDr, menues.liste, Menue::Drucken);
    D::Schalten(menues.menPop, menues.liste, Menue::Popup);
}
