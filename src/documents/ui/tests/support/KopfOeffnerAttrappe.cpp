#include "documents/ui/tests/support/KopfOeffnerAttrappe.h"

#include <utility>

namespace KopfOeffnerAttrappe {

Oeffner::Oeffner(Protokoll& p) : p_(p) {}

void Oeffner::Form_Open() {
    ++p_.geoeffnet;
    p_.pAktion = pAktion;
    p_.pCurrSaNr = pCurrSaNr;
    p_.StartMatch = StartMatch;
    p_.pBackForm = pBackForm;
}

void Oeffner::Form_Unload() { ++p_.entladen; }

PositionenEditor::PositionenEditor(Oeffner::Protokoll& p, std::function<QWidget*()> fenster)
    : p_(p), fenster_(std::move(fenster)), borrow_(*this) {}

QWidget* PositionenEditor::oeffnen(qint16 art, const zk::DokumentAufruf& aufruf) {
    ++p_.geoeffnet;
    p_.pAktion = art;
    p_.pCurrSaNr = aufruf.satzNr;
    p_.pNummer = aufruf.nummer;
    p_.pBackForm = aufruf.zurueck;
    return fenster_ ? fenster_() : nullptr;
}

}  // namespace KopfOeffnerAttrappe
