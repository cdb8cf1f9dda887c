// The line properties of the customer-module records: get and let of each
// field of line 1 .. 250 in memory; outside that range a get gives the empty
// value and a let does nothing.
#include "internal/core/Liz2004Cls.h"

#include <algorithm>

#include "base/core/TextUtil.h"

namespace Liz2004ClsFelderDetail {

constexpr int Breite(const char* name) { return GLTyp::FindField(GLTyp::LizZeileSatz::kFields, name)->width; }

// `feld` set to `wert` blank-filled or cut to `breite`; a field that holds
// that text already is left as it is (a round trip through the grid gives
// back most fields unchanged, and no copy is made for them).
void Setzen(QString& feld, const QString& wert, int breite) {
    const qsizetype n = std::min<qsizetype>(wert.size(), breite);
    if (feld.size() == breite && QStringView(feld).left(n) == QStringView(wert).left(n) &&
        std::all_of(feld.cbegin() + n, feld.cend(), [](QChar c) { return c == u' '; }))
        return;
    feld = BIBModul01::PadRight(wert, breite);
}

}  // namespace Liz2004ClsFelderDetail

#define ZK_LIZ_TEXT_DEF(name)                                                                             \
    QString Liz2004Cls::name(int i) const {                                                               \
        const GLTyp::LizZeileSatz* z = zeilePtr(i);                                                       \
        return z ? z->name : QString();                                                                   \
    }                                                                                                     \
    void Liz2004Cls::name(int i, const QString& wert) {                                                   \
        /* the width found once, when compiling */                                                        \
        static constexpr int kBreite = Liz2004ClsFelderDetail::Breite(#name);                             \
        if (GLTyp::LizZeileSatz* z = zeilePtr(i)) Liz2004ClsFelderDetail::Setzen(z->name, wert, kBreite); \
    }
#define ZK_LIZ_NUM_DEF(name, type)                                \
    type Liz2004Cls::name(int i) const {                          \
        const GLTyp::LizZeileSatz* z = zeilePtr(i);               \
        return z ? z->name : type{};                              \
    }                                                             \
    void Liz2004Cls::name(int i, type wert) {                     \
        if (GLTyp::LizZeileSatz* z = zeilePtr(i)) z->name = wert; \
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
    if (GLTyp::LizZeileSatz* z = zeilePtr(i)) z->LastEditU = wert;
}
