// The lookups of the document lists: the record behind a list row, the row of
// a document number, and whether an address exists and its first name line.
#pragma once

#include <QString>

namespace zk::grid {
class GridModel;
}

namespace modZk4_01 {

// The record number of the document whose number column 1 of `zeile` shows,
// found in the open header file `kanal` (key kind `schluesselArt`, last record
// `letzter`). A number the file lacks is shown ("Termin ´0007´ nicht gefunden !")
// and gives 0.
qint32 SatzNrVonZeile(const zk::grid::GridModel& grid, qint32 zeile, qint32 letzter, qint16 schluesselArt,
                      qint16 kanal);
// The same for the document number `nummer` as a list shows it.
qint32 SatzNrVonNummer(const QString& nummer, qint32 letzter, qint16 schluesselArt, qint16 kanal);

// Makes column 1 of the row that shows `nummer` (trailing blanks aside,
// case-sensitive) the active cell, walking up from the last row: of two such
// rows the lower one on screen. Without a match nothing changes.
void ZeileSuchen(zk::grid::GridModel& grid, const QString& nummer);

// The record number of the address `match` in the address store, 0 when none.
qint32 AdresseVorhanden(const QString& match);
// The first name line of the address `match`, empty when none.
QString KundenName(const QString& match);

}  // namespace modZk4_01
