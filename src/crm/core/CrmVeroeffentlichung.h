// Publishing a quote, order or invoice of a list in the customer
// relationship system: what each list uses of its row and header record,
// the net amount, the status the stage follows, the name of an opportunity
// made without asking, the path of the filed PDF; and the upload of the
// active row's document and the display of its opportunity, over a list's
// grid and open files.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QString>

#include "crm/core/CrmObjekte.h"

namespace zk::grid {
class GridModel;
}

namespace zk::crm {

class CrmVerbindung;

enum class BelegListe { Angebote, Auftraege, Rechnungen };

// What a list uses of its rows and header records.
struct BelegTabelle {
    BelegListe liste;
    int matchSpalte;     // the customer's match code
    int betragSpalte;    // the gross amount
    int satzLaenge;      // the header record's length
    int mwstOffset;      // VAT percent (Double)
    int statOffset;      // status (Integer); -1: none
    int datOffset;       // the date offered as close date; -1: none
    int lieferOffset;    // the delivery match code offered (10 bytes); -1: none
    int crmOffset;       // the chain start of the opportunity link (Long)
    qint16 ablageArt;    // the kind the filing routine takes
    qint16 ordnerArt;    // the kind of the customer folder
    qint16 dateiArt;     // the kind of the file name
    const char* quelle;  // the error source of the upload
    const char* fehlt;   // the message of a document without opportunity
};
const BelegTabelle& Tabelle(BelegListe liste);

// The net amount of `brutto` at `mwst` percent VAT.
double NettoBetrag(double brutto, double mwst);

// The status the stage follows: quotes the given one (or the header's for
// -1), orders the given one (or 0 for a header status 0, else 1), invoices
// always 1.
int StufenStatus(BelegListe liste, int gegeben, int kopfStatus);

// The name of an opportunity made without asking: title, blank, number.
QString AutomatischerName(const QString& titel, const QString& nummer);

// The status of the mass export for the status text of a quote row: 0
// "Offen", 8 "Versandt", nothing for every other.
std::optional<int> MassenexportStatus(const QString& statusText);

// The list's grid and open header and continuation files.
struct ListenZugang {
    zk::grid::GridModel* grid = nullptr;
    qint16 kopfKanal = 0;
    qint32 kopfLetzter = 0;
    qint16 schluesselArt = 0;
    qint16 folgeKanal = 0;
    qint32 folgeHoechster = 0;
    std::function<void(bool)> gitterFreigeben;  // enables or disables the list's grid
};

// The steps the upload takes outside: choosing the opportunity (the
// opportunity window; arguments match code, session, is-new flag, title,
// amount, close day, delivery match code) and filing the marked documents
// as PDF in the customer documents (grid, filing kind).
struct VeroeffentlichungsSchritte {
    std::function<std::optional<CRMOpportunity>(const QString& match, std::unique_ptr<CrmVerbindung>& v,
                                                bool& istNeu, QString& titel, double& betrag, int schlussTag,
                                                const QString& lieferMatch)>
        auswahl;
    std::function<bool(zk::grid::GridModel&, qint16)> ablegen;  // default: the filing routine
};

// The opportunity id of the active row's document into `id` (empty when it
// has none). False when the row's document cannot be found or read (said).
bool ChanceDerZeile(BelegListe liste, ListenZugang& zugang, QString& id);

// Publishes the document of the active row: `status` -1 takes it from the
// document; without `verbindung` a session is made and logged on into it;
// interactive asks through `schritte.auswahl`, else an opportunity is made
// in `konto`. The document is filed, the opportunity gets amount and stage
// and is stored, the document keeps its id and the PDF is attached. True
// when all of it was done; a failure is reported with the list's source.
bool CRMUpload(BelegListe liste, ListenZugang& zugang, int status, std::unique_ptr<CrmVerbindung>& verbindung,
               bool interaktiv, const std::optional<CRMAccount>& konto,
               const VeroeffentlichungsSchritte& schritte);

// What the stage update after a header window did.
enum class StufenAbgleich {
    Nichts,        // the document cannot be read or its status is not the one asked for
    Gesetzt,       // the opportunity's stage was set
    LinkEntfernt,  // the opportunity no longer exists: the link was cleared
    Hochgeladen,   // no opportunity yet: the document was published
    Fehler,        // the logon, the update or a write failed (said)
};

// After a header window closed with a status change: when the active row's
// header has `kopfStatus`, its opportunity gets the stage of `status`, the
// net amount and the header's date as close date (when greater than 0); a
// document without opportunity is published interactively with `status`;
// an opportunity gone has its link cleared in the header.
StufenAbgleich StufeNachKopf(BelegListe liste, ListenZugang& zugang, int kopfStatus, int status,
                             std::unique_ptr<CrmVerbindung>& verbindung,
                             const VeroeffentlichungsSchritte& schritte);

}  // namespace zk::crm
