// Reading and rewriting the header record through a channel, without asking
// the user: the building blocks of DB_GetIndex and DB_PutIndex for routines
// that handle failures themselves (an insertion re-reads the header under its
// structure lock).
#pragma once

#include <optional>

#include <QByteArrayView>

#include "base/storage/ChannelIo.h"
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
// Writes 4 aligned bytes of the header (the last record number, the reserve
// bytes) under the structure lock the process holds through the channel: a
// store through the header page (HeaderPage.h) where the channel has one,
// else PutBytes with what the caller knows. A pwrite of a few bytes into the
// header costs the system far more than the store (the header's page cache
// folio is often a large one, written block by block), and a structural
// change writes the reserve bytes around each chunk of a move.
IoStatus WriteHeaderWord(qint16 channel, qint64 offset, QByteArrayView bytes, const KnownBytes& known = {});

}  // namespace zk::storage
