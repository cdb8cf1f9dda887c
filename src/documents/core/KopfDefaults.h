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
#include "documents/core/DokumentKopf.h"

namespace modZk4_01 {

// The blank header of kind `art` with `nummer` and the defaults, by role: the
// title word, today's date (an appointment: also the time), the sign, the
// place, the VAT rate, the currency option, the price display and the
// rounding, where the kind has them. A setting "ZkWaehr", "ZkPa" or
// "ZkRundung" that is not a whole number counts as missing (0, the rounding
// 3) and is traced.
DokumentKopf NeuerDokumentKopf(const DokumentArtInfo& art, const QString& nummer);

// Fills the header record of kind `art` with NeuerDokumentKopf; the other
// five records and any other kind are left as they are.
void KopfDefaultsSetzen(qint16 art, GLTyp::AnbotKopf& anbot, GLTyp::RechnungKopf& rechnung,
                        GLTyp::BestellungKopf& bestellung, GLTyp::LieferscheinKopf& lieferschein,
                        GLTyp::TerminKopf& termin, GLTyp::AuftragKopf& auftrag, const QString& nummer);

}  // namespace modZk4_01
