#include "projects/ui/ProjekteFenster.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/core/CurrentProject.h"
#include "base/platform/Interaction.h"
#include "projects/ui/Zk4AnlegenFrm.h"
#include "projects/ui/Zk4ProjVerwFrm.h"
#include "projects/ui/Zk4V2toV3Frm.h"
#include "ui/widgets/MainWindowAccess.h"

namespace ProjekteFenster {

void QuickMenueWeg() {
    if (const auto& f = VerbindungenSlot::get().QMggfWeg) f();
}

void QuickMenueHer() {
    if (const auto& f = VerbindungenSlot::get().QMggfHer) f();
}

void HilfeZeigen(const QString& fenster) {
    if (const auto& f = VerbindungenSlot::get().hilfe) f(fenster);
}

bool PreislisteAnlegenMoeglich() { return static_cast<bool>(VerbindungenSlot::get().PreislisteAnlegen); }

void PreislisteAnlegen() {
    if (const auto& f = VerbindungenSlot::get().PreislisteAnlegen) f();
}

void ProjektGeaendert() {
    if (const auto& f = VerbindungenSlot::get().projektGeaendert) f();
}

void AnlegenZeigen() {
    Zk4AnlegenFrm frm(zk::HauptfensterWidget());
    zk::Interaction::current().runWindow(frm);
}

void VerwaltungZeigen() {
    QMdiArea* flaeche = zk::KindFensterFlaeche();
    if (!flaeche) {
        Zk4ProjVerwFrm frm;
        zk::Interaction::current().runWindow(frm);
        return;
    }
    for (QMdiSubWindow* rahmen : flaeche->subWindowList()) {
        if (rahmen->widget() && rahmen->widget()->objectName() == u"Zk4ProjVerwFrm") {
            flaeche->setActiveSubWindow(rahmen);
            return;
        }
    }
    auto* frm = new Zk4ProjVerwFrm;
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
    konvert.KonvertProjekt(zk::currentProject().gProjekt);
    konvert.KonvertV2toV3();
}

}  // namespace ProjekteFenster
