/*
 * Sets two callbacks in its own copy of the menu services and returns it, so the other services
 * stay as the caller gave them.
 */
#include "quotes/core/AnbotsMenueDienste.h"

#include "crm/core/CrmVerbindung.h"
#include "quotes/core/UebernahmeSicherung.h"

namespace zk::quotes {

ListenMenues::Dienste MitAnbotsDiensten(ListenMenues::Dienste dienste) {
    dienste.crmAngebunden = [] { return zk::crm::CrmAnbindung::current().Installiert(); };
    dienste.anbotUebernahme = [](ListenMenues::ListenMenueFenster& fenster, bool aktiv,
                                 const std::function<void()>& uebernehmen) {
        using ListenDruckAustausch::UebernahmeSicherung;
        UebernahmeSicherung sicherung(fenster, aktiv);
        // Has to come before the work: on NichtGesichert `uebernehmen` is not run at all.
        if (sicherung.UebernahmeSichern(1) == UebernahmeSicherung::Ergebnis::NichtGesichert) return false;
        uebernehmen();
        (void)sicherung.UebernahmeSichern(2);
        // Means that the take-over ran; the result of the second safeguard call does not change
        // it.
        return true;
    };
    return dienste;
}

}  // namespace zk::quotes
