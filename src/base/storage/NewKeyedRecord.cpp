#include "base/storage/NewKeyedRecord.h"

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

template <class Record>
QByteArray Cleared(void (*clear)(Record&)) {
    Record r;
    clear(r);
    return r.toBytes();
}

// Fills a record's bytes field by field at their byte offsets.
class Filler {
public:
    explicit Filler(QByteArray record) : record_(std::move(record)) {}
    Filler& text(int offset, const QString& value, int width) {
        return bytes(offset, KeyBytes(value, width));
    }
    Filler& bytes(int offset, const QByteArray& value) {
        record_.replace(offset, value.size(), value);
        return *this;
    }
    Filler& fill(int from, int to, char c) { return bytes(from, QByteArray(to - from + 1, c)); }
    Filler& i16(int offset, qint16 value) { return bytes(offset, MKI(value)); }
    Filler& i32(int offset, qint32 value) { return bytes(offset, MKL(value)); }
    Filler& day16(int offset) { return i16(offset, static_cast<qint16>(Date2Num())); }
    Filler& day32(int offset) { return i32(offset, Date2Num()); }
    Filler& user(int offset) { return text(offset, programIdentity().glUsr, 6); }
    QByteArray take() { return std::move(record_); }

private:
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
    using D::Filler;
    const int n = kind.keyLength;
    const auto keyed = [&](QByteArray blank) {
        return Filler(std::move(blank)).text(kind.keyOffset, key, n);
    };
    switch (kind.kind) {
        case 1:
        case 102: return keyed(Cleared(GLTyp::ArtikelLLeeren)).day16(61).user(63).take();
        case 2: return keyed(Cleared(GLTyp::ArtikelMLeeren)).fill(203, 206, ' ').day16(61).user(63).take();
        case 3: return keyed(Cleared(GLTyp::ArtikelGLeeren)).day16(61).user(63).take();
        case 4: return keyed(Cleared(GLTyp::ArtikelALeeren)).fill(212, 219, ' ').day16(61).user(63).take();
        case 10: return keyed(Cleared(GLTyp::PAVSatzLeeren)).bytes(0, "V").day16(67).user(71).take();
        case 11: return keyed(Cleared(GLTyp::Satz11Leeren)).text(10, key, n).take();
        case 20: return keyed(Cleared(GLTyp::Satz20Leeren)).day32(16).take();
        case 40: return keyed(Cleared(GLTyp::PBTSatzLeeren)).day32(6).take();
        case 51: return keyed(Cleared(GLTyp::AdresseLeeren)).day16(785).take();
        case 52: return Filler(QByteArray(GLTyp::ADBSatz::kSize, '\0')).text(0, key, 10).take();
        case 60: return keyed(Cleared(GLTyp::Satz60Leeren)).day32(232).take();
        case 70: return keyed(Cleared(GLTyp::Satz70Leeren)).take();
        case 90:
            return Filler(QByteArray(GLTyp::PSTSatz::kSize, '\0')).text(0, key, 11).fill(11, 50, ' ').take();
        case 100: return keyed(Cleared(modZk4_01::AnbotKopfLeeren)).day32(317).take();
        case 101: return keyed(Cleared(modZk4_01::RechnungKopfLeeren)).day32(586).take();
        case 103: return keyed(Cleared(modZk4_01::BestellungKopfLeeren)).day32(855).take();
        case 104: return keyed(Cleared(modZk4_01::LieferscheinKopfLeeren)).day32(781).take();
        case 105: return keyed(Cleared(modZk4_01::TerminKopfLeeren)).day32(391).i32(395, Time2Num()).take();
        case 106: return keyed(Cleared(modZk4_01::AuftragKopfLeeren)).day32(371).take();
        case 111: return keyed(Cleared(GLTyp::TBVSatzLeeren)).day32(40).fill(44, 57, '\xFF').take();
        case 121:
            // A new customer-module header as its owner prepares one: the key,
            // maintenance percentages 12 (software) and 20 (data), every other
            // field NUL characters or 0 (free lock, no note, no lines).
            return Filler(QByteArray(GLTyp::LizKopfSatz::kSize, '\0'))
                .text(kind.keyOffset, key, n)
                .bytes(30, MKD(12.0))
                .bytes(38, MKD(20.0))
                .take();
        case 130: return keyed(Cleared(GLTyp::Satz130Leeren)).take();
        case 150:
            return keyed(Cleared(GLTyp::Satz150Leeren)).i16(10, D::KeyLevel(150, key)).day32(119).take();
        case 160: return keyed(Cleared(GLTyp::Satz160Leeren)).take();
        case 170: return keyed(Cleared(GLTyp::Satz170Leeren)).i16(10, D::KeyLevel(170, key)).day32(83).take();
        case 180: return keyed(Cleared(GLTyp::Satz180Leeren)).take();
        case 190: return keyed(Cleared(GLTyp::Satz190Leeren)).take();
        case 200: return keyed(Cleared(GLTyp::PBUSatzLeeren)).take();
        case 210:
            // A new personnel record as its owner prepares one: texts blank,
            // rates 0, the reserved field after the number and the reserve at
            // the end 0 bytes.
            return keyed(GLTyp::PersonalstammSatz{}.toBytes()).fill(8, 17, '\0').take();
        default: return std::nullopt;
    }
}

}  // namespace zk::storage
