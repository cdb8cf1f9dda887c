// The date check of date fields.
#pragma once

#include <QString>
#include <QVariant>

namespace BIBModul01 {

// A date that exists from 01.01.1900 to 31.12.2099 (day in characters 1-2,
// month in 4-5, year in the last four) passes and gives the text unchanged;
// anything else (also 31.02.) beeps (always), shows message text 17020 and
// gives an empty text.
QString DatumPruefen(const QVariant& datum);

// The beep and the message of a refused date.
void DatumUngueltigMelden();

}  // namespace BIBModul01
