// Sorting a range of records of a record file by a text field inside them.
//
// After an import or a change of keys has left a file unsorted, the records
// first..last are put into the order of the key characters, moving whole
// records. Files below 1 MiB are sorted in memory, larger ones on disk: in a
// store's record file (below) by their keys in memory, the records staying on
// disk, with the same passes and so the same order as the sort of the records
// themselves on disk that any other file gets. The sort is a structural
// operation: it opens its own channel that keeps other writers out (mode
// 203), holds the structure lock for the whole run and does every read and
// write through that channel. Before it looks at the records it finishes a
// move that a killed copy left unfinished (MoveJournal.h). In a store's
// record file (its header names the record length, the range starts at
// record 2 or later and lies within the records the header counts) the
// sorted range goes back through the move journal in one journaled write:
// for a file below 1 MiB the range is written at once, for a larger one the
// sorted records are gathered into the journal 1 MiB at a time and copied
// into place from there. A kill before the marker leaves the records as they
// were, one after it leaves the next writer to write the sorted range again
// from the journal, and readers meanwhile see the range sorted. The journal
// needs as much free disk as the range. A range the journal cannot cover
// (from record 1, beyond the counted records, a file without the store's
// header) is written as before: in one write below 1 MiB, by swaps of two
// records with two writes each on disk, which a kill can cut.
#pragma once

#include <QString>

namespace BIBModul01 {

// Sorts records ersterSatz..letzterSatz (numbered from 1, record n at byte
// (n-1) * satzLaenge) of the file at `pfad` by the key of each record:
// `keyLaenge` characters from position `keyStart` (counted from 1), trimmed by
// `trimmen` ("L" leading blanks, "R" trailing, "B" both, any other code leaves
// the key); ascending unless `absteigend`. Keys compare by character code,
// case-sensitive. In the caller's variables the first record is raised to 1,
// the last lowered to the number of whole records in the file and raised to
// the first; a trailing partial record is never part of the sort. After a
// failure that the user cancelled `letzterSatz` is -1. Returns true when the
// range is in order on disk.
bool DB_ShellSort(const QString& pfad, qint16 satzLaenge, qint32& ersterSatz, qint32& letzterSatz,
                  qint32 keyStart, qint16 keyLaenge, bool absteigend, const QString& trimmen);

}  // namespace BIBModul01

namespace RecordSortDetail {

// Files of this size and more are sorted on disk.
inline constexpr qint64 kInMemoryLimit = 1024 * 1024;

}  // namespace RecordSortDetail
