// The data-exchange, print and context menus of the invoice list: which
// items each menu shows, and what each item starts with which arguments.
//
// The items are thin dispatchers. The services of other units (the bill of
// quantities, the customer documents, the serial print) come in as
// ListenMenues::Dienste; the windows and runs of later units (the
// print dialog, the invoice-list printouts, the open-items list and the
// dunning letters, the contribution margins, the statistics, the exports
// and the e-mail) come from the dialog registry under the names below and
// are shown through the list's answerer. An item whose window is not
// registered is shown disabled.
#pragma once

#include <span>
#include <vector>

#include <QString>

#include "documents/core/ListenMenueDienste.h"

namespace zk {
class DialogRegistry;
}

namespace RechnungenMenues {

enum class Menue : quint8 { Datenaustausch, Drucken, Popup };

// The registry names of what the items start, with the properties they get.
inline const QString kDruckDialog = QStringLiteral("Zk4AnReDruckenFrm");   // pAktion 2
inline const QString kRechnungslisten = QStringLiteral("Zk4ReListDrFrm");  // ZFRKan
inline const QString kOffenePosten =
    QStringLiteral("Zk4DruckenCls.PrintOPListe_Mahnung");                           // Funktion 1/2, OPSS
inline const QString kDBListe = QStringLiteral("Zk4DruckenCls.DBListeDrucken");     // pAktion "R", pSS
inline const QString kStatistikDruck = QStringLiteral("Zk4StatistikDrFrm");         // pAktion "R"
inline const QString kUebernahme = QStringLiteral("Zk4DatUebernFrm");               // pAktion 2
inline const QString kExportExcel = QStringLiteral("Zk4RechListeFrm.ExportExcel");  // pListe
inline const QString kExportExcelIntern = QStringLiteral("Zk4RechListeFrm.ExportExcelIntern");
inline const QString kExportFibu = QStringLiteral("Zk4RechListeFrm.ExportFibuIntern");
inline const QString kExportFibuSite = QStringLiteral("Zk4RechListeFrm.ExportFibuSite");
inline const QString kExportXml = QStringLiteral("Zk4RechListeFrm.ExportXML");
inline const QString kEMail = QStringLiteral("Zk4RechListeFrm.SendEMail");  // the toolbar's ID_EMAIL

// Every window and run of later units the list starts, for the entries'
// enabled state and their test.
std::span<const QString> SpaetereFenster();

// The switches that decide which items are shown.
struct Schalter {
    bool kundenDokumente = false;  // the project's customer-documents link
    bool intern = false;           // the maker-internal mode
};
Schalter SchalterLesen();

struct Eintrag {
    qint16 index = 0;
    QString text;   // empty for a separator
    QString taste;  // its key as a key sequence text ("F8"), empty for none
    bool sichtbar = true;
    bool freigegeben = true;
};

// The items of `menue`, every index from 0 on.
std::vector<Eintrag> Eintraege(Menue menue, const Schalter& schalter, const zk::DialogRegistry& dialoge);

// What the items need of the list window beyond the menus of the quote list.
class Fenster : public ListenMenues::ListenMenueFenster {
public:
    // Fills every row not filled yet (ListeLaden without refill) unless the
    // list is complete.
    virtual void ListeVollstaendigLaden() = 0;
    // The list window itself, handed to the exports as `pListe`.
    virtual QObject* ListenObjekt() = 0;
};

// Runs item `index` of `menue`; a separator, a hidden or disabled item or
// an unknown index does nothing.
void Ausfuehren(Menue menue, qint16 index, Fenster& fenster, const ListenMenues::Dienste& dienste);

}  // namespace RechnungenMenues
