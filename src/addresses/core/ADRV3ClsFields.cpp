// The address store object: the properties of the current record.
#include <string_view>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "base/diag/Trace.h"

namespace ADRV3ClsFieldsDetail {

QString RTrim(const QString& v) { return zk::QPRTrim(v); }
QString Trim(const QString& v) { return zk::QPTrim(v); }
QString Fit(const QString& v, int width) { return BIBModul01::PadRight(v, width); }
// The width of field `name` of the address record.
constexpr int Breite(std::string_view name) { return GLTyp::FindField(GLTyp::ADRSatz::kFields, name)->width; }

}  // namespace ADRV3ClsFieldsDetail

// Right-trimmed on reading, blank-filled and cut to the field on writing.
#define ZK_ADR_RTRIM_PROPERTY(Name, Width)                                                         \
    static_assert(Width == ADRV3ClsFieldsDetail::Breite(#Name), #Name ": the width of its field"); \
    QString ADRV3Cls::Name() const { return ADRV3ClsFieldsDetail::RTrim(satz_.Name); }             \
    void ADRV3Cls::Name(const QString& v) { satz_.Name = ADRV3ClsFieldsDetail::Fit(v, Width); }
// Trimmed on both sides on reading.
#define ZK_ADR_TRIM_PROPERTY(Name, Width)                                                          \
    static_assert(Width == ADRV3ClsFieldsDetail::Breite(#Name), #Name ": the width of its field"); \
    QString ADRV3Cls::Name() const { return ADRV3ClsFieldsDetail::Trim(satz_.Name); }              \
    void ADRV3Cls::Name(const QString& v) { satz_.Name = ADRV3ClsFieldsDetail::Fit(v, Width); }
// The field at its full width on reading.
#define ZK_ADR_FULL_PROPERTY(Name, Width)                                                          \
    static_assert(Width == ADRV3ClsFieldsDetail::Breite(#Name), #Name ": the width of its field"); \
    QString ADRV3Cls::Name() const { return satz_.Name; }                                          \
    void ADRV3Cls::Name(const QString& v) { satz_.Name = ADRV3ClsFieldsDetail::Fit(v, Width); }

// Each of these lines makes a getter and a setter, and the build stops when the width differs from
// the field table. The setters change only the current record in memory; PutADR or PutADRWennFrei
// brings it to the file. Take care with `Nr`: the write looks its record up by this very field, so
// setting it changes which address is written.
ZK_ADR_RTRIM_PROPERTY(Nr, 10)
ZK_ADR_RTRIM_PROPERTY(KdNr, 10)
ZK_ADR_RTRIM_PROPERTY(Anr, 30)
ZK_ADR_RTRIM_PROPERTY(Nam1, 40)
ZK_ADR_RTRIM_PROPERTY(Nam2, 40)
ZK_ADR_RTRIM_PROPERTY(Nam3, 40)
ZK_ADR_RTRIM_PROPERTY(Str, 40)
ZK_ADR_RTRIM_PROPERTY(pf, 20)
ZK_ADR_RTRIM_PROPERTY(LndKen, 2)
ZK_ADR_RTRIM_PROPERTY(PLZ, 7)
ZK_ADR_RTRIM_PROPERTY(Ort, 40)
ZK_ADR_RTRIM_PROPERTY(Tel1, 40)
ZK_ADR_RTRIM_PROPERTY(Tel2, 40)
ZK_ADR_RTRIM_PROPERTY(Fax, 40)
ZK_ADR_RTRIM_PROPERTY(Email, 60)
ZK_ADR_RTRIM_PROPERTY(www, 60)
ZK_ADR_RTRIM_PROPERTY(Herold, 8)
ZK_ADR_RTRIM_PROPERTY(KSV, 8)
ZK_ADR_RTRIM_PROPERTY(FBNr, 8)
ZK_ADR_FULL_PROPERTY(ZA, 2)
ZK_ADR_FULL_PROPERTY(KuKa, 6)
ZK_ADR_FULL_PROPERTY(ReMatch, 10)
ZK_ADR_FULL_PROPERTY(BaNa, 40)
ZK_ADR_FULL_PROPERTY(Blz, 10)
ZK_ADR_FULL_PROPERTY(Ktn, 16)
ZK_ADR_RTRIM_PROPERTY(LiefNr, 10)
ZK_ADR_RTRIM_PROPERTY(MtgNr, 10)
ZK_ADR_RTRIM_PROPERTY(KoStNr, 10)
ZK_ADR_TRIM_PROPERTY(LockFlg, 6)
ZK_ADR_TRIM_PROPERTY(DeBiKtn, 10)
ZK_ADR_TRIM_PROPERTY(Bic, 11)
ZK_ADR_TRIM_PROPERTY(Iban, 34)
ZK_ADR_TRIM_PROPERTY(KreditorenNr, 35)
ZK_ADR_RTRIM_PROPERTY(KoStNrWart, 6)

#undef ZK_ADR_RTRIM_PROPERTY
#undef ZK_ADR_TRIM_PROPERTY
#undef ZK_ADR_FULL_PROPERTY

QString ADRV3Cls::UIDNr() const {
    // Both halves are trimmed before they are joined, which keeps the fill blanks of the first
    // field out of the middle of the number.
    return ADRV3ClsFieldsDetail::RTrim(satz_.UIDNr) + ADRV3ClsFieldsDetail::RTrim(satz_.UIDNrTeil2);
}

void ADRV3Cls::UIDNr(const QString& v) {
    namespace D = ADRV3ClsFieldsDetail;
    constexpr int teil1 = D::Breite("UIDNr");
    // The first field takes as many characters as it is wide and the second takes the rest; what
    // exceeds both is cut.
    satz_.UIDNr = D::Fit(v.left(teil1), teil1);
    // For a short number the rest is empty and the second field is filled with blanks, which
    // removes the tail of a longer number stored before.
    satz_.UIDNrTeil2 = D::Fit(v.mid(teil1), D::Breite("UIDNrTeil2"));
}

QString ADRV3Cls::Kenn_PLZ() const {
    // Country code "AT" and postcode "1010" give "AT-1010"; without a country code the postcode
    // stands alone, with no leading hyphen.
    if (satz_.LndKen.trimmed().isEmpty()) return PLZ();
    return LndKen() + QLatin1Char('-') + PLZ();
}

// The record keeps the date as a day number; text exists only at this property, converted in both
// directions.
QString ADRV3Cls::KdSeit() const { return BIBModul01::NumToDate(satz_.KdSeit); }

void ADRV3Cls::KdSeit(const QString& v) { satz_.KdSeit = BIBModul01::DateToNum(v); }

// Callers count from 1 to 10 while the array starts at 0. A wrong index is traced and gives 0,
// which cannot be told from a stored 0.
qint16 ADRV3Cls::Zuo(int i) const {
    if (indexFails("Zuo", i, 1, 10)) return 0;
    return satz_.Zuo[static_cast<std::size_t>(i - 1)];
}

// Returns false for a wrong index and leaves the record unchanged.
bool ADRV3Cls::Zuo(int i, qint16 v) {
    if (indexFails("Zuo", i, 1, 10)) return false;
    satz_.Zuo[static_cast<std::size_t>(i - 1)] = v;
    return true;
}

// The shared range check of the indexed properties, also used by the supplier assessments. Both
// limits belong to the range. True means the index is wrong and already traced, so the caller has
// to stop before touching its array.
bool ADRV3Cls::indexFails(const char* member, int index, int first, int last) {
    if (index >= first && index <= last) return false;
    BIBModul01::Trace2(QStringLiteral("ADRV3Cls"),
                       QStringLiteral("Fehler 9 (Index außerhalb) in {1}, Index {2}"),
                       QString::fromLatin1(member), index, 2);
    return true;
}
