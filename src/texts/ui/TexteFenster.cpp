#include "texts/ui/TexteFenster.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "base/platform/Interaction.h"
#include "texts/ui/TBListeFrm.h"
#include "ui/widgets/MainWindowAccess.h"

namespace TexteFenster {

void HilfeZeigen(const QString& fenster) {
    if (const auto& f = VerbindungenSlot::get().hilfe) f(fenster);
}

void SchnellmenueWeg() {
    if (const auto& f = VerbindungenSlot::get().QMggfWeg) f();
}

void SchnellmenueHer() {
    if (const auto& f = VerbindungenSlot::get().QMggfHer) f();
}

// The directory window: one instance, brought to the front when it is open.
void VerzeichnisZeigen() {
    QMdiArea* flaeche = zk::KindFensterFlaeche();
    if (!flaeche) {
        TBListeFrm frm;
        zk::Interaction::current().runWindow(frm);
        return;
    }
    for (QMdiSubWindow* rahmen : flaeche->subWindowList()) {
        if (rahmen->widget() && rahmen->widget()->objectName() == u"TBListeFrm") {
            flaeche->setActiveSubWindow(rahmen);
            return;
        }
    }
    auto* frm = new TBListeFrm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* rahmen = flaeche->addSubWindow(frm);
    rahmen->setAttribute(Qt::WA_DeleteOnClose);
    rahmen->showMaximized();
}

}  // namespace TexteFenster
