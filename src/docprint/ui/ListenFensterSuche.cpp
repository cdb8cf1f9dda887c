/*
 * Searches all widgets of the application, hidden ones included, for the object name.
 */
#include "docprint/ui/ListenFensterSuche.h"

#include <QApplication>
#include <QWidget>

#include "documents/core/DokumentListenFenster.h"
#include "grid/ui/GridWidget.h"

namespace DokumentDruckFenster {

zk::grid::GridModel* ListenGitter(const QString& klasse) {
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->objectName() != klasse) continue;
        if (auto* fenster = dynamic_cast<zk::DokumentListenFenster*>(w)) return &fenster->SS();
        // A widget with the right name but no grid does not end the search; a later match can
        // still supply one.
        if (auto* tabelle = w->findChild<zk::grid::GridWidget*>()) return &tabelle->grid();
    }
    return nullptr;
}

}  // namespace DokumentDruckFenster
