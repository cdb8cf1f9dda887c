// The list printouts of the maintenance runs through the print engine (on
// screen or printer as the user's print settings say): the data-check
// errors of the invoice run and the error log of the quote run.
#pragma once

#include <QList>
#include <QString>

#include "maintenance/core/WartungsAnbote.h"

namespace Wartung {

// The invoice run's data-check log ("match|text" lines ended by CR LF) as
// the list "Firmenlizenz Test". False when nothing was printed.
bool DatenfehlerDrucken(const QString& log);

// The quote run's error log "Fehlerprotokoll Wartungsangebote": each entry
// the customer match and the message. False when nothing was printed.
bool PrintMaintenanceQuoteErrorLog(const QList<AnbotProtokollEintrag>& eintraege);

}  // namespace Wartung
