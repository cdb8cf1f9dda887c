#include "quotes/core/AuftragsKopfRegeln.h"

namespace AuftragsKopfRegeln {

QStringList Status() { return {QStringLiteral("Offen"), QStringLiteral("Beauftragt")}; }

Fokus FokusVonFeld(int im) {
    if (im == 1 || (im >= 5 && im <= 9) || (im >= 11 && im <= 14)) return Fokus::Adresse;
    if (im == 4) return Fokus::Datum;
    return Fokus::Sonstiges;
}

Befehle BefehleFuer(Fokus fokus, bool aktiv) {
    Befehle b = KopfRegeln::BefehleFuer(fokus, aktiv);
    if (aktiv && fokus == Fokus::Datum) {
        b.nummerText = QStringLiteral("Datum suchen");
        b.leiste = QStringLiteral("10|1|1|00|1");
    }
    return b;
}

Suche SucheFuer(int im, bool text, bool f3) {
    if (text) return f3 ? Suche::Keine : Suche::Textbaustein;
    if (im == 1) return Suche::Bauvorhaben;
    if (FokusVonFeld(im) == Fokus::Adresse) return Suche::Kunde;
    if (im == 4 && !f3) return Suche::Datum;
    return Suche::Keine;
}

}  // namespace AuftragsKopfRegeln
