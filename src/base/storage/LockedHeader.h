// The header as a structural change of a keyed file starts from: read under
// the structure lock the caller holds, a move a killed copy left unfinished
// finished first (MoveJournal.h), the twin an interrupted insertion left
// removed (InsertionTwin.h), and the count checked against the file. The
// one path of every insertion (DB_InsertKey, InsertKeyedRecord), making of
// room and deletion.
#pragma once

#include <QString>

namespace zk::storage {

// The header's last record number and the file's size under the structure
// lock through `channel`; refused (text 91530, reported) when the count lies
// below the reserved records (`first` - 1) or beyond the end of the file.
// A failure went to the storage error handler; false then.
bool LockedLastRecord(qint16 channel, const QString& path, qint32 first, qint16 length, qint32& last,
                      qint64& fileSize);

}  // namespace zk::storage
