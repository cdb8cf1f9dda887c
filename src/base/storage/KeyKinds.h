// The key kinds of the keyed record files: where a record's key stands, how
// long it is, from which record a search starts and how long the records are
// that an insertion moves.
//
// Keys are compared as Windows-1252 bytes of equal length, byte by byte by
// code, case-sensitive; the search key is padded with blanks or cut to the
// key length first. Kind 52 composes its key from the given key and places 1
// and 2 of zk::modalParameters().gParameter before it pads.
#pragma once

#include <optional>
#include <span>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include "base/core/ModalParameters.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/records/PersonnelRecords.h"

namespace zk::storage {

struct KeyKind {
    qint16 kind;           // the number callers pass
    int keyLength;         // characters of the key
    int keyOffset;         // byte offset of the key in the record (from 0)
    qint32 firstSearched;  // first record the search considers
    qint16 insertLength;   // record length an insertion moves; 0: search only, -1: the owner tells
};

// The personnel record's key, as the personnel store describes it (position
// from 1, length) and the length of its records.
namespace PersonnelKey {
inline constexpr int kPosition = 1;
inline constexpr int kLength = 8;
inline constexpr qint16 kRecordLength = GLTyp::PersonalstammSatz::kSize;
}  // namespace PersonnelKey

// Record length of the customer-module header records.
inline constexpr qint16 kLizKopfSatzLength = GLTyp::LizKopfSatz::kSize;

// Every key kind of the table.
std::span<const KeyKind> KeyKindTable();
// The row of `kind`; nothing for a kind outside the table.
std::optional<KeyKind> FindKeyKind(qint16 kind);

// The search key of `key` for `kind`: composed (kind 52), then padded with
// blanks or cut to the key length.
QString SearchKeyText(const KeyKind& kind, const QString& key);
// The bytes the search compares: `key` in Windows-1252, padded with blanks or
// cut to `length` bytes.
QByteArray KeyBytes(const QString& key, int length);
// The key bytes of a record (0 bytes where the record is shorter).
QByteArray KeyOfRecord(const KeyKind& kind, const QByteArray& record);

// The key as an insertion stores it: upper-cased through the one-byte table,
// umlauts ä, ü, ö folded into Ä, Ü, Ö.
QString InsertionKeyText(const QString& key);

// < 0, 0, > 0 as `a` sorts before, with or after `b` (bytes as unsigned codes;
// a shorter key sorts before a longer one that starts with it).
int CompareKeys(QByteArrayView a, QByteArrayView b);

}  // namespace zk::storage
