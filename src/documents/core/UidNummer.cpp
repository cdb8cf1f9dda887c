/*
 * Splits a VAT number over two fixed-width header fields and joins it again. The six accessors
 * differ only in the pair of fields they hand to one shared reader and one shared writer.
 */
#include "documents/core/UidNummer.h"

#include "base/core/TextUtil.h"

namespace UidNummerDetail {

// Both widths come from the invoice's layout. Setzen cuts all three pairs by them, so the asserts
// stop the build if a purchase-order pair differs.
constexpr int kTeil1 = GLTyp::Field<GLTyp::RechnungKopf>("UIDNr").width;
constexpr int kTeil2 = GLTyp::Field<GLTyp::RechnungKopf>("UIDNr2").width;
static_assert(GLTyp::FindField(GLTyp::BestellungKopf::kFields, "LUIDNr")->width == kTeil1);
static_assert(GLTyp::FindField(GLTyp::BestellungKopf::kFields, "LUIDNr2")->width == kTeil2);
static_assert(GLTyp::FindField(GLTyp::BestellungKopf::kFields, "WUIDNr")->width == kTeil1);
static_assert(GLTyp::FindField(GLTyp::BestellungKopf::kFields, "WUIDNr2")->width == kTeil2);

QString OhneBlanks(QString t) {
    while (t.endsWith(u' ')) t.chop(1);
    return t;
}

QString Lesen(const QString& teil1, const QString& teil2) { return OhneBlanks(teil1) + OhneBlanks(teil2); }

void Setzen(QString& teil1, QString& teil2, const QString& uid) {
    teil1 = BIBModul01::PadRight(uid.left(kTeil1), kTeil1);
    // A number of 14 characters leaves 2 for this part, then two blanks; one of 12 or fewer leaves
    // it all blank, which clears an older, longer number.
    teil2 = BIBModul01::PadRight(uid.mid(kTeil1, kTeil2), kTeil2);
}

}  // namespace UidNummerDetail

namespace modZk4_01 {

QString GetReUID(const GLTyp::RechnungKopf& kopf) { return UidNummerDetail::Lesen(kopf.UIDNr, kopf.UIDNr2); }
QString GetBestUID(const GLTyp::BestellungKopf& kopf) {
    return UidNummerDetail::Lesen(kopf.LUIDNr, kopf.LUIDNr2);
}
QString GetBestUID2(const GLTyp::BestellungKopf& kopf) {
    return UidNummerDetail::Lesen(kopf.WUIDNr, kopf.WUIDNr2);
}

void SetReUID(GLTyp::RechnungKopf& kopf, const QString& uid) {
    UidNummerDetail::Setzen(kopf.UIDNr, kopf.UIDNr2, uid);
}
void SetBestUID(GLTyp::BestellungKopf& kopf, const QString& uid) {
    UidNummerDetail::Setzen(kopf.LUIDNr, kopf.LUIDNr2, uid);
}
void SetBestUID2(GLTyp::BestellungKopf& kopf, const QString& uid) {
    UidNummerDetail::Setzen(kopf.WUIDNr, kopf.WUIDNr2, uid);
}

}  // namespace modZk4_01
