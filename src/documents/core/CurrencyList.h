// The currency codes the program offers for price lists and documents.
#pragma once

#include <QStringList>

namespace BIBModul01 {

// The list 1..17 of the currency codes ("EUR", "BGN", ..., "USD"); place 0 empty.
void WaehrungsListe(QStringList& liste);

}  // namespace BIBModul01

namespace modZk4_01 {

// Loads the currency codes into the session's list gWaehrungen.
void WaehrungslisteLaden();

}  // namespace modZk4_01
