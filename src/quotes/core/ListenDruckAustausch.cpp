#include "quotes/core/ListenDruckAustausch.h"

#include "base/core/CurrentProject.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Interaction.h"
#include "ui/core/DialogRegistry.h"

namespace ListenDruckAustausch {

zk::DialogRegistry& ListenMenueFenster::Dialoge() { return zk::DialogRegistry::current(); }
zk::Interaction& ListenMenueFenster::Antworten() { return zk::Interaction::current(); }

Schalter SchalterLesen() {
    Schalter s;
    s.kundenDokumente = zk::currentProject().gDokuSysAktiv;
    s.crm = zk::programModes().glCRMSupportEnabled;
    return s;
}

std::vector<Eintrag> Eintraege(Liste, Menue, const Schalter&, const zk::DialogRegistry&) { return {}; }

void Ausfuehren(Liste, Menue, qint16, ListenMenueFenster&, const Dienste&) {}

}  // namespace ListenDruckAustausch
