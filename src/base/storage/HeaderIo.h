// Reading and rewriting the header record through a channel, without asking
// the user: the building blocks of DB_GetIndex and DB_PutIndex for routines
// that handle failures themselves (an insertion re-reads the header under its
// structure lock).
#pragma once

#include <optional>

#include "base/storage/DbKopfsatz.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

// Reads the 64-byte header; StoreErr::Damaged when the file is shorter.
IoStatus ReadHeader(qint16 channel, BIBModul01::DB_Kopfsatz& header);
// Reads only the header's last record number (bytes 0..3), the same way:
// StoreErr::Damaged when the file is shorter than the header.
IoStatus ReadLastRecord(qint16 channel, qint32& last);
// Replaces the header's last record number (bytes 0..3). Under the caller's
// structure lock, `before` (the number the header holds now, as read under
// that lock) and the file's size spare the write its own reading (KnownBytes).
IoStatus WriteLastRecord(qint16 channel, qint32 last, std::optional<qint32> before = std::nullopt,
                         qint64 fileSize = -1);

}  // namespace zk::storage
