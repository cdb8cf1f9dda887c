// A new document header filled with the user's defaults.
//
// The list windows, the first document of a kind and the imports make a new
// header by clearing it and filling in the number, the title word, today's
// date and the defaults of the settings (sign, place, VAT rate, currency
// option, price display, rounding). The caller inserts the key and writes
// the header.
#pragma once

#include <QString>

#include "base/records/DocumentRecords.h"
#include "documents/core/DokumentArten.h"

namespace modZk4_01 {

// Fills the header of kind `art` with `nummer` and the defaults; the other
// five records and any other kind are left as they are. A setting "ZkWaehr",
// "ZkPa" or "ZkRundung" that is not a whole number counts as missing (0, the
// rounding 3) and is traced.
void KopfDefaultsSetzen(qint16 art, GLTyp::AnbotKopf& anbot, GLTyp::RechnungKopf& rechnung,
                        GLTyp::BestellungKopf& bestellung, GLTyp::LieferscheinKopf& lieferschein,
                        GLTyp::TerminKopf& termin, GLTyp::AuftragKopf& auftrag, const QString& nummer);

}  // namespace modZk4_01
