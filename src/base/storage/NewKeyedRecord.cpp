#include "base/storage/NewKeyedRecord.h"

#include <algorithm>
#include <string_view>

#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/records/AddressRecords.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/CustomerModuleRecords.h"
#include "base/records/DocumentRecords.h"
#include "base/records/KeyKindRecords.h"
#include "base/records/MailBookRecords.h"
#include "base/records/PersonnelRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/records/SearchTableRecords.h"
#include "base/records/TextModuleRecords.h"

namespace zk::storage {

namespace NewKeyedRecordDetail {

using GLTyp::FieldKind;

template <class Record>
QByteArray Cleared(void (*clear)(Record&)) {
    Record r;
    clear(r);
    return r.toBytes();
}

// A field of a record's table, taken at compile time: where it stands and how
// wide it is; its kind is part of the type.
template <FieldKind K>
struct Place {
    int offset;
    int width;
};

// The field `name` of `Record`, of kind `K`. A name the table lacks, or a
// field of another kind, does not compile.
template <class Record, FieldKind K>
consteval Place<K> FieldOf(std::string_view name) {
    // No comparison of the field's address with null here: the undefined
    // behaviour sanitizer makes such a comparison no constant expression. A
    // name the table lacks fails in `Field` itself.
    const GLTyp::FieldInfo& f = GLTyp::Field<Record>(name);
    if (f.kind != K) throw "no field of that name and kind";
    return {f.offset, f.width};
}
template <class Record>
consteval Place<FieldKind::Text> TextOf(std::string_view name) {
    return FieldOf<Record, FieldKind::Text>(name);
}
template <class Record>
consteval Place<FieldKind::I16> I16Of(std::string_view name) {
    return FieldOf<Record, FieldKind::I16>(name);
}
template <class Record>
consteval Place<FieldKind::I32> I32Of(std::string_view name) {
    return FieldOf<Record, FieldKind::I32>(name);
}
template <class Record>
consteval Place<FieldKind::F64> F64Of(std::string_view name) {
    return FieldOf<Record, FieldKind::F64>(name);
}
template <class Record>
consteval Place<FieldKind::I16s> I16sOf(std::string_view name) {
    return FieldOf<Record, FieldKind::I16s>(name);
}

// Fills a record's bytes field by field.
class Filler {
public:
    explicit Filler(QByteArray record) : record_(std::move(record)) {}
    // The key at its place in the record, `width` characters.
    Filler& key(int offset, const QString& value, int width) { return bytes(offset, KeyBytes(value, width)); }
    // A text field: `value` padded with blanks or cut to the field's width.
    Filler& text(Place<FieldKind::Text> f, const QString& value) { return key(f.offset, value, f.width); }
    // The first `width` characters of a text field.
    Filler& textFront(Place<FieldKind::Text> f, const QString& value, int width) {
        return key(f.offset, value, std::min(width, f.width));
    }
    template <FieldKind K>
    Filler& fill(Place<K> f, char c) {
        return bytes(f.offset, QByteArray(f.width, c));
    }
    Filler& i16(Place<FieldKind::I16> f, qint16 value) { return bytes(f.offset, MKI(value)); }
    Filler& i32(Place<FieldKind::I32> f, qint32 value) { return bytes(f.offset, MKL(value)); }
    Filler& f64(Place<FieldKind::F64> f, double value) { return bytes(f.offset, MKD(value)); }
    // The first `count` entries of an integer array field.
    Filler& i16s(Place<FieldKind::I16s> f, int count, qint16 value) {
        for (int i = 0; i < count && 2 * i < f.width; ++i) bytes(f.offset + 2 * i, MKI(value));
        return *this;
    }
    Filler& day16(Place<FieldKind::I16> f) { return i16(f, static_cast<qint16>(Date2Num())); }
    Filler& day32(Place<FieldKind::I32> f) { return i32(f, Date2Num()); }
    Filler& user(Place<FieldKind::Text> f) { return text(f, programIdentity().glUsr); }
    // Today's day number in "Datum" and the user in "Anleger", as the records
    // of the price list and of the bill of quantities keep their creation.
    template <class Record>
    Filler& created() {
        return day16(I16Of<Record>("Datum")).user(TextOf<Record>("Anleger"));
    }
    QByteArray take() { return std::move(record_); }

private:
    Filler& bytes(int offset, const QByteArray& value) {
        record_.replace(offset, value.size(), value);
        return *this;
    }
    QByteArray record_;
};

// The level of a key of kinds 150 and 170: by its length without trailing blanks.
int KeyLevel(qint16 kind, const QString& key) {
    qsizetype n = key.size();
    while (n > 0 && key.at(n - 1) == QLatin1Char(' ')) --n;
    if (kind == 150) return n == 0 ? 0 : (n <= 2 ? 0 : (n <= 4 ? 1 : 2));
    return (n == 1 || n == 2) ? 0 : 1;
}

}  // namespace NewKeyedRecordDetail

std::optional<QByteArray> NewKeyedRecord(const KeyKind& kind, const QString& key) {
    namespace D = NewKeyedRecordDetail;
    using D::Cleared;
    using D::F64Of;
    using D::Filler;
    using D::I16Of;
    using D::I16sOf;
    using D::I32Of;
    using D::TextOf;
    const int n = kind.keyLength;
    const auto keyed = [&](QByteArray blank) { return Filler(std::move(blank)).key(kind.keyOffset, key, n); };
    switch (kind.kind) {
        case 1:
        case 102: return keyed(Cleared(GLTyp::ArtikelLLeeren)).created<GLTyp::PLSatz>().take();
        case 2:
            return keyed(Cleared(GLTyp::ArtikelMLeeren))
                .fill(TextOf<GLTyp::BMSatzM>("Feld203"), ' ')
                .created<GLTyp::BMSatzM>()
                .take();
        case 3: return keyed(Cleared(GLTyp::ArtikelGLeeren)).created<GLTyp::BMSatzG>().take();
        case 4:
            return keyed(Cleared(GLTyp::ArtikelALeeren))
                .fill(TextOf<GLTyp::BMSatzA>("Feld212"), ' ')
                .created<GLTyp::BMSatzA>()
                .take();
        case 10:
            return keyed(Cleared(GLTyp::PAVSatzLeeren))
                .text(TextOf<GLTyp::PAVSatz>("Kenn"), QStringLiteral("V"))
                .created<GLTyp::PAVSatz>()
                .take();
        case 11:
            // The key once more at the front of the text.
            return keyed(Cleared(GLTyp::Satz11Leeren))
                .textFront(TextOf<GLTyp::Satz11>("Text10"), key, n)
                .take();
        case 20: return keyed(Cleared(GLTyp::Satz20Leeren)).day32(I32Of<GLTyp::Satz20>("Datum")).take();
        case 40: return keyed(Cleared(GLTyp::PBTSatzLeeren)).day32(I32Of<GLTyp::PBTSatz>("Datum")).take();
        case 51:
            return keyed(Cleared(GLTyp::AdresseLeeren))
                .day16(I16Of<GLTyp::ADRSatz>("LetzteAenderung"))
                .take();
        case 52:
            // Only the match code of the composed key; the owner writes the rest.
            return Filler(QByteArray(GLTyp::ADBSatz::kSize, '\0'))
                .text(TextOf<GLTyp::ADBSatz>("AdrMatch"), key)
                .take();
        case 60: return keyed(Cleared(GLTyp::Satz60Leeren)).day32(I32Of<GLTyp::Satz60>("Datum")).take();
        case 70: return keyed(Cleared(GLTyp::Satz70Leeren)).take();
        case 90:
            return keyed(QByteArray(GLTyp::PSTSatz::kSize, '\0'))
                .fill(TextOf<GLTyp::PSTSatz>("Bez"), ' ')
                .take();
        case 100:
            return keyed(Cleared(modZk4_01::AnbotKopfLeeren)).day32(I32Of<GLTyp::AnbotKopf>("Dat")).take();
        case 101:
            return keyed(Cleared(modZk4_01::RechnungKopfLeeren))
                .day32(I32Of<GLTyp::RechnungKopf>("Dat"))
                .take();
        case 103:
            return keyed(Cleared(modZk4_01::BestellungKopfLeeren))
                .day32(I32Of<GLTyp::BestellungKopf>("Dat"))
                .take();
        case 104:
            return keyed(Cleared(modZk4_01::LieferscheinKopfLeeren))
                .day32(I32Of<GLTyp::LieferscheinKopf>("Dat"))
                .take();
        case 105:
            return keyed(Cleared(modZk4_01::TerminKopfLeeren))
                .day32(I32Of<GLTyp::TerminKopf>("ADat"))
                .i32(I32Of<GLTyp::TerminKopf>("AZeit"), Time2Num())
                .take();
        case 106:
            return keyed(Cleared(modZk4_01::AuftragKopfLeeren))
                .day32(I32Of<GLTyp::AuftragKopf>("Dat"))
                .take();
        case 111:
            // Usage flags 1 to 7 set, 8 to 10 as the blank form has them.
            return keyed(Cleared(GLTyp::TBVSatzLeeren))
                .day32(I32Of<GLTyp::TBVSatz>("Datum"))
                .i16s(I16sOf<GLTyp::TBVSatz>("Verwendung"), 7, -1)
                .take();
        case 121:
            // A new customer-module header as its owner prepares one: the key,
            // maintenance percentages 12 (software) and 20 (data), every other
            // field NUL characters or 0 (free lock, no note, no lines).
            return keyed(QByteArray(GLTyp::LizKopfSatz::kSize, '\0'))
                .f64(F64Of<GLTyp::LizKopfSatz>("WSProz"), 12.0)
                .f64(F64Of<GLTyp::LizKopfSatz>("WDProz"), 20.0)
                .take();
        case 130: return keyed(Cleared(GLTyp::Satz130Leeren)).take();
        case 150:
            return keyed(Cleared(GLTyp::Satz150Leeren))
                .i16(I16Of<GLTyp::Satz150>("Ebene"), D::KeyLevel(150, key))
                .day32(I32Of<GLTyp::Satz150>("Datum"))
                .take();
        case 160: return keyed(Cleared(GLTyp::Satz160Leeren)).take();
        case 170:
            return keyed(Cleared(GLTyp::Satz170Leeren))
                .i16(I16Of<GLTyp::Satz170>("Ebene"), D::KeyLevel(170, key))
                .day32(I32Of<GLTyp::Satz170>("Datum"))
                .take();
        case 180: return keyed(Cleared(GLTyp::Satz180Leeren)).take();
        case 190: return keyed(Cleared(GLTyp::Satz190Leeren)).take();
        case 200: return keyed(Cleared(GLTyp::PBUSatzLeeren)).take();
        case 210:
            // A new personnel record as its owner prepares one: texts blank,
            // rates 0, the reserved field after the number and the reserve at
            // the end 0 bytes.
            return keyed(GLTyp::PersonalstammSatz{}.toBytes())
                .fill(TextOf<GLTyp::PersonalstammSatz>("Reserve8"), '\0')
                .take();
        default: return std::nullopt;
    }
}

}  // namespace zk::storage
