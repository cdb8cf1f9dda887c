/*
 * Opens the project windows and passes their requests on to the main window service and the
 * command registry, both looked up anew on each call. Windows given to the window runner live on
 * the stack until it returns, while the project administration lives on the heap as a child window
 * and frees itself on closing. The conversion takes the current project and creates its progress
 * window through a factory.
 */
#include "projects/ui/ProjekteFenster.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "projects/ui/Zk4AnlegenFrm.h"
#include "projects/ui/Zk4ProjVerwFrm.h"
#include "projects/ui/Zk4V2toV3Frm.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommands.h"
#include "ui/widgets/MainWindowAccess.h"

namespace ProjekteFenster {

namespace ProjekteFensterDetail {
const QString kPreislisteAnlegen = QStringLiteral("modZk4_01.PreislisteAnlegen");
}

void QuickMenueWeg() { zk::MainWindowService::current().QMggfWeg(); }

void QuickMenueHer() { zk::MainWindowService::current().QMggfHer(); }

void HilfeZeigen(const QString& fenster) { zk::MainWindowService::current().hilfe(fenster); }

void ProjektGeaendert() { zk::MainWindowService::current().projektGeaendert(); }

bool PreislisteAnlegenMoeglich() {
    return zk::ShellCommands::current().has(ProjekteFensterDetail::kPreislisteAnlegen);
}

void PreislisteAnlegen() { zk::ShellCommands::current().run(ProjekteFensterDetail::kPreislisteAnlegen); }

void AnlegenZeigen() {
    Zk4AnlegenFrm frm(zk::HauptfensterWidget());
    zk::Interaction::current().runWindow(frm);
}

void VerwaltungZeigen() {
    QMdiArea* flaeche = zk::MainWindowService::current().fensterFlaeche();
    if (!flaeche) {
        Zk4ProjVerwFrm frm;
        zk::Interaction::current().runWindow(frm);
        return;
    }
    // An administration window that is already open is brought to the front; a second one would
    // show the same list twice.
    for (QMdiSubWindow* rahmen : flaeche->subWindowList()) {
        if (qobject_cast<Zk4ProjVerwFrm*>(rahmen->widget())) {
            flaeche->setActiveSubWindow(rahmen);
            return;
        }
    }
    auto* frm = new Zk4ProjVerwFrm;
    // Frame and content are both deleted on closing. Otherwise a closed window would only be
    // hidden, and the search above would find it again.
    frm->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* rahmen = flaeche->addSubWindow(frm);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->showMaximized();
}

std::unique_ptr<Zk4V2toV3Anzeige> KonvertierungsAnzeige() {
    auto frm = std::make_unique<Zk4V2toV3Frm>(zk::HauptfensterWidget());
    frm->show();
    // The conversion runs on the user-interface thread: the window is drawn
    // now, without handing user input to any window.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    frm->repaint();
    return frm;
}

void V2toV3Konvertieren() {
    Zk4V2toV3Cls konvert([] { return std::make_unique<Zk4V2toV3Frm>(); });
    // The project has to be set before the conversion starts.
    konvert.KonvertProjekt(zk::currentProject().gProjekt);
    konvert.KonvertV2toV3();
}

}  // namespace ProjekteFenster
