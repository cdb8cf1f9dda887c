/*
 * Passes requests for help and the quick-menu panel on to the main window's service and opens the
 * directory window, either inside the main window's MDI area or on its own.
 */
#include "texts/ui/TexteFenster.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/platform/Interaction.h"
#include "shell/hooks/MainWindowService.h"
#include "texts/ui/TBListeFrm.h"

namespace TexteFenster {

void HilfeZeigen(const QString& fenster) { zk::MainWindowService::current().hilfe(fenster); }

void SchnellmenueWeg() { zk::MainWindowService::current().QMggfWeg(); }

void SchnellmenueHer() { zk::MainWindowService::current().QMggfHer(); }

// The directory window: one instance, brought to the front when it is open.
void VerzeichnisZeigen() {
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    if (!flaeche) {
        // The window lives on the stack, so it is gone once runWindow() returns.
        TBListeFrm frm;
        zk::Interaction::current().runWindow(frm);
        return;
    }
    for (QMdiSubWindow* rahmen : flaeche->subWindowList()) {
        if (qobject_cast<TBListeFrm*>(rahmen->widget())) {
            flaeche->setActiveSubWindow(rahmen);
            return;
        }
    }
    auto* frm = new TBListeFrm;
    // Frame and content are both deleted on closing, so the search above finds open windows alone.
    frm->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* rahmen = flaeche->addSubWindow(frm);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->showMaximized();
}

}  // namespace TexteFenster
