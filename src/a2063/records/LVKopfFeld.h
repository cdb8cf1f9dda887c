// One field of a header record of a bill of quantities' ".PLV", named as in
// the record's field table and read or overwritten in place by the storage's
// field routines, without loading the record.
#pragma once

#include <type_traits>

#include <QVariant>
#include <QtGlobal>

#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/FieldAccess.h"

namespace zk::a2063 {

// A field of the header record `Satz` (`GLTyp::LVKopfSatz`, ...) by its
// name in the record's table; a name the table lacks does not compile.
template <class Satz>
struct LVKopfFeld {
    consteval LVKopfFeld(const char* name) : info(GLTyp::Field<Satz>(name)) {}
    GLTyp::FieldInfo info;
};

// The field `feld` of header record `Satz` of the ".PLV" open on `kanal`, read
// by the field routine (trailing blanks removed; *ok false after a failure).
template <class Satz>
QVariant LVFeldLesen(qint16 kanal, std::type_identity_t<LVKopfFeld<Satz>> feld, bool* ok = nullptr) {
    return BIBModul01::DB_ReadField(kanal, Satz::kSatzNr, GLTyp::kLVSatzLaenge,
                                    GLTyp::FieldPosition(feld.info), qint16(feld.info.width), ok);
}

// Overwrites the field `feld` of header record `Satz` with `wert`; true when
// the record was written.
template <class Satz>
bool LVFeldSchreiben(qint16 kanal, std::type_identity_t<LVKopfFeld<Satz>> feld, const QVariant& wert) {
    return BIBModul01::DB_WriteByte(kanal, Satz::kSatzNr, GLTyp::kLVSatzLaenge,
                                    GLTyp::FieldPosition(feld.info), qint16(feld.info.width), wert);
}

}  // namespace zk::a2063
