// The machinery behind every fixed-length record type of the data files.
//
// A record type is a struct whose fields are listed ONCE, in a field list
// macro of (name, offset, width, kind) rows. From that one list come the
// members, the field table `kFields` (name, offset, width, kind) and the two
// conversions `fromBytes` / `toBytes` between the record and its exact bytes
// on disk:
//
//   #define ZK_XYZSATZ_FIELDS(X)  X(Nr, 0, 10, Text)  X(Datum, 10, 4, I32)  X(Reserve, 14, 2, Reserve)
//   struct XyzSatz {
//       ZK_XYZSATZ_FIELDS(ZK_RECORD_MEMBER)
//       ZK_RECORD_DECLARE(XyzSatz, 16, ZK_XYZSATZ_FIELDS)
//   };
//   // in the .cpp:
//   ZK_RECORD_DEFINE(XyzSatz, ZK_XYZSATZ_FIELDS)
//
// Kinds and their members: Text -> QString of the field's full width
// (Windows-1252 on disk, blank-padded); Bytes and Reserve -> QByteArray, kept
// byte for byte (bit fields, bytes of unknown use, the closing reserve);
// I16 / I32 / F32 / F64 -> qint16 / qint32 / float / double, little-endian;
// I16s -> std::array<qint16, width / 2>, index 0 holding entry 1.
//
// A default-constructed record is the general blank form: every text field
// blanks, every number 0, every byte field 0 bytes. The clear routines of each
// record family start from it and set what their type needs besides.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace GLTyp {

enum class FieldKind : std::uint8_t { Text, Bytes, I16, I32, F32, F64, I16s, Reserve };

// One row of a record type's field table; offsets count from 0.
struct FieldInfo {
    const char* name;
    int offset;
    int width;
    FieldKind kind;
};

// The field of `fields` named `name`, or nullptr.
constexpr const FieldInfo* FindField(std::span<const FieldInfo> fields, std::string_view name) {
    for (const FieldInfo& f : fields)
        if (name == f.name) return &f;
    return nullptr;
}

// True when `fields` has a field named `name`. The test for a name in a
// constant expression: there a comparison of `FindField`'s result with null is
// none under the undefined-behaviour sanitizer.
constexpr bool HasField(std::span<const FieldInfo> fields, std::string_view name) {
    for (const FieldInfo& f : fields)
        if (name == f.name) return true;
    return false;
}

// The field of record type `T` named `name`. In a constant expression a name
// the table lacks does not compile.
template <class T>
constexpr const FieldInfo& Field(std::string_view name) {
    return *FindField(T::kFields, name);
}

// The position from 1 of a field, as the field routines of the storage
// (`DB_ReadField`, `DB_WriteByte`) address it.
constexpr qint16 FieldPosition(const FieldInfo& f) { return static_cast<qint16>(f.offset + 1); }

// True when the fields follow one another without gap or overlap from
// offset 0 to `size`, every width fits its kind, and a Reserve field, if any,
// is the last one.
constexpr bool LayoutIsComplete(std::span<const FieldInfo> fields, int size) {
    int next = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldInfo& f = fields[i];
        if (f.offset != next || f.width < 1) return false;
        switch (f.kind) {
            case FieldKind::I16:
                if (f.width != 2) return false;
                break;
            case FieldKind::I32:
            case FieldKind::F32:
                if (f.width != 4) return false;
                break;
            case FieldKind::F64:
                if (f.width != 8) return false;
                break;
            case FieldKind::I16s:
                if (f.width % 2 != 0) return false;
                break;
            case FieldKind::Reserve:
                if (i + 1 != fields.size()) return false;
                break;
            default: break;
        }
        next = f.offset + f.width;
    }
    return next == size;
}

namespace RecordLayoutDetail {

// A text of `width` blanks, shared so that default records cost no allocation.
template <int W>
const QString& BlankText() {
    static const QString blank(W, QLatin1Char(' '));
    return blank;
}

template <int W>
const QByteArray& ZeroBytes() {
    static const QByteArray zero(W, '\0');
    return zero;
}

}  // namespace RecordLayoutDetail

// The member type of a field and its value in the blank form.
template <FieldKind K, int W>
struct FieldType;
template <int W>
struct FieldType<FieldKind::Text, W> {
    using type = QString;
    static const QString& blank() { return RecordLayoutDetail::BlankText<W>(); }
};
template <int W>
struct FieldType<FieldKind::Bytes, W> {
    using type = QByteArray;
    static const QByteArray& blank() { return RecordLayoutDetail::ZeroBytes<W>(); }
};
template <int W>
struct FieldType<FieldKind::Reserve, W> {
    using type = QByteArray;
    static const QByteArray& blank() { return RecordLayoutDetail::ZeroBytes<W>(); }
};
template <int W>
struct FieldType<FieldKind::I16, W> {
    static_assert(W == 2, "a 16-bit integer field is 2 bytes wide");
    using type = qint16;
    static constexpr type blank() { return 0; }
};
template <int W>
struct FieldType<FieldKind::I32, W> {
    static_assert(W == 4, "a 32-bit integer field is 4 bytes wide");
    using type = qint32;
    static constexpr type blank() { return 0; }
};
template <int W>
struct FieldType<FieldKind::F32, W> {
    static_assert(W == 4, "a single field is 4 bytes wide");
    using type = float;
    static constexpr type blank() { return 0.0f; }
};
template <int W>
struct FieldType<FieldKind::F64, W> {
    static_assert(W == 8, "a double field is 8 bytes wide");
    using type = double;
    static constexpr type blank() { return 0.0; }
};
template <int W>
struct FieldType<FieldKind::I16s, W> {
    static_assert(W % 2 == 0, "an integer array field holds whole 16-bit integers");
    using type = std::array<qint16, W / 2>;
    static constexpr type blank() { return {}; }
};

// A text of `n` NUL characters: the value of text fields that a blank form
// fills with 0 bytes.
QString NulText(int n);

// Reads the fields of one record from its bytes. Bytes beyond the record
// size are ignored; a shorter input reads as if filled up with 0 bytes.
class RecordReader {
public:
    RecordReader(const QByteArray& bytes, int size);
    void get(int offset, int width, QString& v) const;
    void get(int offset, int width, QByteArray& v) const;
    void get(int offset, int width, qint16& v) const;
    void get(int offset, int width, qint32& v) const;
    void get(int offset, int width, float& v) const;
    void get(int offset, int width, double& v) const;
    template <std::size_t N>
    void get(int offset, int /*width*/, std::array<qint16, N>& v) const {
        for (std::size_t i = 0; i < N; ++i) get(offset + 2 * static_cast<int>(i), 2, v[i]);
    }

private:
    QByteArray field(int offset, int width) const;
    QByteArray bytes_;
};

// Writes the fields of one record into a buffer of the record size. A text
// is converted to Windows-1252, cut to the field's width and filled up with
// blanks; a character without a Windows-1252 code is written as "?" and
// traced. A byte field is cut or filled up with 0 bytes.
class RecordWriter {
public:
    RecordWriter(int size, const char* type);
    void put(int offset, int width, const char* name, const QString& v);
    void put(int offset, int width, const char* name, const QByteArray& v);
    void put(int offset, int width, const char* name, qint16 v);
    void put(int offset, int width, const char* name, qint32 v);
    void put(int offset, int width, const char* name, float v);
    void put(int offset, int width, const char* name, double v);
    template <std::size_t N>
    void put(int offset, int /*width*/, const char* name, const std::array<qint16, N>& v) {
        for (std::size_t i = 0; i < N; ++i) put(offset + 2 * static_cast<int>(i), 2, name, v[i]);
    }
    QByteArray take() { return std::move(out_); }

private:
    QByteArray out_;
    const char* type_;
};

}  // namespace GLTyp

// One member per field list row, initialised to the blank form.
#define ZK_RECORD_MEMBER(name, offset, width, kind)                  \
    ::GLTyp::FieldType<::GLTyp::FieldKind::kind, width>::type name = \
        ::GLTyp::FieldType<::GLTyp::FieldKind::kind, width>::blank();

#define ZK_RECORD_FIELD_INFO(name, offset, width, kind) \
    ::GLTyp::FieldInfo{#name, offset, width, ::GLTyp::FieldKind::kind},

#define ZK_RECORD_READ_FIELD(name, offset, width, kind) in.get(offset, width, r.name);
#define ZK_RECORD_WRITE_FIELD(name, offset, width, kind) out.put(offset, width, #name, name);

// Inside the struct, after the members: the disk size, the field table and
// the conversions.
#define ZK_RECORD_DECLARE(Type, size, FIELDS)                                       \
    static constexpr int kSize = size;                                              \
    static constexpr ::GLTyp::FieldInfo kFields[] = {FIELDS(ZK_RECORD_FIELD_INFO)}; \
    static Type fromBytes(const QByteArray& bytes);                                 \
    QByteArray toBytes() const;                                                     \
    bool operator==(const Type&) const = default;

// In the family's .cpp, inside namespace GLTyp.
#define ZK_RECORD_DEFINE(Type, FIELDS)                                                       \
    static_assert(::GLTyp::LayoutIsComplete(Type::kFields, Type::kSize),                     \
                  #Type ": the fields must follow one another and fill the record exactly"); \
    Type Type::fromBytes(const QByteArray& bytes) {                                          \
        Type r;                                                                              \
        const ::GLTyp::RecordReader in(bytes, kSize);                                        \
        FIELDS(ZK_RECORD_READ_FIELD)                                                         \
        return r;                                                                            \
    }                                                                                        \
    QByteArray Type::toBytes() const {                                                       \
        ::GLTyp::RecordWriter out(kSize, #Type);                                             \
        FIELDS(ZK_RECORD_WRITE_FIELD)                                                        \
        return out.take();                                                                   \
    }
