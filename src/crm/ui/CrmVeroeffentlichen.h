// What the quote, order and invoice lists run of the CRM link: the display
// of the active row's opportunity, the upload of its document through the
// opportunity window, and the quote list's mass export of the marked quotes.
#pragma once

#include <memory>
#include <optional>

#include "crm/core/CrmVeroeffentlichung.h"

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

}  // namespace zk::crm
