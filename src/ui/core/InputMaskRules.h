// The rules of the input fields' masks, without a widget.
//
// A field's tag text gives its mask code (free text, match code, file name,
// number with display format, date, time, yes/no mark, custom character list).
// These functions say which typed character a field accepts and what it turns
// into, what a pasted text must keep to, and how the text is tidied when the
// field is left. The widget layer calls them from the box's events and applies
// the result to the box.
#pragma once

#include <optional>

#include <QChar>
#include <QString>

namespace InputMaskRules {

// The mask code of a tag: "a" for an empty tag, "\" for a tag starting with a
// backslash, "#" for a tag holding any of "#", "0", "+", "-", else the tag itself.
QString Code(const QString& tag);

// True when the tag makes a number field that is formatted on leaving (holds
// "#", "0", "+" or "-" and does not start with a backslash).
bool IstZahlenfeld(const QString& tag);

// The characters that can be typed into a field with this tag (empty: none).
QString ErlaubteZeichen(const QString& tag);

// True when typed letters are upper-cased in a field with this tag.
bool Grossbuchstaben(const QString& tag);

// The field as a key press sees it: caret counted from 0.
struct Feld {
    QString tag;
    QString text;
    int caret = 0;
    bool locked = false;
    bool muster = false;  // the box has an input pattern, which places its literals itself
    bool formel = false;  // a number field that also takes a formula ("3,5*2,40")
};

// The characters a formula adds to a number field's own.
inline QStringView FormelZeichen() { return u"*/()"; }

// True when the text of a number field is a formula rather than a number:
// it holds a formula character, or a "+" or "-" after its first character.
bool IstFormel(const QString& text);

// What a key press leads to. `text` and `caret` are the field after the rule
// and before the box inserts the key; `key` is the character the box then
// takes (0: the key is refused). `changed` is set only when the changed flag
// is to be written (`changedValue`). `beep` and `resetBackground` are set for
// a field tagged "L"; `beep` and `hinweis` (the reason, for the status bar)
// for a refused second decimal separator.
struct Tastendruck {
    QString text;
    int caret = 0;
    char16_t key = 0;
    bool setChanged = false;
    bool changedValue = false;
    bool beep = false;
    bool resetBackground = false;
    QString hinweis{};
};

// What the user reads when a box with this tag refuses a typed `zeichen`
// by its character set: for a match code the characters it takes, and for
// an umlaut or ß what to type instead.
QString Abgelehnt(const QString& tag, QChar zeichen);

// The key-press filter of an input field. A printable character the set
// refuses beeps and gives its reason (Abgelehnt) in `hinweis`.
Tastendruck TasteGedrueckt(const Feld& feld, char16_t key);

// ---- Decimals ---------------------------------------------------------------

// The decimals a number field's display format shows: the digit places
// after the "." of its first section (0 when it has none).
int Nachkommastellen(const QString& tag);

// Why a number field with this tag does not take `text` as typed: a number
// with more decimals than its format shows would be rounded when the field
// is left. Nothing when the text keeps to the format.
std::optional<QString> NachkommaGrund(const QString& tag, const QString& text);

// ---- Percentages ------------------------------------------------------------

// True when the text of a percentage field (a discount, skonto or surcharge)
// may stand as typed: empty, or a number from 0 to 100 without a sign, also
// while it is being typed ("12," or ","); with `vorzeichen` (a field whose
// minus makes a surcharge a discount) also a "-" before it. Separators as
// the session has them.
bool ProzentErlaubt(const QString& text, bool vorzeichen = false);

// The text a field shows once a typed or pasted `neu` replaced the
// characters from `anfang` on (`laenge` of them, the selection).
QString NachEingabe(const QString& text, int anfang, int laenge, const QString& neu);

// ---- Paste ------------------------------------------------------------------

// The clipboard text as it is pasted: line breaks removed, blanks trimmed at both ends.
QString EinfuegeText(const QString& clipboard);
// The set a pasted text must keep to, chosen by the tag's first character.
QString EinfuegeZeichen(const QString& tag);
// True when every character of the cleaned text is in the tag's paste set.
bool EinfuegenErlaubt(const QString& tag, const QString& cleaned);

// ---- Entering the field -----------------------------------------------------

// The text as it is edited once the box has the focus: without thousands
// separators when the tag holds "#", "0", "+" or "-"; without trailing blanks
// when the box has no input pattern.
QString FeldBetreten(const QString& tag, const QString& text, bool hatMuster);

// ---- Leaving the field ------------------------------------------------------

// True when the text reads as a number: an optional sign, digits with
// thousands separators anywhere among them, at most one decimal separator and
// at least one digit (separators as the session has them).
bool IstZahl(const QString& text);

// The number `wert` in a display format such as "#,##0.00": "," among the
// digit places groups thousands, "." starts the decimals, "0" is a place always
// shown, "#" one shown when needed; up to three sections separated by ";"
// (positive, negative, zero); "\x" and other characters stand for themselves.
// Output uses the session's separators.
QString FormatZahl(double wert, const QString& format);

// Day (characters 1-2), month (characters 4-5) and year (last four) form a
// date that exists, from 01.01.1900 to 31.12.2099.
bool DatumImBereich(const QString& datum);

// A date field's two-digit year is completed by one rule: 00-49 become
// 2000-2049, 50-99 become 1950-1999.
int JahrVervollstaendigen(int zweistellig);

// The field's text once it is left.
struct Verlassen {
    QString text;
    bool datumUngueltig = false;  // the date check refused the date: beep and message text 17020
    bool fokusZurueck = false;    // a date field ended empty: the focus goes back to the box
};

// A date as typed without an input pattern, in the form "dd.mm.yyyy": with
// its dots ("1.2.2026", "15.12.26") or without them ("15122026", "151226"),
// a two-digit year completed. Any other text comes back unchanged.
QString DatumMitPunkten(const QString& text);

// Tidies the text of a field with this tag when it is left; `getippt` are the
// box's typed characters (the text without the input pattern's literals and
// fill characters; the text itself for a box without pattern). A date the
// check refuses gives back `vorher`, the text the box had when it was
// entered: a typo never empties the box of the date that stood there.
Verlassen FeldVerlassen(const QString& tag, const QString& text, const QString& getippt,
                        const QString& vorher = {});

// A pattern box after one of its pattern's literals was typed (the "." of
// "%%.%%.%%%%" in "1.2.2026"): the text and the caret.
struct MusterSprung {
    QString text;
    int caret = 0;
};

// The run of input places at `caret` in `text` (as the box shows it, `leer`
// in its empty places) ends at the literal typed: what was typed of the run
// moves to its end, digits behind leading zeros ("1_" becomes "01"), and the
// caret goes past the literal; at the start of a run not yet typed the key
// is passed over. Nothing when `literal` is not the one that ends the run.
std::optional<MusterSprung> MusterLiteral(const QString& muster, const QString& text, int caret,
                                          QChar literal, QChar leer);

}  // namespace InputMaskRules
