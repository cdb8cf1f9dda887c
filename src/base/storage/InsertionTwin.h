// Removing the twin an interrupted keyed insertion or deletion left.
//
// A keyed insertion raises the header's count over a copy of the last record
// and then moves the records behind its place up by one, chunk by chunk,
// before it writes the new record (RecordMoves.h). A kill in between leaves
// one record twice in a row, an exact copy, and both copies would point at
// the same chains of a document: deleting one would free what the other
// still uses. The insertion therefore keeps the insertion marker in the
// header (MoveJournal.h) from before the raised count until the new record
// stands, and the next writer that finds it (an open for writing, an
// insertion, a making of room, a deletion) removes the twin under its
// structure lock before it does anything else: it compares the data records
// pairwise, deletes the second of the first exact twin (itself a journaled,
// kill-safe deletion that keeps the marker until it is done) and clears the
// marker. Records of a keyed file hold distinct keys, so an exact twin is
// never meant. The look reads the data records once, and only after a kill.
//
// A deletion moves the records behind its place down by one, chunk by
// chunk, before it lowers the count: a kill in between leaves the record the
// move had reached twice in a row. It keeps the same marker from before its
// first chunk until the file is cut, and removing that twin finishes the
// deletion. A sort and a header rewrite remove it too, before they sort or
// after they wrote the new count (RemoveMarkedTwin).
#pragma once

#include <QString>
#include <QtGlobal>

#include "base/storage/RecordMoves.h"

namespace zk::storage {

// Under the structure lock the caller holds through `file.channel`, with a
// move a killed copy left already finished and `last` the header's count as
// read after it: when the header carries the insertion marker, removes the
// first exact twin among records first..last (lowering `last`) and clears
// the marker. A failure went to the storage error handler; false then.
// `removed` receives the number of the record deleted (0: none).
bool RemoveInsertionTwin(const LockedFile& file, qint32 first, qint32& last, qint32* removed = nullptr);

// The same under the structure lock of a change that has not read the
// header (a sort, a header rewrite), with a move a killed copy left already
// finished: for a store's record file of `recordLength`-byte records whose
// header carries the marker and whose count fits the file. `removed` as above.
bool RemoveMarkedTwin(qint16 channel, const QString& path, qint16 recordLength, qint32& removed);

}  // namespace zk::storage
