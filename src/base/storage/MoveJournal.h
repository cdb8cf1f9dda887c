// The journal of a write over records in use: kept beyond the file's records
// while a structural change moves them, so that a copy killed inside the
// write loses no record.
//
// A move's write is up to 1 MiB; a sort of a file of 1 MiB or more writes its
// whole sorted range this way, the journal then as long as the range.
//
// A kill inside a write cuts it at a 4096-byte boundary of the file: the
// bytes before the cut are new, those after it old. Records move by one
// record over themselves, so a cut move leaves one record nowhere and one
// mixed from two. Every write over records in use that does not lie within
// one 4096-byte page of the file therefore goes, under the structure lock:
//   1. its bytes to the journal (JournalOffset, just beyond the records the
//      header counts; for a write that shifts records by one, the short
//      journal of ShiftJournal.h), then the journal's header naming where
//      they belong;
//   2. the move marker into the header's 4 reserve bytes (offset 60);
//   3. the write itself;
//   4. the reserve bytes back to 0.
// The next copy to take the structure lock on the file and find the marker
// (an open for writing, an insertion, a deletion, a making of room, a sort, a
// chain write, a header rewrite) writes the journal's bytes where they
// belong, clears the marker and cuts the file to its records:
// FinishInterruptedMove. Until then reads under any other lock see the
// records as that finish will leave them (PendingMoveReads.h). The reserve
// bytes are 0 in every file the store writes, so a file is byte for byte the
// same as before once a change is complete.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

#include "base/storage/DbKopfsatz.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

// The unit a kill never cuts a write inside of.
inline constexpr qint64 kPageBytes = 4096;
inline constexpr int kJournalHeaderBytes = 64;

// The 4 reserve bytes while a journaled write runs, and when none does.
QByteArray MoveMarker();
QByteArray NoMoveMarker();
bool HasMoveMarker(const BIBModul01::DB_Kopfsatz& header);
// The reserve bytes while a keyed insertion runs (between its journaled
// writes): a kill there can leave one record twice in a row, which the next
// writer removes (InsertionTwin.h). Readers take it for no move.
QByteArray InsertionMarker();
bool HasInsertionMarker(const BIBModul01::DB_Kopfsatz& header);

// True when [offset, offset + length) lies within one 4096-byte page of the
// file: such a write needs no journal.
constexpr bool WithinOnePage(qint64 offset, qint64 length) {
    return length <= 0 || offset / kPageBytes == (offset + length - 1) / kPageBytes;
}

// Where the journal stands while the header's last record number is `last`:
// the journal's header, then the bytes of the write. In 64 bits, so that any
// count a header can carry gives an offset (a damaged header included).
constexpr qint64 JournalOffset(qint32 last, qint32 recordLength) {
    return static_cast<qint64>(last) * static_cast<qint64>(recordLength);
}

// Whether a header that carries the move marker and counts `last` records
// of `recordLength` bytes fits a file of `fileSize` bytes: its journal
// starts at the end of the records it counts or later, so a count below 1
// or records beyond the end of the file belong to a damaged header, not to
// a killed move.
constexpr bool MarkedCountFitsFile(qint32 last, qint32 recordLength, qint64 fileSize) {
    return last >= 1 && JournalOffset(last, recordLength) <= fileSize;
}

// The journal's header for a write of `length` bytes at `offset` in a file of
// `recordLength`-byte records whose header counts `last` records; `insertion`
// for a write of a keyed insertion (the finish then leaves InsertionMarker).
// With a `shift`, the journal is the short one of a write that shifts the
// bytes by one record (ShiftJournal.h), else the write's bytes themselves.
QByteArray JournalHeader(qint64 offset, qint64 length, qint32 recordLength, qint32 last,
                         bool insertion = false, qint32 shift = 0);

// The write a journal's header names, when the header is whole and fits a
// file of `fileSize` bytes whose header counts `last` records: the write lies
// within the records after the header record, its bytes within the file.
struct JournaledWrite {
    qint64 offset = 0;
    qint64 length = 0;
    bool insertion = false;
    qint32 shift = 0;         // not 0: a short journal (ShiftJournal.h)
    qint64 journalBytes = 0;  // what follows the journal's header
};
std::optional<JournaledWrite> ParseJournalHeader(const QByteArray& bytes, qint32 recordLength, qint32 last,
                                                 qint64 fileSize);

// A write that a killed copy left unfinished, as a file's bytes show it: the
// journal's bytes for [offset, offset + length) stand at journalData, and
// everything from journalStart on is cut off when the move is finished.
// With a shift, the journal is a short one (ShiftJournal.h) of journalBytes
// bytes, and the bytes in place are those of the write's whole span.
struct PendingMove {
    qint64 offset = 0;
    qint64 length = 0;
    qint64 journalStart = 0;
    qint64 journalData = 0;
    qint32 shift = 0;
    qint64 journalBytes = 0;

    // The bytes whose contents the finish depends on.
    qint64 affectedStart() const { return shift > 0 ? offset - shift : offset; }
    qint64 affectedEnd() const { return shift < 0 ? offset + length - shift : offset + length; }
};

// The pending move of a file of `fileSize` bytes with `header`, whose bytes at
// JournalOffset(header.lastRecord, header.recordLength) are `journalHead`:
// nothing when the header carries no marker, or the journal is not whole (the
// finish then only clears the marker and leaves the records as they stand).
std::optional<PendingMove> PendingMoveOf(const BIBModul01::DB_Kopfsatz& header, const QByteArray& journalHead,
                                         qint64 fileSize);

// Writes the journal's bytes, which stand at `journalData`, where `w` says
// they belong, 1 MiB at a time; under the caller's structure lock, with the
// marker set. A kill between two pieces leaves the marker, and the finish
// writes them all again. A short journal's write is made from it and the
// bytes in place (FinishedShiftedWrite) and written in one piece: a cut of
// that write leaves every page as the journal or the kill left it, and the
// finish finds out again which.
IoStatus CopyJournalIntoPlace(qint16 channel, qint64 journalData, const JournaledWrite& w);

// Under the structure lock the caller holds through `channel` (open for
// writing), with `header` as read under that lock: when it carries the move
// marker, writes the journal's bytes where they belong, clears the marker (to
// InsertionMarker for a write of a keyed insertion) and cuts the file to the
// records the header counts. A marker without a whole
// journal (which only a power loss leaves) is cleared and traced. Repeating
// it after a failure is harmless.
IoStatus FinishInterruptedMove(qint16 channel, const QString& path, const BIBModul01::DB_Kopfsatz& header,
                               qint32 recordLength);

// The same for a structural change that has not read the header yet (a sort,
// a chain write, a header rewrite): looks for the marker under the caller's
// structure lock and, when it is there, reads the header and finishes with
// the file's own record length. A file shorter than its header has none.
IoStatus FinishPendingMove(qint16 channel, const QString& path);

}  // namespace zk::storage
