// Opening, sharing, creating and closing record files through the channel table.
//
// Every data file of the program is opened here by path and access mode:
//   100, 101 by record, read and write (read only where the file refuses writing)
//   102      by record, read only
//   103      by record, read and write; other channels and programs may only read
//   200..203 the same by byte position
//   999      create the file when it is missing, then keep nothing open
// A missing (or empty) file is created with its reserved records and header
// (not by mode 102). An open of a path that is already open shares the channel
// when the modes allow it; sharers are counted and the file is closed when the
// last one closes.
#pragma once

#include <QString>

namespace BIBModul01 {

// Opens or shares a channel. `path` is right-trimmed in place. On success
// `channel` is 1..50 and `last` the header's last record number; `kanWasOpen`
// is true when an open channel was shared. Channel 0 on failure and for mode
// 999. Returns true when `channel` > 0 or mode 999 succeeded.
bool DB_Open(QString& path, qint16 mode, qint16& channel, qint32& last, bool& kanWasOpen);

// Releases the caller's use of `channel` (the flag DB_Open returned is only
// traced: sharers are counted) and closes the file when no other caller uses
// it; sets `channel` to 0. Does nothing for a channel below 1.
void DB_Close(qint16& channel, bool kanWasOpen);
// The same without the flag (traced as "Missing").
void DB_Close(qint16& channel);

// Frees all 50 entries and closes every file of the process.
void DB_CloseAll();

// Fills the outputs that are given from the channel's entry; the file name is
// padded with blanks to 255 characters. A channel out of 1..50 reads as a free entry.
void DB_KanalInfo(qint16 channel, QString* fileName = nullptr, qint16* recordLength = nullptr,
                  qint16* accessMode = nullptr, qint16* firstRecord = nullptr,
                  qint16* formatNumber = nullptr);

// Writes `last` as the last record number into the channel's header, under
// the structure lock (the caller's, when it holds it); a move that a killed
// copy left unfinished is finished first (MoveJournal.h).
bool DB_PutIndex(qint32 last, qint16 channel);

// Reads the last record number from the channel's header; with `fromProject`
// it opens gProjekt + "." + extension with mode 102 instead, reads it and
// closes the file again. `last` is 0 after a failure.
bool DB_GetIndex(qint32& last, qint16 channel, bool fromProject = false,
                 const QString& extension = QString());

// how 1: DB_Close with the flag false; 2: closes the channel directly;
// anything else: no close. Then deletes `path` when it is longer than 0 bytes
// and no channel of any program has it open. Every failure is skipped;
// returns true when the file was deleted.
bool DB_CloseKill(qint16 how, const QString& path, qint16& channel);

}  // namespace BIBModul01
