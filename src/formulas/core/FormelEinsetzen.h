// Putting the values of the formula variables into formula text, part by
// part around comments, and telling whether a line defines or uses a
// variable. The variables are those of the formula service's table
// (FormelZustand.h); tokens are compared whole, never as parts of longer
// names.
#pragma once

#include <QString>

namespace FreieFormel {

class FormelZustand;

// Removes the blanks and replaces every variable name by its value text,
// then the constants by theirs. Sets `code` -1 when it replaced a variable
// (unless the code is already positive); at an undefined name code 2 and the
// rest stays as it is; at a value without number text (1E15 or more) code 23.
void VariablenEinsetzen(QString& text, qint16& code, const FormelZustand& zustand);
// VariablenEinsetzen on each part between comments in apostrophes; with
// `wortlautBehalten` the earlier wording of a changed part follows it as a
// comment. More than kMaxAbschnitte parts: code 26 and the text unchanged.
void AbschnitteEinsetzen(QString& text, qint16& code, bool wortlautBehalten, const FormelZustand& zustand);
// Splits `zeile` at the first ";" outside apostrophes: `formel` before it
// (without trailing blanks when there is none), `rest` from it on.
void KommentarAbtrennen(const QString& zeile, QString& formel, QString& rest);
// Mode 1 normalises `text` and fills `name`, `praefix` ("NAME=") and its
// length from its definition; mode 2 gives 2 when `text` defines that name,
// 1 when it uses it as a whole token, else 0. Lines beginning with "@",
// other modes and texts over kMaxTextLaenge characters give 0.
qint16 VariableVerwendet(qint16 modus, QString& text, QString& name, QString& praefix, qint16& praefixLaenge);
// Whether an occurrence of `name` at or after `position` (0-based) is a
// whole token between ".+-*/();^'=" or the ends of the text.
bool GanzesWortVorkommen(qsizetype position, const QString& text, const QString& name);

}  // namespace FreieFormel
