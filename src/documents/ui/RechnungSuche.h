// The invoice search list of the current project in the array viewer.
#pragma once

#include <QString>

namespace modZk4_01 {

// Shows the invoices (caption "Rechnung suchen", action 105) with `nummer`
// preselected; `nummer` becomes the chosen invoice's number as stored, or
// empty when the user cancelled.
void RechnungSuchen(QString& nummer);

}  // namespace modZk4_01
