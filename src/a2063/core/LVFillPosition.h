// What an entry of an exchange phase takes from one record of a project's
// bill of quantities: the quantity field a basis number chooses, the
// rounding of tiny price components, the entry kind of a level code, the
// variant kind of a position, and the entry's members set from the record
// and its texts. No files here; the fill reads the records and chains.
#pragma once

#include <optional>

#include <QString>

#include "a2063/library/AbfComTypes.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// The quantity of `satz` that basis `basis` names: 1 to 4 the quantities
// 1 to 4, 6 the second quantity, 7 the third field, any other the quantity.
double GetMengeNachBasis(qint32 basis, const GLTyp::LVPosSatz& satz);
inline double GetMengeByMgBase(qint32 basis, const GLTyp::LVPosSatz& satz) {
    return GetMengeNachBasis(basis, satz);
}

// Price components 1 and 2 above 0.009 and below 0.015 rounded to the
// default decimals (in the record in memory only).
void KleinePreiseRunden(GLTyp::LVPosSatz& satz);

// The entry kind of a level code (upper-cased, trimmed): "HG" 0, "OG" 1,
// "LG" 2, "UG", "U1" and "U2" 3, "GP" 4, blank (a position) 5, "--" 6; -1
// for any other (the entry keeps its kind).
qint32 EintragArt(const QString& kenn);
inline constexpr qint32 kArtPosition = 5;

// The variant particulars of a position row from its kind letter, variant
// group character and variant code. `gesetzt` false: kind and group stay.
struct VariantenAngaben {
    bool gesetzt = true;
    qint32 art = 0;
    qint32 gruppe = 0;
    QString kennung;
};
VariantenAngaben VariantenAus(const QString& artBuchstabe, const QString& gruppe, const QString& code,
                              bool alsNormal);

// The texts of a record as the fill read them from its chains.
struct LVSatzTexte {
    QString kurztext;
    QString langtext;
    QString kommentar;
    QString listentext;
    QString aenderungen;
};

struct LVEintragOptionen {
    qint16 mgBase = 0;
    bool exportPA = false;     // prices split into their components
    bool alsNormal = false;    // alternative and optional as normal positions
    qint16 anzahlAnteile = 2;  // the price components the bill of quantities names (1 to 4)
};

// Sets the members of `pos` that the record gives: kind, variant
// particulars, unit (positions only, "--" none), quantity, texts and
// prices. Structure levels carry no unit, quantity or
// price. A number `pos` already holds stays.
void EintragAusSatz(const GLTyp::LVPosSatz& satz, const LVSatzTexte& texte, const LVEintragOptionen& opt,
                    AbfComPosition& pos);

// The entry's price from the components of `quelle`: split (`exportPA`),
// components 1 and 2 always and 3 and 4 when the bill of quantities names
// that many, marked as split; whole, the price of those components as the
// first. Nothing made for structure levels.
void PreisAusSatz(const GLTyp::LVPosSatz& quelle, bool exportPA, qint16 anzahlAnteile, AbfComPosition& pos);

// The price components of a position by its flag bit 33 (set by
// MerkmaleAusSatz): clear, a cost-estimate variant takes them from the
// variant's record `variante`; set, a variant takes them from there and
// clears the flag, any other export gives no price.
void VariantenPreise(const GLTyp::LVPosSatz* variante, bool exportPA, qint16 anzahlAnteile,
                     AbfComPosition& pos);

// The block check of an entry whose flag bit 33 was clear: a reference to a
// block the header's block table lacks is cleared, and for a position its
// number is returned to be reported; a block without prices clears the
// entry's price. Nothing when the header has no block table.
std::optional<qint32> KopfBlockPruefen(const AbfComHeader& kopf, const QString& kenn, AbfComPosition& pos);

}  // namespace zk::a2063
