// Reading and rewriting the header record through a channel, without asking
// the user: the building blocks of DB_GetIndex and DB_PutIndex for routines
// that handle failures themselves (an insertion re-reads the header under its
// structure lock).
#pragma once

#include "base/storage/DbKopfsatz.h"
#include "base/storage/StorageFailure.h"

namespace zk::storage {

// Reads the 64-byte header; StoreErr::Damaged when the file is shorter.
IoStatus ReadHeader(qint16 channel, BIBModul01::DB_Kopfsatz& header);
// Replaces the header's last record number (bytes 0..3).
IoStatus WriteLastRecord(qint16 channel, qint32 last);

}  // namespace zk::storage
