// The rules of the quote header window that need no widgets: the list
// entries, the commands and toolbar states by the control that has the
// focus, which search F2 and F3 start, the help topic of each tab and the
// subject of the calendar export (the Delete key of the text controls and
// the country list are the header windows' shared KopfEingaben).
//
// The window (quotes/ui/Zk4AnbotsKopfFrm) asks here and applies the answer
// to its controls; the header record's load and save are AnbotsKopfLogik's.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "documents/core/KopfEingaben.h"
#include "documents/core/KopfRegeln.h"

namespace AnbotsKopfRegeln {

// The tabs, as the window numbers them.
inline constexpr int kTabKopfdaten = 1;
inline constexpr int kTabKopftext = 2;
inline constexpr int kTabNotizen = 3;
// The text on tab `tab`: 0 the head text, 1 the notes; -1 for the header fields.
inline constexpr int TextVonTab(int tab) {
    return tab == kTabKopftext || tab == kTabNotizen ? tab - kTabKopftext : -1;
}

// The entries of the price-kind, rounding (KopfRegeln.h) and status lists;
// the list position is the stored value.
using KopfRegeln::Preisaufteilungen;
using KopfRegeln::Rundungen;
QStringList Status();
// The status "Versandt", after which a contact is noted with the customer.
inline constexpr int kStatusVersandt = 8;

// The window's help topic for tab `tab` (1..3); 0 for another number.
qint32 HilfeThema(int tab);

// The kinds of control and the commands' states (KopfRegeln.h): the
// address boxes are the customer address (Im 4 to 11) and the building-site
// code (Im 15), the dates the quote date and the reminder date (Im 3, Im 16).
using KopfRegeln::Befehle;
using KopfRegeln::Fokus;
// The kind of input box `im` (its index 0..22).
Fokus FokusVonFeld(int im);

// The commands' states for the focus `fokus` (KopfRegeln::BefehleFuer).
Befehle BefehleFuer(Fokus fokus, bool aktiv);

// The toolbar's states a tab sets before the focus decides: "ID_F9" on and
// "ID_STR", "ID_RPR" off on tab 1, the reverse on the text tabs; the other
// items keep theirs ("-").
QString LeisteFuerTab(int tab);

// What F2 (and F3) opens for the focused control.
enum class Suche {
    Keine,
    Kunde,         // the address search, taken over into the customer address
    Bauvorhaben,   // the address search, taken into the building-site code
    Datum,         // the date picker at the field
    Textbaustein,  // the text-module search, inserted into the text
    Land,          // the country list (F2 in the country box)
};
// `im` the index of the focused input box, -1 for none; `text` whether a
// text control has the focus. F3 opens only the address searches.
Suche SucheFuer(int im, bool text, bool f3);

// The Delete key of the two text controls and the country list: the rules
// every header window shares.
using KopfEingaben::Entfernen;
using KopfEingaben::EntfTaste;
using KopfEingaben::LaenderListe;

// The subject of the calendar item of quote `nr` (as the window shows it)
// with title `titel`.
QString KalenderBetreff(const QString& nr, const QString& titel);

}  // namespace AnbotsKopfRegeln
