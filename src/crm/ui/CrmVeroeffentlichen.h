// What the quote, order and invoice lists run of the CRM link: the display
// of the active row's opportunity, the upload of its document through the
// opportunity window, and the quote list's mass export of the marked quotes.
#pragma once

#include <memory>
#include <optional>

#include "crm/core/CrmVeroeffentlichung.h"

class DokumentListeRahmen;

namespace zk::crm {

// Shows the active row's opportunity in the information window, or says
// "Fehlende Opportunity" for a document without one (no call of the system).
void CRMShowOpportunity(BelegListe liste, ListenZugang& zugang);

// The upload of the active row's document, interactive through the
// opportunity window (see CRMUpload).
bool CRMUploadBeleg(BelegListe liste, ListenZugang& zugang, int status,
                    std::unique_ptr<CrmVerbindung>& verbindung, bool interaktiv,
                    const std::optional<CRMAccount>& konto);

// Publishes every marked, shown quote that is open or sent, each as a new
// opportunity of its customer's account (made from the address when the
// system has none). `ablegen` files the documents (default: the filing routine).
void CRMMassExportProc(ListenZugang& zugang, const VeroeffentlichungsSchritte& schritte = {});

// The lists' CRM items: on while the CRM support is on and a link is installed.
bool CrmAn();
// The list's grid and files as the routines above take them (its grid
// disabled while an upload runs).
ListenZugang ListenZugangVon(DokumentListeRahmen& liste);
// What a list's items run, over its grid and files: the interactive upload
// of the active row (`status` -1: the document's own), the display of its
// opportunity and the mass export; nothing while the items are off. The
// continuation file's highest block the writes moved goes back to the list.
bool ListeHochladen(BelegListe art, DokumentListeRahmen& liste, int status);
void ListeChanceZeigen(BelegListe art, DokumentListeRahmen& liste);
void ListeMassenexport(DokumentListeRahmen& liste);
// After a header window changed the status: the stage of the active row's
// opportunity (see StufeNachKopf), over the list's grid and files.
StufenAbgleich ListeStufeNachKopf(BelegListe art, DokumentListeRahmen& liste, int kopfStatus, int status);

}  // namespace zk::crm
