/*
 * Answers the header window's questions from box, tab and text numbers alone, without keeping any
 * state. BlockVonFeld is the base: focus and search both ask it first and treat the date boxes
 * afterwards.
 */
#include "purchaseorders/core/BestKopfRegeln.h"

namespace BestKopfRegeln {

QStringList LieferStatus() {
    return {QStringLiteral("offen"), QStringLiteral("teilweise"), QStringLiteral("voll")};
}

qint32 HilfeThema(int tab) {
    switch (tab) {
        case kTabKopfdaten: return 209;
        case kTabWeitere: return 210;
        case kTabKopftext: return 211;
        default: return 0;
    }
}

// The gap from 13 to 15 is the percentage boxes, which belong to no address.
int BlockVonFeld(int im) {
    if (im >= 5 && im <= 12) return 1;
    if (im >= 16 && im <= 24) return 2;
    if (im >= 25 && im <= 33) return 3;
    return 0;
}

// Box 35, for example, gives 35 - 33 = 2, the delivery block.
int LandBlockVonFeld(int im) { return im >= 34 && im <= 36 ? im - 33 : 0; }

Fokus FokusVonFeld(int im) {
    if (BlockVonFeld(im) > 0) return Fokus::Adresse;
    if (im == 3 || im == 4) return Fokus::Datum;
    return Fokus::Sonstiges;
}

Befehle BefehleFuer(Fokus fokus, bool aktiv) {
    return KopfRegeln::BefehleFuer(
        fokus, aktiv, {QStringLiteral("Adressen nach &Nummern suchen"), QStringLiteral("10|0|0|11|1")});
}

QString LeisteFuerTab(int tab) {
    if (tab == kTabKopfdaten) return KopfRegeln::kLeisteKopfdaten;
    if (tab == kTabKopftext) return KopfRegeln::kLeisteText;
    return {};
}

Suche SucheFuer(int im, bool text, bool f3) {
    if (text) return f3 ? Suche::Keine : Suche::Textbaustein;
    if (BlockVonFeld(im) > 0) return Suche::Adresse;
    if (!f3 && (im == 3 || im == 4)) return Suche::Datum;
    return Suche::Keine;
}

// With three texts, 0 leads to 1, 1 to 2, and 2 to -1, as does a negative number.
int NaechsterText(int k) { return k >= 0 && k + 1 < kTexte ? k + 1 : -1; }

}  // namespace BestKopfRegeln
