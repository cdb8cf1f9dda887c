// The number of a document as the key of its header record, taken from the
// kind's number field (DokumentArtInfo): the key bytes a held record is
// compared with before it is read, changed or deleted.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/core/AnsiCodec.h"
#include "base/core/TextUtil.h"
#include "base/storage/RecordCheck.h"
#include "documents/core/DokumentArten.h"

namespace DokumentSchluessel {

// The key bytes of document `nummer` of kind `art` (Windows-1252, padded with
// blanks to the number field's width).
inline QByteArray Bytes(const modZk4_01::DokumentArtInfo& art, const QString& nummer) {
    const GLTyp::FieldInfo* nr = art.rolle(modZk4_01::KopfRolle::Nr);
    return zk::ToAnsi(BIBModul01::PadRight(nummer, nr->width)).left(nr->width);
}

// The key a read or write by a held record number checks.
inline zk::storage::HeldKey Gehalten(const modZk4_01::DokumentArtInfo& art, const QString& nummer) {
    const GLTyp::FieldInfo* nr = art.rolle(modZk4_01::KopfRolle::Nr);
    return {Bytes(art, nummer), nr->offset, nr->width};
}

}  // namespace DokumentSchluessel
