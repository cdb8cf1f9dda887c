// A document header of any kind, read and written by role over its record's
// bytes.
//
// The view holds the bytes of one header record (the kind's record length)
// and reaches its fields through the kind's row of DokumentArten.h: by role
// (the number, the first address's lines, the VAT rate, the positions chain,
// ...) or by the name of the record's field. A role the kind does not have
// reads as empty or 0, and setting it changes nothing, so a caller can treat
// the six kinds alike; `hat` tells where it matters. Texts are Windows-1252
// on disk, blank-padded and cut to the field's width.
#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

#include "documents/core/DokumentArten.h"

namespace modZk4_01 {

class DokumentKopf {
public:
    // The header of kind `art` held in `bytes` (cut or filled with 0 bytes to the record length).
    DokumentKopf(const DokumentArtInfo& art, QByteArray bytes);
    // The blank header of kind `art`.
    static DokumentKopf Leer(const DokumentArtInfo& art);

    const DokumentArtInfo& art() const { return *art_; }
    const QByteArray& bytes() const { return b_; }

    bool hat(KopfRolle r) const { return art_->rolle(r) != nullptr; }
    // The field of role `r`, or of name `name` in the kind's record; nullptr when none.
    const GLTyp::FieldInfo* feld(KopfRolle r) const { return art_->rolle(r); }
    const GLTyp::FieldInfo* feld(std::string_view name) const;

    // Reading: the bytes, a text (as stored, padding included), a number.
    QByteArray roh(const GLTyp::FieldInfo* f) const;
    QString text(const GLTyp::FieldInfo* f) const;
    qint16 i16(const GLTyp::FieldInfo* f) const;
    qint32 i32(const GLTyp::FieldInfo* f) const;
    double f64(const GLTyp::FieldInfo* f) const;
    // Writing: the bytes (cut or filled with 0 bytes to the width), a text
    // (blank-padded or cut), a number; 0 bytes over the whole field.
    void setRoh(const GLTyp::FieldInfo* f, const QByteArray& wert);
    void setText(const GLTyp::FieldInfo* f, const QString& wert);
    void setI16(const GLTyp::FieldInfo* f, qint16 wert);
    void setI32(const GLTyp::FieldInfo* f, qint32 wert);
    void setF64(const GLTyp::FieldInfo* f, double wert);
    void null(const GLTyp::FieldInfo* f);

    // The same by role.
    QByteArray roh(KopfRolle r) const { return roh(feld(r)); }
    QString text(KopfRolle r) const { return text(feld(r)); }
    qint16 i16(KopfRolle r) const { return i16(feld(r)); }
    qint32 i32(KopfRolle r) const { return i32(feld(r)); }
    double f64(KopfRolle r) const { return f64(feld(r)); }
    void setRoh(KopfRolle r, const QByteArray& wert) { setRoh(feld(r), wert); }
    void setText(KopfRolle r, const QString& wert) { setText(feld(r), wert); }
    void setI16(KopfRolle r, qint16 wert) { setI16(feld(r), wert); }
    void setI32(KopfRolle r, qint32 wert) { setI32(feld(r), wert); }
    void setF64(KopfRolle r, double wert) { setF64(feld(r), wert); }
    void null(KopfRolle r) { null(feld(r)); }

private:
    const DokumentArtInfo* art_;
    QByteArray b_;
};

}  // namespace modZk4_01
