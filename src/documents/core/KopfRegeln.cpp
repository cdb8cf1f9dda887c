// The header windows' shared rules: lists and the commands' states by focus.
#include "documents/core/KopfRegeln.h"

namespace KopfRegeln {

QStringList Preisaufteilungen() {
    return {QStringLiteral("nur Einheitspreis"), QStringLiteral("Lohn + Sonstiges")};
}

QStringList Rundungen() {
    return {QStringLiteral("D - Dynamisch"), QStringLiteral("0 - Nachkomma"), QStringLiteral("1 - Nachkomma"),
            QStringLiteral("2 - Nachkomma"), QStringLiteral("3 - Nachkomma")};
}

Befehle BefehleFuer(Fokus fokus, bool aktiv, const BefehlsWorte& worte) {
    Befehle b;
    b.nummerText = worte.adresseSuchen;
    if (!aktiv) return b;
    b.leiste = QStringLiteral("00|1|1|00|1");
    switch (fokus) {
        case Fokus::Adresse:
            b.leiste = QStringLiteral("11|1|1|00|1");
            b.nummerSuchen = true;
            b.textSuchen = true;
            break;
        case Fokus::Datum:
            // The date picker is reached through F2 and the menu only; the toolbar keeps the default.
            b.nummerSuchen = true;
            break;
        case Fokus::Text:
            b.leiste = worte.textLeiste;
            b.nummerSuchen = true;
            b.nummerText = QStringLiteral("Textbausteine nach &Nummer suchen");
            break;
        case Fokus::Sonstiges: break;
    }
    return b;
}

}  // namespace KopfRegeln
