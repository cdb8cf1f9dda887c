/*
 * Answers the quote header window's questions as plain functions of tab number, box index and
 * flags; no state is kept here, so the calls need no order, but the fixed numbers (box index, tab,
 * list position) have to stay in step with the window and the stored records.
 */
#include "quotes/core/AnbotsKopfRegeln.h"

namespace AnbotsKopfRegeln {

QStringList Status() {
    // A new status can only go at the end: an entry put in earlier would move "Versandt" away from
    // position 8, which kStatusVersandt names.
    return {QStringLiteral("Offen"),      QStringLiteral("Auftrag"),     QStringLiteral("Hoffnung 1"),
            QStringLiteral("Hoffnung 2"), QStringLiteral("Hoffnung 3"),  QStringLiteral("Fremdvergabe"),
            QStringLiteral("Ersetzt"),    QStringLiteral("Erledigt"),    QStringLiteral("Versandt"),
            QStringLiteral("Verloren"),   QStringLiteral("Freigegeben"), QStringLiteral("Nachgerufen")};
}

qint32 HilfeThema(int tab) {
    switch (tab) {
        case kTabKopfdaten: return 8004002;
        case kTabKopftext: return 8004003;
        case kTabNotizen: return 8004005;
        default: return 0;
    }
}

Fokus FokusVonFeld(int im) {
    if ((im >= 4 && im <= 11) || im == 15) return Fokus::Adresse;
    if (im == 3 || im == 16) return Fokus::Datum;
    return Fokus::Sonstiges;
}

Befehle BefehleFuer(Fokus fokus, bool aktiv) { return KopfRegeln::BefehleFuer(fokus, aktiv); }

QString LeisteFuerTab(int tab) {
    return tab == kTabKopfdaten ? KopfRegeln::kLeisteKopfdaten : KopfRegeln::kLeisteText;
}

// The order of the tests decides: a text control wins over `im`, and the address boxes are
// answered before F3 is ruled out. So F3 in box 5 gives Kunde, while box 3 gives Datum for F2 and
// Keine for F3.
Suche SucheFuer(int im, bool text, bool f3) {
    if (text) return f3 ? Suche::Keine : Suche::Textbaustein;
    if (im >= 4 && im <= 11) return Suche::Kunde;
    if (im == 15) return Suche::Bauvorhaben;
    if (f3) return Suche::Keine;
    if (im == 3 || im == 16 || im == 22) return Suche::Datum;
    if (im == 18) return Suche::Land;
    return Suche::Keine;
}

QString KalenderBetreff(const QString& nr, const QString& titel) {
    return QStringLiteral("Anbot: ") + nr + QStringLiteral(" - ") + titel;
}

}  // namespace AnbotsKopfRegeln
