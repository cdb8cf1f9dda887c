#include "documents/ui/tests/support/KopfOeffnerAttrappe.h"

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

}  // namespace KopfOeffnerAttrappe
