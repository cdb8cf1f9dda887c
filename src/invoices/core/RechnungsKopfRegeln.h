// The rules of the invoice header window that need no widgets: its five
// tabs, the kind of each input box, which search F2 and F3 start there, the
// commands' states by the focused box, and the text-module filter of its
// texts. The lists and the commands' states are every header's
// (KopfRegeln.h).
#pragma once

#include <QString>

#include "documents/core/KopfRegeln.h"

namespace RechnungsKopfRegeln {

using KopfRegeln::Befehle;
using KopfRegeln::Fokus;

// The tabs: 1 the header fields, 2 to 5 the texts "Für", "Leistungszeitraum",
// "Vertragsgrundlagen", "Rech.-Unterlagen".
inline constexpr int kTabKopfdaten = 1;
inline constexpr int kTabs = 5;
// The tab of text `k` (0..3) and back; -1 for a tab without a text.
inline constexpr int TabVonText(int k) { return k + 2; }
inline constexpr int TextVonTab(int tab) { return tab >= 2 && tab <= kTabs ? tab - 2 : -1; }

// The text modules marked for invoices: an "X" in the second of the seven usage places.
inline const QString kTextbausteinFilter = QStringLiteral(" X     ");

// What F2 (and F3) opens for the focused control.
enum class Suche {
    Keine,
    Kunde,         // the address search, taken over into the invoice address
    Lieferung,     // the address search, taken over into the delivery address
    Bauvorhaben,   // the address search, into the construction project's code
    Datum,         // the date picker at the invoice date
    Basisanbot,    // the project's quotes (F2 only)
    Verweis,       // the invoice search of the project (F2 only)
    Textbaustein,  // the text-module search, into the text
};

// The kind of input box `im` (RechnungsKopfLogik::Eingabe).
Fokus FokusVonFeld(int im);
// What F2 (`f3` false) or F3 opens for box `im` (-1 none) or a text (`text`).
Suche SucheFuer(int im, bool text, bool f3);
// The commands' states for the box `im` (-1 none) or a text: the quote
// header's by the kind of the box; on the base quote and the referenced
// invoice the first search item is on as "Anbot suchen" and "Rechnung
// suchen", on the date as "Datum suchen".
Befehle BefehleFuer(int im, bool text, bool aktiv);

}  // namespace RechnungsKopfRegeln
