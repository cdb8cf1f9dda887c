// The print, data-exchange and context menus of the quote, order and
// purchase-order lists:
// which entries each list shows, and what each entry starts with which
// arguments.
//
// The entries are thin dispatchers: the services of other units (the bill of
// quantities, the customer documents, the serial print) come in as Dienste,
// the dialogs of later units (print dialog, list printouts, contribution
// margins, data carrier, statistics) from the dialog registry, shown through
// the list's answerer. An entry whose window is not registered is shown
// disabled. The quotes' take-over from another project runs under the
// safeguard the quotes pass in (Dienste::anbotUebernahme), and whether a CRM
// link is installed comes in as well (Dienste::crmAngebunden).
#pragma once

#include <vector>

#include <QString>

#include "documents/core/ListenMenueDienste.h"

namespace zk {
class DialogRegistry;
}

namespace ListenDruckAustausch {

// The lists that carry these menus.
enum class Liste : quint8 { Anbote, Auftraege, Bestellungen };
// The menus: `menDatAust`, `menDr` and the context menu `menPop`.
enum class Menue : quint8 { Datenaustausch, Drucken, Popup };

// The class names under which the windows the entries open are registered.
inline const QString kDruckDialog =
    QStringLiteral("Zk4AnReDruckenFrm");  // pAktion 1 quote, 6 order, 3 purchase order
inline const QString kListenDruck = QStringLiteral("Zk4AnListDrFrm");            // ZFAKan, ZFFKan, ZFFInd
inline const QString kDBListe = QStringLiteral("Zk4DruckenCls.DBListeDrucken");  // pAktion letter, pSS grid
inline const QString kDatentraeger = QStringLiteral("Zk4LiefExpImpFrm");         // pAktion 3 export, 4 import
inline const QString kStatistikDruck = QStringLiteral("Zk4StatistikDrFrm");      // pAktion letter
inline const QString kUebernahme =
    QStringLiteral("Zk4DatUebernFrm");  // pAktion 1 quotes, 3 orders, 4 purchase orders

// The switches that decide which entries are shown.
struct Schalter {
    bool kundenDokumente = false;  // the project's customer-documents link (g_SaveToDokuSys)
    bool crm = false;              // the CRM support setting (glCRMSupportEnabled)
    bool crmAngebunden = false;    // a CRM link is installed
    bool intern = false;           // the maker-internal mode
};
// What the entries need of the list window, and the routines of other units
// they start (ListenMenueDienste.h).
using ListenMenues::Dienste;
using ListenMenues::ListenMenueFenster;

// The switches as they stand now; the CRM link as `dienste` tell it (none
// without the service).
Schalter SchalterLesen(const Dienste& dienste);

// One item of a menu.
struct Eintrag {
    qint16 index = 0;  // its index in the menu (the handler's argument)
    int text = 0;      // the number of its caption; 0 for a separator
    QString taste;     // its key as a key sequence text ("F8"), empty for none
    bool sichtbar = true;
    bool freigegeben = true;
};

// The items of `menue` of `liste`, every index from 0 on, with their
// visibility under `schalter` and enabled when what they start is there.
std::vector<Eintrag> Eintraege(Liste liste, Menue menue, const Schalter& schalter,
                               const zk::DialogRegistry& dialoge);

// Runs item `index` of `menue` of `liste` (the menus' click handlers); a
// separator, a hidden item or an unknown index does nothing.
void Ausfuehren(Liste liste, Menue menue, qint16 index, ListenMenueFenster& fenster, const Dienste& dienste);

}  // namespace ListenDruckAustausch
