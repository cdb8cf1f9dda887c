// The decoding of a module line into the line's own storage.
#include "internal/core/LizZeileLesen.h"

#include <algorithm>
#include <cstring>

#include <QtEndian>

#include "base/core/AnsiCodec.h"

namespace LizZeileLesenDetail {

// Decodes the stored bytes of one module line, field by field. Lesen expands the record's field
// table into one Feld call per field, chosen at compile time by kind and width. Text and reserve
// fields keep the target's buffer where they can; number fields are simply overwritten. The
// primary template has no body, so a kind without a specialisation does not compile.
template <GLTyp::FieldKind K, int W>
struct Feld;

template <int W>
struct Feld<GLTyp::FieldKind::Text, W> {
    static void lesen(const char* p, QString& v) {
        const QString& blank = GLTyp::FieldType<GLTyp::FieldKind::Text, W>::blank();
        if (std::all_of(p, p + W, [](char c) { return c == ' '; })) {
            // A field that already shares the blank is left alone, without even a new assignment.
            if (v.constData() != blank.constData() || v.size() != W) v = blank;
            return;
        }
        // A shared buffer, such as the common blank, must not be written in place, so the field
        // gets a string of its own here.
        if (v.size() != W || !v.isDetached()) {
            v = zk::FromAnsi(p, W);
            return;
        }
        char16_t* d = reinterpret_cast<char16_t*>(v.data());
        for (int i = 0; i < W; ++i) {
            const auto b = static_cast<unsigned char>(p[i]);
            // Bytes below 0x80 have the same value in Unicode (0x41 is A); only the others need
            // the code page.
            d[i] = b < 0x80 ? char16_t{b} : zk::AnsiToChar(b).unicode();
        }
    }
};

template <int W>
struct Feld<GLTyp::FieldKind::Reserve, W> {
    static void lesen(const char* p, QByteArray& v) {
        const QByteArray& null = GLTyp::FieldType<GLTyp::FieldKind::Reserve, W>::blank();
        if (std::all_of(p, p + W, [](char c) { return c == '\0'; })) {
            if (v.constData() != null.constData() || v.size() != W) v = null;
            return;
        }
        if (v.size() == W && v.isDetached())
            std::memcpy(v.data(), p, W);
        else
            v = QByteArray(p, W);
    }
};

template <class T, int W>
void Zahl(const char* p, T& v) {
    static_assert(sizeof(T) == W);
    v = qFromLittleEndian<T>(p);
}

template <int W>
struct Feld<GLTyp::FieldKind::I16, W> {
    static void lesen(const char* p, qint16& v) { Zahl<qint16, W>(p, v); }
};
template <int W>
struct Feld<GLTyp::FieldKind::I32, W> {
    static void lesen(const char* p, qint32& v) { Zahl<qint32, W>(p, v); }
};
template <int W>
struct Feld<GLTyp::FieldKind::F64, W> {
    static void lesen(const char* p, double& v) { Zahl<double, W>(p, v); }
};

}  // namespace LizZeileLesenDetail

namespace LizZeileLesen {

void Lesen(const char* bytes, GLTyp::LizZeileSatz& zeile) {
#define ZK_LIZ_ZEILE_LESEN(name, offset, width, kind) \
    LizZeileLesenDetail::Feld<GLTyp::FieldKind::kind, width>::lesen(bytes + offset, zeile.name);
    ZK_LIZZEILESATZ_FIELDS(ZK_LIZ_ZEILE_LESEN)
#undef ZK_LIZ_ZEILE_LESEN
}

}  // namespace LizZeileLesen
