/*
 * Rebuilds a menu from the MDI area's subwindows each time it is about to show, so titles and the
 * tick are current without tracking windows as they open and close.
 */
#include "ui/widgets/FensterMenue.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

#include "ui/widgets/CommandConnect.h"
#include "ui/widgets/MainWindowAccess.h"

namespace zk {

void FensterMenueFuellen(QMenu& menue) {
    QObject::connect(&menue, &QMenu::aboutToShow, &menue, [m = &menue] {
        m->clear();
        QMdiArea* flaeche = KindFensterFlaeche();
        if (!flaeche) return;
        for (QMdiSubWindow* rahmen : flaeche->subWindowList()) {
            if (!rahmen->isVisible()) continue;
            QAction* a = m->addAction(rahmen->windowTitle());
            a->setCheckable(true);
            a->setChecked(rahmen == flaeche->activeSubWindow());
            // The window may be gone before the action fires; the guarded pointer is then null and
            // the click does nothing.
            QPointer<QMdiSubWindow> ziel(rahmen);
            zk::ConnectCommand(a, &QAction::triggered, m, [ziel] {
                if (ziel && ziel->widget()) NachVorn(*ziel->widget());
            });
        }
    });
}

}  // namespace zk
