// The logic of the print range dialog of the customer administration
// (master sheets or maintenance invoices over a range of addresses): the
// date from which changes are examined, the checks of the two printing
// buttons, and the texts "Für" and the period remembered per kind of
// maintenance under the program key.
#pragma once

#include <optional>

#include <QString>

namespace Wartung {

// The invoice date `datum` ("dd.mm.yyyy") minus 200 days; empty when it is no date.
QString PruefDatumVorschlag(const QString& datum);

// A refused printing button: the message and the field to go to (2 the
// price list, 0 the invoice number).
struct VonBisFehler {
    QString meldung;
    int feld = 0;
};
// The checks of "&Drucker" and "&Bildschirm": only for action 1 (invoice),
// the price list (`preisliste` + ".ZMP" must exist) first, then the number.
std::optional<VonBisFehler> VonBisPruefen(int aktion, const QString& preisliste, const QString& nummer);

struct VonBisTexte {
    QString fuer, zeitraum;
};
// ProgFür/ProgLZ for program maintenance, DatenFür/DatenLZ for data
// maintenance (missing: empty).
VonBisTexte VonBisTexteLesen(bool programmwartung);
void VonBisTexteSchreiben(bool programmwartung, const VonBisTexte& texte);

}  // namespace Wartung
