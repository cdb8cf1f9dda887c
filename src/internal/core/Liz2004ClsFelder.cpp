// The line properties of the customer-module records: get and let of each
// field of line 1 .. 250 in memory; outside that range a get gives the empty
// value and a let does nothing.
#include "internal/core/Liz2004Cls.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "base/core/TextUtil.h"

namespace Liz2004ClsFelderDetail {

constexpr int Breite(const char* name) { return GLTyp::FindField(GLTyp::LizZeileSatz::kFields, name)->width; }

// Whether `feld` holds `wert` blank-filled or cut to `breite` already (a
// round trip through the grid gives back most fields unchanged, and nothing
// is set or copied for them).
bool Haelt(const QString& feld, const QString& wert, int breite) {
    if (feld.constData() == wert.constData() && feld.size() == breite && wert.size() == breite) return true;
    const qsizetype n = std::min<qsizetype>(wert.size(), breite);
    return feld.size() == breite && QStringView(feld).left(n) == QStringView(wert).left(n) &&
           std::all_of(feld.cbegin() + n, feld.cend(), [](QChar c) { return c == u' '; });
}

// Numbers compare to the bit: a let of -0 where 0 stands changes the bytes.
template <class T>
bool Gleich(T a, T b) {
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

}  // namespace Liz2004ClsFelderDetail

#define ZK_LIZ_TEXT_DEF(name)                                                 \
    QString Liz2004Cls::name(int i) const {                                   \
        const GLTyp::LizZeileSatz* z = zeilePtr(i);                           \
        return z ? z->name : QString();                                       \
    }                                                                         \
    void Liz2004Cls::name(int i, const QString& wert) {                       \
        /* the width found once, when compiling */                            \
        static constexpr int kBreite = Liz2004ClsFelderDetail::Breite(#name); \
        const GLTyp::LizZeileSatz* z = std::as_const(*this).zeilePtr(i);      \
        if (z && !Liz2004ClsFelderDetail::Haelt(z->name, wert, kBreite))      \
            zeilePtr(i)->name = BIBModul01::PadRight(wert, kBreite);          \
    }
#define ZK_LIZ_NUM_DEF(name, type)                                                         \
    type Liz2004Cls::name(int i) const {                                                   \
        const GLTyp::LizZeileSatz* z = zeilePtr(i);                                        \
        return z ? z->name : type{};                                                       \
    }                                                                                      \
    void Liz2004Cls::name(int i, type wert) {                                              \
        const GLTyp::LizZeileSatz* z = std::as_const(*this).zeilePtr(i);                   \
        if (z && !Liz2004ClsFelderDetail::Gleich(z->name, wert)) zeilePtr(i)->name = wert; \
    }

ZK_LIZ_TEXT_DEF(ModulNr)
ZK_LIZ_NUM_DEF(Mg, double)
ZK_LIZ_TEXT_DEF(KTx)
ZK_LIZ_TEXT_DEF(LizTyp)
ZK_LIZ_NUM_DEF(MaxUser, qint16)
ZK_LIZ_NUM_DEF(ConcUser, qint16)
ZK_LIZ_TEXT_DEF(WartTyp)
ZK_LIZ_TEXT_DEF(Gleitung)
ZK_LIZ_TEXT_DEF(PakZuo)
ZK_LIZ_NUM_DEF(InstDatum, qint32)
ZK_LIZ_NUM_DEF(WAb, qint32)
ZK_LIZ_NUM_DEF(WBis, qint32)
ZK_LIZ_NUM_DEF(WVerBis, qint32)
ZK_LIZ_NUM_DEF(Preisbasis, qint32)
ZK_LIZ_NUM_DEF(WBetrag, double)
ZK_LIZ_NUM_DEF(ffliz, double)
ZK_LIZ_TEXT_DEF(VerNr)
ZK_LIZ_TEXT_DEF(LizNr)
ZK_LIZ_TEXT_DEF(LizUsr)
ZK_LIZ_TEXT_DEF(ReNr)
ZK_LIZ_NUM_DEF(LastEditD, qint32)
ZK_LIZ_NUM_DEF(LastEditT, qint32)
ZK_LIZ_TEXT_DEF(DelF)

#undef ZK_LIZ_TEXT_DEF
#undef ZK_LIZ_NUM_DEF

// Held at any length; the record stores its first 6 characters, blank-padded.
QString Liz2004Cls::LastEditU(int i) const {
    const GLTyp::LizZeileSatz* z = zeilePtr(i);
    return z ? z->LastEditU : QString();
}

void Liz2004Cls::LastEditU(int i, const QString& wert) {
    const GLTyp::LizZeileSatz* z = std::as_const(*this).zeilePtr(i);
    if (z && z->LastEditU != wert) zeilePtr(i)->LastEditU = wert;
}
