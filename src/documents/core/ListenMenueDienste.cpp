/*
 * Provides the steps the list menus share: showing a registered window, reloading the list and
 * picking out its last row. Registry and answerer default to the current ones but are reached
 * through the list window, so an override there also changes what Zeigen uses.
 */
#include "documents/core/ListenMenueDienste.h"

#include <memory>

#include "base/platform/Interaction.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "ui/core/DialogRegistry.h"

namespace ListenMenues {

zk::DialogRegistry& ListenMenueFenster::Dialoge() { return zk::DialogRegistry::current(); }
zk::Interaction& ListenMenueFenster::Antworten() { return zk::Interaction::current(); }

bool Zeigen(ListenMenueFenster& fenster, const QString& klasse,
            std::initializer_list<std::pair<const char*, QVariant>> werte) {
    std::unique_ptr<QObject> w = fenster.Dialoge().create(klasse);
    if (!w) return false;
    for (const auto& [name, wert] : werte) w->setProperty(name, wert);
    (void)fenster.Antworten().runWindow(*w);
    // True means the window was shown, not that the user confirmed; its result is dropped.
    return true;
}

void NeuLaden(ListenMenueFenster& fenster) {
    qint32 letzter = 0;
    // If the count cannot be read, the old one stays and the rows are loaded with it.
    if (BIBModul01::DB_GetIndex(letzter, fenster.KopfKanal())) fenster.KopfLetzter() = letzter;
    fenster.ListeLaden();
}

void LetzteZeileMarkieren(zk::grid::GridModel& ss) {
    const int letzte = ss.maxRows();
    if (letzte < 1) return;
    ss.setActiveCell(1, letzte);
    ss.setMarked(letzte, true);
}

}  // namespace ListenMenues
