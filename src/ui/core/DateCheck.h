// The date check of date fields.
#pragma once

#include <QString>
#include <QVariant>

namespace BIBModul01 {

// Day (characters 1-2) 1..31, month (characters 4-5) 1..12 and year (last four
// characters) 1920..2030 pass and give the text unchanged; anything else
// beeps (always), shows message text 17020 and gives an empty text.
QString DatumPruefen(const QVariant& datum);

// The beep and the message of a refused date.
void DatumUngueltigMelden();

}  // namespace BIBModul01
