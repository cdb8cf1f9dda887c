/*
 * Keeps one header record as a byte buffer and finds each field by the offset and width in the
 * kind's field table. The typed readers decode what roh cuts out, and the typed writers all end in
 * setRoh. Only the buffer changes; nothing here touches a file.
 */
#include "documents/core/DokumentKopf.h"

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/TextUtil.h"

namespace modZk4_01 {

// Only the address of `art` is kept, so it must outlive the view.
DokumentKopf::DokumentKopf(const DokumentArtInfo& art, QByteArray bytes) : art_(&art), b_(std::move(bytes)) {
    b_ = b_.leftJustified(art.satzLaenge, '\0', true);
}

DokumentKopf DokumentKopf::Leer(const DokumentArtInfo& art) { return DokumentKopf(art, art.leer()); }

const GLTyp::FieldInfo* DokumentKopf::feld(std::string_view name) const {
    return GLTyp::FindField(art_->felder, name);
}

QByteArray DokumentKopf::roh(const GLTyp::FieldInfo* f) const {
    return f ? b_.mid(f->offset, f->width) : QByteArray();
}

QString DokumentKopf::text(const GLTyp::FieldInfo* f) const { return f ? zk::FromAnsi(roh(f)) : QString(); }

qint16 DokumentKopf::i16(const GLTyp::FieldInfo* f) const { return f ? zk::CVI(roh(f)) : 0; }

qint32 DokumentKopf::i32(const GLTyp::FieldInfo* f) const { return f ? zk::CVL(roh(f)) : 0; }

double DokumentKopf::f64(const GLTyp::FieldInfo* f) const { return f ? zk::CVD(roh(f)) : 0.0; }

void DokumentKopf::setRoh(const GLTyp::FieldInfo* f, const QByteArray& wert) {
    // The value has exactly the field's width by now, so replace keeps the record length and
    // shifts no field behind it: 2 bytes for a 4-byte field get two 0 bytes after them.
    if (f) b_.replace(f->offset, f->width, wert.leftJustified(f->width, '\0', true));
}

void DokumentKopf::setText(const GLTyp::FieldInfo* f, const QString& wert) {
    if (f) setRoh(f, zk::ToAnsi(BIBModul01::PadRight(wert, f->width)));
}

void DokumentKopf::setI16(const GLTyp::FieldInfo* f, qint16 wert) { setRoh(f, zk::MKI(wert)); }

void DokumentKopf::setI32(const GLTyp::FieldInfo* f, qint32 wert) { setRoh(f, zk::MKL(wert)); }

void DokumentKopf::setF64(const GLTyp::FieldInfo* f, double wert) { setRoh(f, zk::MKD(wert)); }

void DokumentKopf::null(const GLTyp::FieldInfo* f) { setRoh(f, QByteArray()); }

}  // namespace modZk4_01
