// The rules every header window of a document kind applies alike, without
// widgets: the price-split and rounding lists, the kind of control that has
// the focus, the commands' states by that kind (toolbar state text and the
// two search items of the edit menu) and the toolbar's states a tab sets.
//
// A kind's rules (AnbotsKopfRegeln, BestKopfRegeln, ...) say which of its
// input boxes is of which kind, what F2 and F3 open there, and the words
// and states where it differs.
#pragma once

#include <QString>
#include <QStringList>

namespace KopfRegeln {

// The entries of the price-split and rounding lists; the list position is the stored value.
QStringList Preisaufteilungen();
QStringList Rundungen();

// What kind of control has the focus, as the commands read it.
enum class Fokus {
    Sonstiges,  // any other control, or none
    Adresse,    // a box of an address block or of the building-site code
    Datum,      // a date box
    Text,       // one of the header texts
};

// The commands' states for a focus: the toolbar's state text (one character
// an item, "1" on, "0" off, "|" at the separators), whether the two search
// items of the edit menu are enabled, and the caption of the first.
struct Befehle {
    QString leiste;
    bool nummerSuchen = false;  // the search by number (F2)
    bool textSuchen = false;    // the search by text (F3)
    QString nummerText;         // the caption of F2
};

// What differs between the kinds: the caption of F2 on an address and the
// toolbar's state text while a header text has the focus.
struct BefehlsWorte {
    QString adresseSuchen = QStringLiteral("Adresse nach &Nummer suchen");
    QString textLeiste = QStringLiteral("10|1|1|11|1");
};

// The states for `fokus`. `aktiv`: the window is the screen's active window;
// when it is not, the toolbar keeps its states (`leiste` empty) and both
// items are off. On an address both searches, on a date F2 (the date picker,
// the toolbar keeps its default), in a text F2 for the text modules.
Befehle BefehleFuer(Fokus fokus, bool aktiv, const BefehlsWorte& worte = {});

// The toolbar's states a tab sets before the focus decides: "ID_F9" on and
// "ID_STR", "ID_RPR" off on the header fields' tab, the reverse on a text
// tab; the other items keep theirs ("-").
inline const QString kLeisteKopfdaten = QStringLiteral("--|1|-|00|-");
inline const QString kLeisteText = QStringLiteral("--|0|-|11|-");

}  // namespace KopfRegeln
