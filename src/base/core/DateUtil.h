// Day numbers of the record files as date texts and back, today's date text
// and the weekday name.
//
// A day number counts days from 01.01.1980 (day 0); day 0 means "no date" and
// shows as empty text. Dates from 01.01.1900 to 31.12.2099 convert both ways.
#pragma once

#include <QString>

namespace BIBModul01 {

// Day numbers of 01.01.1900 and 31.12.2099, the range of dates the program keeps.
inline constexpr int kErsterTag = -29219;
inline constexpr int kLetzterTag = 43829;

// "dd.mm.yyyy" of a day number; empty text for 0; 10 blanks outside
// kErsterTag..kLetzterTag.
QString NumToDate(int tag);

// The day number of a date text (see zk::EDate2Num for the forms read). An
// empty or blank text gives 0 ("no date") and counts as valid. A text that is
// no date, or a date outside 01.01.1900..31.12.2099, gives 0 and sets *ok to
// false. Note that 01.01.1980 itself is day 0 and so reads back as "no date".
[[nodiscard]] int DateToNum(const QString& datum, bool* ok = nullptr);

// True when the day number fits into a 16-bit day field (up to 17.09.2069, day 32767).
bool TagesnummerPasstIn16Bit(int tag);

// Today as "dd-mm-yyyy", by the program's clock and whatever the locale's date format.
QString HeuteText();

// True when a date typed as text (a free-text field under the date mask)
// holds nothing but what an empty date box leaves: blanks, dots, underscores.
bool DatumstextLeer(const QString& text);

// The weekday's name (texts 21160 Sunday .. 21190 Saturday) of a date text;
// empty text when it is no date.
QString WochentagText(const QString& datum);

}  // namespace BIBModul01
