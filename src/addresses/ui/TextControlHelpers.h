// Small helpers around the rich-text control and the contact-person pick
// list: tab stops and underlining for the article information text, and the
// list box that offers the contact persons of an address in the document
// headers and the mail book.
#pragma once

#include <QString>

class ADRV3Cls;
class QListWidget;
class QWidget;

namespace zk::richtext {
class RichTextControl;
}

namespace AdTx01 {

// Puts all 14 tab stops 100 twips beyond the page width, so that only the
// stops set afterwards take effect.
void TabStoppsInit(zk::richtext::RichTextControl& tx);

// Tab stop `nummer` (1..14) at `position` tenths of a millimetre (x 5.67
// twips), of the control's tab type `typ`.
void TabStoppSetzen(zk::richtext::RichTextControl& tx, qint32 nummer, qint32 position, qint32 typ);

// Underlines the characters from `start` up to the one before the last
// before `ende` (the caller's closing tab stays plain) in `stil`; the caret
// stays where it was. An end at or before start + 1 underlines nothing.
void TextMarkieren(zk::richtext::RichTextControl& tx, qint32 start, qint32 ende, qint16 stil);

// Fills `liste` with the contact persons of the address `match` (salutation,
// first name and surname, trimmed), shows it with its first line selected, in
// front and focused. Without address or contact person the list stays as it
// was and `feld` (the caller's contact-person field) gets the focus.
// The contact persons are read through a read-only store of its own; the
// caller's `store` is left as it is, open or not.
void AnspPersListe(ADRV3Cls& store, const QString& match, QListWidget& liste, QWidget* feld);

}  // namespace AdTx01
