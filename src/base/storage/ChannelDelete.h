// Deleting a record through a channel the caller holds open for writing.
//
// DB_Delete opens the file by its name. A window that holds the file with
// the write lock (mode 103) cannot let it do that without giving the lock up,
// and a channel another window shares cannot be closed for it at all. The
// deletion here works through the caller's own channel under the structure
// lock, with DB_Delete's moves: the following records move down by one, the
// header counts one record less and the file is cut, so the caller keeps its
// channel and its lock throughout.
#pragma once

#include <QString>

namespace BIBModul01 {

// Deletes record `recNo` through `channel`, which must be open for writing
// (a read-only or closed channel is refused with the storage layer's message).
// `last` receives the last record number after the deletion. A number beyond
// the last record is lowered to it, nothing moves and the file is only cut to
// its records; a reserved record is never deleted. Returns false on failure,
// the file then as it was.
bool DB_DeleteOnChannel(qint16 channel, qint32& recNo, qint32& last);

}  // namespace BIBModul01

namespace zk::storage {

// DB_Delete's body: through `channel` when it is open for writing, else
// through a channel of its own on `path`. `lastAfter` (when given) receives
// the last record number after a deletion.
bool DeleteThrough(qint16 channel, const QString& path, qint32& recNo, qint32* lastAfter);

}  // namespace zk::storage
