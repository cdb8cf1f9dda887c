// Keeping a record number valid that was held across user interaction.
//
// Another program may insert or delete records while a window shows a record:
// before the window writes it back, the key at the held number is read under
// that record's lock and, when it differs, the key is searched again.
#pragma once

#include <QByteArray>

namespace BIBModul01 {

// Checks that record `recNo` of `channel` holds `key` at byte offset `keyPos`
// (from 0) for `keyLen` bytes (`key` is padded with blanks or cut to keyLen).
// When it does not, searches the data records for the key and sets `recNo` to
// the record found. Returns false (and `recNo` 0) when the key is not found or
// the file cannot be read.
bool DB_SatzNrPruefen(qint16 channel, qint32& recNo, const QByteArray& key, int keyPos, int keyLen);

// Writes `record` at `recNo` after the same check, holding the record's lock
// from the check through the write; `recNo` follows the key as above.
// Returns false when the key is not found or the write failed.
bool DB_SatzSchreibenGeprueft(qint16 channel, qint32& recNo, const QByteArray& key, int keyPos, int keyLen,
                              const QByteArray& record);

}  // namespace BIBModul01
