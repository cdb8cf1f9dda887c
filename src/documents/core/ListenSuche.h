// The lookups of the document lists: the record behind a list row, the row of
// a document number, and whether an address exists and its first name line.
#pragma once

#include <QString>

#include <optional>

#include "documents/core/DokumentKopf.h"
#include "documents/core/KopfNachNummer.h"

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

// The header of the document `nummer` as a list or a run names it, found
// and read by KopfNachNummer::Suchen: another desk inserting or deleting in
// front between the search and the read cannot hand over the neighbour.
// `satzNr` becomes its record. A number the file lacks, also one another desk
// deleted meanwhile, is shown as by SatzNrVonNummer and gives nothing; a
// file that could not be read (the storage layer said so) gives nothing;
// `ergebnis`, when given, tells the two apart.
std::optional<DokumentKopf> KopfVonNummer(const QString& nummer, qint16 schluesselArt, qint16 kanal,
                                          qint32& satzNr, KopfNachNummer::Ergebnis* ergebnis = nullptr);
// The same for the document whose number column 1 of `zeile` shows.
std::optional<DokumentKopf> KopfVonZeile(const zk::grid::GridModel& grid, qint32 zeile, qint16 schluesselArt,
                                         qint16 kanal, qint32& satzNr,
                                         KopfNachNummer::Ergebnis* ergebnis = nullptr);

// Makes column 1 of the row that shows `nummer` (trailing blanks aside,
// case-sensitive) the active cell, walking up from the last row: of two such
// rows the lower one on screen. Without a match nothing changes.
void ZeileSuchen(zk::grid::GridModel& grid, const QString& nummer);

// The record number of the address `match` in the address store, 0 when none.
qint32 AdresseVorhanden(const QString& match);
// The first name line of the address `match`, empty when none.
QString KundenName(const QString& match);

}  // namespace modZk4_01
