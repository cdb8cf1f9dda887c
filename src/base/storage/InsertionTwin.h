// Removing the twin an interrupted keyed insertion left.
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
#pragma once

#include <QtGlobal>

#include "base/storage/RecordMoves.h"

namespace zk::storage {

// Under the structure lock the caller holds through `file.channel`, with a
// move a killed copy left already finished and `last` the header's count as
// read after it: when the header carries the insertion marker, removes the
// first exact twin among records first..last (lowering `last`) and clears
// the marker. A failure went to the storage error handler; false then.
bool RemoveInsertionTwin(const LockedFile& file, qint32 first, qint32& last);

}  // namespace zk::storage
