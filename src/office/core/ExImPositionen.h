// The bill-of-quantities kinds of the exchange: positions (kind 100) and
// position amounts (kind 200), found by their position numbers and written
// where their numbers are; the amounts shown in the position grid and a
// text appended to a position's entry; the price sheets of kind 200.
#pragma once

#include <QString>

namespace modExpImp {
struct ExcelMappe;
}

namespace zk::office {

class ExImContrLogik;

// Seeks the folded position number; found when it lies from 41 to the last
// record. Remembers the number as the file holds it for the save.
bool PositionSuchen(ExImContrLogik& s, QString& key);
// Kind 100: writes the position where its number is; a new position is not
// written (no position is inserted here).
bool PositionSpeichern(ExImContrLogik& s);
// Kind 200: the amounts of the line by the call flags, shown in the grid row
// of the position; the line's text appended to the position's entry.
bool MengenSpeichern(ExImContrLogik& s);

// Kind 200 price sheets: the price column of a price workbook (the last of
// columns 8 to 12 whose header is the price caption), 0 when the workbook
// is no price sheet.
qint32 PreisblattSpalte(const modExpImp::ExcelMappe& mappe);
// Kind 200 price sheets: row `zeile` without a key, whose first cell may
// name a position; its price goes to the position's grid row. False when
// the position could not be written back.
[[nodiscard]] bool PreisblattZeile(ExImContrLogik& s, const modExpImp::ExcelMappe& mappe, qint32 zeile,
                                   qint32 preisSpalte);

}  // namespace zk::office
