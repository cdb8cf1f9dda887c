// The rules of the purchase-order header window that need no widgets: its
// lists, which address block an input box belongs to, what F2 and F3 open
// for the focused control, the toolbar's state text and the first two menu
// items by the focused control, the toolbar's states a tab sets, and where
// Ctrl+L goes from a header text without a blank left.
//
// The window (purchaseorders/ui/Zk4BestKopfFrm) asks here and applies the
// answer to its controls; loading and saving are Zk4BestKopfLogik's.
#pragma once

#include <QString>
#include <QStringList>

#include "documents/core/KopfRegeln.h"

namespace BestKopfRegeln {

// The tabs, as the window numbers them.
inline constexpr int kTabKopfdaten = 1;
inline constexpr int kTabWeitere = 2;
inline constexpr int kTabKopftext = 3;
// The header texts "Liefertermine", "Bestellgrundlagen", "Ortsbeschreibung".
inline constexpr int kTexte = 3;

// The delivery-state list "offen", "teilweise", "voll"; the position is the stored value.
QStringList LieferStatus();
// The window's help topic for tab `tab` (1..3); 0 for another number.
qint32 HilfeThema(int tab);

// The address block (1 ordering, 2 delivery, 3 invoice address) whose
// fields include input box `im`, 0 for none; the country-code boxes 34 to
// 36 belong to no block here (their search is the country list).
int BlockVonFeld(int im);
// The block of country-code box `im` (34, 35, 36), 0 for another box.
int LandBlockVonFeld(int im);

// The kinds of control and the commands' states (KopfRegeln.h): the dates
// are "Bestelldatum" and "Liefertermin" (Im 3, Im 4).
using KopfRegeln::Befehle;
using KopfRegeln::Fokus;
Fokus FokusVonFeld(int im);

// The commands' states for `fokus` (KopfRegeln::BefehleFuer), with the
// caption "Adressen nach &Nummern suchen" and, in a header text, the two
// address items of the toolbar off.
Befehle BefehleFuer(Fokus fokus, bool aktiv);

// What the tab sets before the focus decides: "ID_F9" on, "ID_STR" and
// "ID_RPR" off on tab 1, the reverse on tab 3; empty (nothing) on tab 2.
// Other items keep theirs ("-").
QString LeisteFuerTab(int tab);

// What F2 (`f3` false) or F3 opens for input box `im` (-1 none) or a header
// text (`text`).
enum class Suche {
    Keine,
    Adresse,       // the address search of BlockVonFeld(im)
    Datum,         // the date picker at the box (F2 only)
    Textbaustein,  // a text module into the focused text (F2 only)
};
Suche SucheFuer(int im, bool text, bool f3);

// Ctrl+L in header text `k` with no blank left: the next text to take the
// focus, or -1 when the window closes as with "&Ok" (after the last text).
int NaechsterText(int k);

}  // namespace BestKopfRegeln
