// The number of a quote as the key of its header record, and one field of a
// header record changed in place.
//
// The commands hold quotes by record number and number; every read and write
// by a held number compares the key bytes found at the record with these.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/RecordCheck.h"

namespace zk::quotes::AnbotsSchluessel {

inline constexpr int kOffset = 0;
inline constexpr int kLaenge = 10;
inline constexpr qint16 kSchluesselArt = 100;

// The key bytes of quote `nummer` (Windows-1252, padded with blanks).
inline QByteArray Bytes(const QString& nummer) {
    return zk::ToAnsi(BIBModul01::PadRight(nummer, kLaenge)).left(kLaenge);
}

inline zk::storage::HeldKey Gehalten(const QString& nummer) { return {Bytes(nummer), kOffset, kLaenge}; }

// Replaces the bytes of field `name` of a header record by `wert` (cut or
// filled with 0 bytes to the field's width).
inline void FeldSetzen(QByteArray& satz, const char* name, const QByteArray& wert) {
    const GLTyp::FieldInfo* f = GLTyp::FindField(GLTyp::AnbotKopf::kFields, name);
    if (!f || satz.size() < f->offset + f->width) return;
    satz.replace(f->offset, f->width, wert.leftJustified(f->width, '\0', true));
}

}  // namespace zk::quotes::AnbotsSchluessel
