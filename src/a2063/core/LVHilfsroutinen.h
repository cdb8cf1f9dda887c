// Small routines on bill-of-quantities texts: a number looked up in a list
// of numbers, and the typographic quotation marks and dash of texts taken
// from elsewhere made plain.
#pragma once

#include <QString>

namespace BIBModul01 {

// True when `wert` is a number equal to one of the numeric parts of `liste`
// (separated by "|"; empty and non-numeric parts are passed over). A text is
// numeric when the whole of it, trimmed, is a number in "C" notation ("1.5",
// not "1,5"), whatever the user's locale; both sides are compared by that
// number.
bool ZahlInListe(const QString& wert, const QString& liste);

// Replaces "„" and "“" by '"' and "–" by "-" in `text` and returns it.
QString SonderzeichenErsetzen(QString& text);

}  // namespace BIBModul01
