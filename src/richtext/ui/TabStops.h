// Tab stops and underlining in the rich-text control, for sheets that set
// out label and value columns (the article sheet, the address sheet).
#pragma once

#include <QtGlobal>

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

}  // namespace AdTx01
