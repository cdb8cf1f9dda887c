/*
 * Reads and overwrites one named text field inside a fixed-width record, with its place taken from
 * the record's field table.
 */
#include "deliverynotes/core/DatentraegerFelder.h"

#include "base/core/AnsiCodec.h"

namespace zk::deliverynotes {

QString FeldText(const QByteArray& satz, std::span<const GLTyp::FieldInfo> felder, const char* name) {
    const GLTyp::FieldInfo* f = GLTyp::FindField(felder, name);
    if (!f) return {};
    return zk::FromAnsi(satz.mid(f->offset, f->width));
}

bool FeldSetzen(QByteArray& satz, std::span<const GLTyp::FieldInfo> felder, const char* name,
                const QString& text) {
    const GLTyp::FieldInfo* f = GLTyp::FindField(felder, name);
    if (!f) return false;
    // Cut and filled after the conversion, so `width` bytes replace `width` bytes and the fields
    // behind keep their offsets.
    satz.replace(f->offset, f->width, zk::ToAnsi(text).left(f->width).leftJustified(f->width, ' '));
    return true;
}

}  // namespace zk::deliverynotes
