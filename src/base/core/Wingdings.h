// The symbols of the "Wingdings" font as Unicode characters.
//
// Windows put symbols into texts as ordinary character codes shown in the
// "Wingdings" font (the tick is "ü", code 252). That font has no free twin,
// so a text meant for it is turned into the Unicode symbols through this
// table and drawn in a font that has them (kWingdingsErsatzSchrift).
#pragma once

#include <QString>

namespace zk {

// The font the symbols are drawn in.
inline constexpr char kWingdingsErsatzSchrift[] = "DejaVu Sans";

// True for the family name "Wingdings" (any case).
bool IstWingdings(const QString& family);

// The Unicode symbol of a Wingdings code (Windows-1252 code point); the code
// itself for a code the table does not hold.
QChar WingdingsZeichen(QChar code);

// Every character of `text` through WingdingsZeichen.
QString WingdingsText(const QString& text);

}  // namespace zk
