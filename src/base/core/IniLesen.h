// Reading one value of an INI file, as text or converted to a number.
#pragma once

#include <QString>
#include <QVariant>

namespace BIBModul01 {

// The value of `key` in `section` of the INI file `file` (at most 254
// characters, blanks at both ends removed), or `fallback` when the file, the
// section or the key is missing. The type letter converts it: "I" a 16-bit
// integer, "L" a 32-bit integer, "S" a single, "D" a double; no letter or
// another one gives the text. A text that is no number, or a number out of
// the type's range, converts to 0 of the type; numbers are read in the
// program's locale (decimal comma) or in the plain form with a point, and
// whole-number types round halves to the even number.
QVariant IniLesen(const QString& section, const QString& key, const QString& fallback, const QString& file,
                  const QString& typeLetter = QString());

}  // namespace BIBModul01
