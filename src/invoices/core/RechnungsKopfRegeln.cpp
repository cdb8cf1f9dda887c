/*
 * Decides from the index of the focused box which kind it is, which search F2 or F3 starts and
 * which commands are on. SucheFuer and BefehleFuer both build on FokusVonFeld, whose range tests
 * rely on the order of the Eingabe values.
 */
#include "invoices/core/RechnungsKopfRegeln.h"

#include "invoices/core/RechnungsKopfLogik.h"

namespace RechnungsKopfRegelnDetail {
using L = RechnungsKopfLogik;
}  // namespace RechnungsKopfRegelnDetail

namespace RechnungsKopfRegeln {

using RechnungsKopfRegelnDetail::L;

// The gaps are meant: ImRLndCode and ImUID lie between the two ranges and so count as Sonstiges.
Fokus FokusVonFeld(int im) {
    if (im == L::ImBauVorh || (im >= L::ImKdNr && im <= L::ImROrt2 && im != L::ImRAdr4) ||
        (im >= L::ImLKdNr && im <= L::ImLOrt2))
        return Fokus::Adresse;
    if (im == L::ImDat) return Fokus::Datum;
    return Fokus::Sonstiges;
}

Suche SucheFuer(int im, bool text, bool f3) {
    if (text) return f3 ? Suche::Keine : Suche::Textbaustein;
    // Must come before the address test, which also covers this box and would answer Suche::Kunde.
    if (im == L::ImBauVorh) return Suche::Bauvorhaben;
    if (FokusVonFeld(im) == Fokus::Adresse) return im >= L::ImLKdNr ? Suche::Lieferung : Suche::Kunde;
    if (f3) return Suche::Keine;
    if (im == L::ImDat) return Suche::Datum;
    if (im == L::ImBasAnb) return Suche::Basisanbot;
    if (im == L::ImNrVerweis) return Suche::Verweis;
    return Suche::Keine;
}

Befehle BefehleFuer(int im, bool text, bool aktiv) {
    const Fokus fokus = text ? Fokus::Text : FokusVonFeld(im);
    Befehle b = KopfRegeln::BefehleFuer(fokus, aktiv);
    if (!aktiv || text) return b;
    // Replaces the shared state for boxes with a search of their own.
    const auto nurF2 = [&b](const char* caption) {
        b.nummerSuchen = true;
        b.textSuchen = false;
        b.nummerText = QString::fromUtf8(caption);
        b.leiste = QStringLiteral("10|1|1|00|1");
    };
    if (im == L::ImDat) nurF2("Datum suchen");
    if (im == L::ImBasAnb) nurF2("Anbot suchen");
    if (im == L::ImNrVerweis) nurF2("Rechnung suchen");
    return b;
}

}  // namespace RechnungsKopfRegeln
