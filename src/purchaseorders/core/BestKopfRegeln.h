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

// What kind of control has the focus, as the commands read it.
enum class Fokus {
    Sonstiges,  // any other control, or none
    Adresse,    // a field of an address block
    Datum,      // "Bestelldatum" or "Liefertermin" (Im 3, Im 4)
    Text,       // one of the three header texts
};
Fokus FokusVonFeld(int im);

// The toolbar's state text (one character an item: "1" on, "0" off, "|"
// at the separators), the two search items of "&Bearbeiten" and the first
// one's caption. `aktiv`: the window is the screen's active window; when
// it is not, the toolbar keeps its states (`leiste` empty) and both items
// are off.
struct Befehle {
    QString leiste;
    bool nummerSuchen = false;  // F2
    bool textSuchen = false;    // F3
    QString nummerText;         // the caption of F2
};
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
