// The column tables of the price-element kinds and their own rules.
#include "hours/core/ElementSatzTabellen.h"

#include "base/core/QuickPak.h"
#include "base/core/TextUtil.h"
#include "hours/core/ElementZusatzfelder.h"
#include "hours/core/ExImSatzRoutinen.h"

namespace zk::hours {

namespace ElementSatzTabellenDetail {

using E = Einlesen;
using A = Ausgeben;
using Z = Zusatzfeld;
using L = GLTyp::PLSatz;
using M = GLTyp::BMSatzM;
using G = GLTyp::BMSatzG;
using B = GLTyp::BMSatzA;

// The surcharge sum of three indices: the rates of entries index + 1, when
// every index lies in -1..199 (-1 adds nothing); an empty text otherwise.
QVariant ZuschlagSumme(SatzUmfeld& u, qint16 i1, qint16 i2, qint16 i3) {
    // Three times -1 ends with this 0.0, which is a number and differs from the empty text of an
    // invalid index.
    double summe = 0.0;
    for (const qint16 i : {i1, i2, i3}) {
        // One index out of range voids the whole sum, even when earlier rates have been added. The
        // limits correspond to entries 0 to 200.
        if (i < -1 || i > 199) return QString();
        // The indices 0, 4 and -1 ask for the entries 1, 5 and 0. With rates of 10 and 2.5 for the
        // first two the sum is 12.5, as entry 0 always yields 0.0.
        summe += ElementZuschlag(u, i + 1);
    }
    return summe;
}
// The three indices are the fields of columns 13 to 15 of kLohn; a surcharge field exchanged there
// has to be exchanged here too.
QVariant LohnSumme(SatzUmfeld& u, L& s) { return ZuschlagSumme(u, s.Reserve6, s.Reserve7, s.Reserve8); }
// Uses the fields of columns 23 to 25 of kMaterial.
QVariant MaterialSumme(SatzUmfeld& u, M& s) { return ZuschlagSumme(u, s.Feld109, s.Feld111, s.Feld113); }
// Uses the fields of columns 18 to 20 of kGeraete. The field names match those of the material,
// but they belong to another record type, so the two functions stay separate.
QVariant GeraeteSumme(SatzUmfeld& u, G& s) { return ZuschlagSumme(u, s.Feld109, s.Feld111, s.Feld113); }

// Equipment: the equipment-list number; a dotted number ("1.2.34.5678")
// is stored compact and sets the code bits to "0".
Umwandlung GeraeteListenNummer(SatzUmfeld&, G& s, QString& wert) {
    // The text is stored as it came first, and this value stays when the number is not a dotted
    // one. In that case the code bits are left alone too.
    s.Feld119 = AufBreite(wert, 12);
    // The dots are looked for in the trimmed text, since leading blanks would shift their places.
    const QString t = QPTrim(wert);
    // Dots are expected at the places 1, 3 and 6, counted from 0, as in "1.2.34.5678". The length
    // is tested first because at(6) needs seven characters. Only the dots are checked, not whether
    // digits stand between them.
    if (t.size() >= 7 && t.at(1) == u'.' && t.at(3) == u'.' && t.at(6) == u'.') {
        QString kompakt = t;
        kompakt.remove(u'.').remove(u'-').remove(u' ');
        // "0" sets bit 20 and clears bit 21, whatever code the record had before.
        ExImSatzRoutinen::SetEquipmentCodeBits(s, QStringLiteral("0"));
        s.Feld119 = AufBreite(kompakt, 12);
    }
    return {};
}

// Equipment: an additional number, then the code bits "0".
template <Zusatzfeld F>
Umwandlung GeraeteZahlMitCode(SatzUmfeld& u, G& s, QString& wert) {
    // Passing true creates the object for the additional fields when the element has none yet. The
    // field is a template argument, so each use is a plain function whose address can stand in the
    // constexpr table.
    if (ZusatzfeldZugriff* z = u.Zusatzfelder(true)) z->Setzen(F, QString(), Nullregel(wert));
    // The code is set even when no object for the additional fields was available. Column 27
    // writes the same two bits, so among these columns and that one the last to be read decides
    // the code.
    ExImSatzRoutinen::SetEquipmentCodeBits(s, QStringLiteral("0"));
    return {};
}

// The text need not be checked here: everything other than "1" and "2" is stored as code "0".
Umwandlung GeraeteCodeEinlesen(SatzUmfeld&, G& s, QString& wert) {
    ExImSatzRoutinen::SetEquipmentCodeBits(s, wert);
    return {};
}

// Equipment: the code of bits 20 and 21.
QVariant GeraeteCodeAusgeben(SatzUmfeld&, G& s) {
    // Bit 20 alone is "0", neither bit is "1" and bit 21 alone is "2", which is how
    // SetEquipmentCodeBits stores them. A code read in is therefore written out the same.
    const bool b20 = SatzBit(s.Feld69, 20);
    const bool b21 = SatzBit(s.Feld69, 21);
    if (b20 && !b21) return QStringLiteral("0");
    if (!b20 && !b21) return QStringLiteral("1");
    if (!b20 && b21) return QStringLiteral("2");
    // Both bits set stand for no code, so the column stays empty rather than showing one of the
    // three.
    return {};
}

// Equipment: the two-character code, an old one-character code taken over
// first (the field then holds it and the old field a blank). A field of two
// zero bytes counts as "00", the form the take-over looks for.
QVariant GeraeteKennungAusgeben(SatzUmfeld&, G& s) {
    // Two zero characters are neither blanks nor an empty text, so they need a comparison of their
    // own. It has to come before the conversion, and it changes the record itself, not just the
    // value written out.
    if (s.Feld202 == QString(2, QChar(u'\0'))) s.Feld202 = QStringLiteral("00");
    return BIBModul01::KennungKonvertieren(s.Feld202, s.Feld155);
}

// clang-format off
constexpr SatzSpalte<L> kLohn[] = {
    {.spalte = 0, .textNr = 3360, .feld = &L::ArtNr, .einlesen = E::Text, .ausgeben = A::Text, .breite = 14},
    {.spalte = 1, .textNr = 1585, .feld = &L::ArtBez, .einlesen = E::Text, .ausgeben = A::Text, .breite = 40},
    {.spalte = 2, .textNr = 6115, .feld = &L::PtrTx, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'T'},
    {.spalte = 3, .textNr = 5360, .feld = &L::EH, .einlesen = E::Text, .ausgeben = A::Text, .breite = 4},
    {.spalte = 4, .textNr = 6055, .suffix = " 1", .feld = &L::Lo, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 5, .textNr = 6055, .suffix = " 2", .feld = &L::So, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 6, .textNr = 6055, .suffix = " 3", .feld = &L::LiPrLief, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 7, .textNr = 6055, .suffix = " 4", .feld = &L::EKPreis, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 8, .textNr = 6160, .feld = &L::UstGr, .einlesen = E::JaNeinCode, .ausgeben = A::JaNeinCode},
    {.spalte = 9, .textNr = 6165, .feld = &L::Reserve3, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 10, .textNr = 6170, .feld = &L::Datum, .einlesen = E::Datum, .ausgeben = A::Datum},
    {.spalte = 11, .textNr = 6175, .feld = &L::KoA, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 12, .textNr = 9550, .feld = &L::WGr, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 13, .textNr = 9525, .suffix = " 1", .feld = &L::Reserve6, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 14, .textNr = 9525, .suffix = " 2", .feld = &L::Reserve7, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 15, .textNr = 9525, .suffix = " 3", .feld = &L::Reserve8, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 16, .textNr = 6180, .einlesen = E::Nichts, .ausgeben = A::Eigen, .eigenesAusgeben = LohnSumme},
    {.spalte = 17, .textNr = 3805, .feld = &L::PtrAnm, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'A'},
    {.spalte = 18, .textNr = 9675, .einlesen = E::NichtVerglichen, .ausgeben = A::ZusatzZeilen},
    {.spalte = 19, .textNr = 39830, .feld = &L::Reserve2, .einlesen = E::NichtVerglichen, .ausgeben = A::JaNeinBit, .bit = 4},
    {.spalte = 20, .textNr = 50935, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::BezeichnungZweitSprache},
    {.spalte = 21, .textNr = 50940, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::EinheitZweitSprache},
    {.spalte = 22, .textNr = 50945, .feld = &L::Anleger, .einlesen = E::TextGetrimmt, .ausgeben = A::TextUngetrimmt, .breite = 6},
};
// Each row of kLohn repeats its own position in `.spalte`, here 0 to 22, and the build stops when
// the check fails; a row put in between means renumbering those after it. The four rows with text
// 6055 are told apart only by their suffixes " 1" to " 4". Column 16 is calculated from columns 13
// to 15, so the import stores nothing for it.
static_assert(SpaltenAnIhrerStelle(kLohn));

// Columns 16, 17 and 29 are single bits (6, 5 and 4) of the one field Feld69, so storing one must
// leave the others as they are. Bit 4 is only written out. The rows with `.zusatz` have no
// `.feld`, as their values live in the additional fields and not in the record. The chains 'T' and
// 'A' keep long text and note apart.
constexpr SatzSpalte<M> kMaterial[] = {
    {.spalte = 0, .textNr = 3360, .feld = &M::ArtNr, .einlesen = E::Text, .ausgeben = A::Text, .breite = 14},
    {.spalte = 1, .textNr = 1585, .feld = &M::ArtBez, .einlesen = E::Text, .ausgeben = A::Text, .breite = 40},
    {.spalte = 2, .textNr = 6115, .feld = &M::PtrTx, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'T'},
    {.spalte = 3, .textNr = 5360, .feld = &M::EH, .einlesen = E::Text, .ausgeben = A::Text, .breite = 4},
    {.spalte = 4, .textNr = 6070, .feld = &M::Feld119, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 5, .textNr = 6075, .feld = &M::Feld127, .einlesen = E::Hundertstel, .ausgeben = A::Hundertstel},
    {.spalte = 6, .textNr = 26409, .feld = &M::Feld203, .einlesen = E::Grossbuchstaben, .ausgeben = A::TextUngetrimmt, .breite = 4},
    {.spalte = 7, .textNr = 6080, .feld = &M::Feld129, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 8, .textNr = 51015, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::MatGemKosten},
    {.spalte = 9, .textNr = 6185, .feld = &M::Feld137, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 10, .textNr = 51020, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::NebMat},
    {.spalte = 11, .textNr = 6190, .feld = &M::Feld153, .einlesen = E::Hundertstel, .ausgeben = A::Hundertstel},
    {.spalte = 12, .textNr = 6195, .feld = &M::Feld155, .einlesen = E::Single, .ausgeben = A::Zahl},
    {.spalte = 13, .textNr = 6200, .feld = &M::Feld159, .einlesen = E::Single, .ausgeben = A::Zahl},
    {.spalte = 14, .textNr = 6205, .feld = &M::Feld173, .einlesen = E::Text, .ausgeben = A::Text, .breite = 8},
    {.spalte = 15, .textNr = 6210, .feld = &M::Feld183, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 16, .textNr = 9605, .feld = &M::Feld69, .einlesen = E::JaNeinBit, .ausgeben = A::JaNeinBit, .bit = 6},
    {.spalte = 17, .textNr = 6215, .feld = &M::Feld69, .einlesen = E::JaNeinBit, .ausgeben = A::JaNeinBit, .bit = 5},
    {.spalte = 18, .textNr = 6220, .feld = &M::Feld163, .einlesen = E::Text, .ausgeben = A::Text, .breite = 10},
    {.spalte = 19, .textNr = 6165, .feld = &M::Feld73, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 20, .textNr = 6170, .feld = &M::Datum, .einlesen = E::Datum, .ausgeben = A::Datum},
    {.spalte = 21, .textNr = 6175, .feld = &M::Feld115, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 22, .textNr = 9550, .feld = &M::Feld117, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 23, .textNr = 9525, .suffix = " 1", .feld = &M::Feld109, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 24, .textNr = 9525, .suffix = " 2", .feld = &M::Feld111, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 25, .textNr = 9525, .suffix = " 3", .feld = &M::Feld113, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 26, .textNr = 6180, .einlesen = E::Nichts, .ausgeben = A::Eigen, .eigenesAusgeben = MaterialSumme},
    {.spalte = 27, .textNr = 3805, .feld = &M::PtrAnm, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'A'},
    {.spalte = 28, .textNr = 9675, .einlesen = E::NichtVerglichen, .ausgeben = A::ZusatzZeilen},
    {.spalte = 29, .textNr = 39830, .feld = &M::Feld69, .einlesen = E::NichtVerglichen, .ausgeben = A::JaNeinBit, .bit = 4},
    {.spalte = 30, .textNr = 50935, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::BezeichnungZweitSprache},
    {.spalte = 31, .textNr = 50940, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::EinheitZweitSprache},
    {.spalte = 32, .textNr = 50945, .feld = &M::Anleger, .einlesen = E::TextGetrimmt, .ausgeben = A::TextUngetrimmt, .breite = 6},
};
// Covers the positions 0 to 32. The number in `.spalte` has to move along with a row that is
// inserted or taken out.
static_assert(SpaltenAnIhrerStelle(kMaterial));

// Texts 6095 and 6100 occur twice, as amounts in columns 5 and 6 and with the suffix " [%]" in
// columns 28 and 29; without the suffix their captions would be the same. Column 12 has no
// `.breite`, because GeraeteListenNummer brings the value to 12 characters itself. Members left
// out take their defaults, and those given have to stand in the order of their declaration, so
// `.zusatz` comes before `.eigenesEinlesen`.
constexpr SatzSpalte<G> kGeraete[] = {
    {.spalte = 0, .textNr = 3360, .feld = &G::ArtNr, .einlesen = E::Text, .ausgeben = A::Text, .breite = 14},
    {.spalte = 1, .textNr = 1585, .feld = &G::ArtBez, .einlesen = E::Text, .ausgeben = A::Text, .breite = 40},
    {.spalte = 2, .textNr = 6115, .feld = &G::PtrTx, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'T'},
    {.spalte = 3, .textNr = 5360, .feld = &G::EH, .einlesen = E::Text, .ausgeben = A::Text, .breite = 4},
    {.spalte = 4, .textNr = 6090, .feld = &G::Feld131, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 5, .textNr = 6095, .feld = &G::Feld139, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 6, .textNr = 6100, .feld = &G::Feld147, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 7, .textNr = 6225, .feld = &G::Feld202, .einlesen = E::Text, .ausgeben = A::Eigen, .breite = 2, .eigenesAusgeben = GeraeteKennungAusgeben},
    {.spalte = 8, .textNr = 6230, .feld = &G::Feld156, .einlesen = E::Text, .ausgeben = A::Text, .breite = 1},
    {.spalte = 9, .textNr = 6235, .feld = &G::Feld157, .einlesen = E::Text, .ausgeben = A::Text, .breite = 1},
    {.spalte = 10, .textNr = 6240, .feld = &G::Feld158, .einlesen = E::Single, .ausgeben = A::Zahl},
    {.spalte = 11, .textNr = 6245, .feld = &G::Feld166, .einlesen = E::Single, .ausgeben = A::Zahl},
    {.spalte = 12, .textNr = 6250, .feld = &G::Feld119, .einlesen = E::Eigen, .ausgeben = A::Text, .eigenesEinlesen = GeraeteListenNummer},
    {.spalte = 13, .textNr = 6165, .feld = &G::Feld73, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 14, .textNr = 6255, .feld = &G::Feld170, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 15, .textNr = 39840, .feld = &G::Feld115, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 16, .textNr = 39845, .feld = &G::Feld204, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 17, .textNr = 39850, .feld = &G::Feld206, .einlesen = E::Integer, .ausgeben = A::Zahl},
    {.spalte = 18, .textNr = 9525, .suffix = " 1", .feld = &G::Feld109, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 19, .textNr = 9525, .suffix = " 2", .feld = &G::Feld111, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 20, .textNr = 9525, .suffix = " 3", .feld = &G::Feld113, .einlesen = E::CodeOderMinus1, .ausgeben = A::ZuschlagIndex},
    {.spalte = 21, .textNr = 6180, .einlesen = E::NichtVerglichen, .ausgeben = A::Eigen, .eigenesAusgeben = GeraeteSumme},
    {.spalte = 22, .textNr = 3805, .feld = &G::PtrAnm, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'A'},
    {.spalte = 23, .textNr = 9675, .einlesen = E::NichtVerglichen, .ausgeben = A::ZusatzZeilen},
    {.spalte = 24, .textNr = 39830, .feld = &G::Feld69, .einlesen = E::NichtVerglichen, .ausgeben = A::JaNeinBit, .bit = 4},
    {.spalte = 25, .textNr = 49440, .suffix = " [%]", .einlesen = E::Eigen, .ausgeben = A::Zusatzfeld, .zusatz = Z::AVMin, .eigenesEinlesen = GeraeteZahlMitCode<Z::AVMin>},
    {.spalte = 26, .textNr = 49445, .suffix = " [%]", .einlesen = E::Eigen, .ausgeben = A::Zusatzfeld, .zusatz = Z::AVMax, .eigenesEinlesen = GeraeteZahlMitCode<Z::AVMax>},
    {.spalte = 27, .textNr = 49450, .feld = &G::Feld69, .einlesen = E::Eigen, .ausgeben = A::Eigen, .eigenesEinlesen = GeraeteCodeEinlesen, .eigenesAusgeben = GeraeteCodeAusgeben},
    {.spalte = 28, .textNr = 6095, .suffix = " [%]", .einlesen = E::Eigen, .ausgeben = A::Zusatzfeld, .zusatz = Z::monAVProz, .eigenesEinlesen = GeraeteZahlMitCode<Z::monAVProz>},
    {.spalte = 29, .textNr = 6100, .suffix = " [%]", .einlesen = E::Eigen, .ausgeben = A::Zusatzfeld, .zusatz = Z::monRepProz, .eigenesEinlesen = GeraeteZahlMitCode<Z::monRepProz>},
    {.spalte = 30, .textNr = 50935, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::BezeichnungZweitSprache},
    {.spalte = 31, .textNr = 50940, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::EinheitZweitSprache},
    {.spalte = 32, .textNr = 6170, .feld = &G::Datum, .einlesen = E::Datum, .ausgeben = A::Datum},
    {.spalte = 33, .textNr = 50945, .feld = &G::Anleger, .einlesen = E::TextGetrimmt, .ausgeben = A::TextUngetrimmt, .breite = 6},
    {.spalte = 34, .textNr = 51025, .suffix = " [%]", .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::GemKostenAVP},
    {.spalte = 35, .textNr = 51030, .suffix = " [%]", .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::GemKostenRepLP},
    {.spalte = 36, .textNr = 51035, .suffix = " [%]", .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::GemKostenRepSP},
    {.spalte = 37, .textNr = 51040, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::AndKostenL},
    {.spalte = 38, .textNr = 51045, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::AndKostenS},
};
// Covers the positions 0 to 38. Bit 4 of column 24 and the code of column 27 share the field
// Feld69, so a new use of a bit there has to avoid 4, 20 and 21.
static_assert(SpaltenAnIhrerStelle(kGeraete));

// The shortest of the four tables: no surcharges, no date and no note, so the only chain its rows
// name is 'T'. The key, name, long text and unit stand at positions 0 to 3 as in the other three.
constexpr SatzSpalte<B> kA[] = {
    {.spalte = 0, .textNr = 3360, .feld = &B::ArtNr, .einlesen = E::Text, .ausgeben = A::Text, .breite = 14},
    {.spalte = 1, .textNr = 1585, .feld = &B::ArtBez, .einlesen = E::Text, .ausgeben = A::Text, .breite = 40},
    {.spalte = 2, .textNr = 6115, .feld = &B::PtrTx, .einlesen = E::Langtext, .ausgeben = A::Langtext, .kette = 'T'},
    {.spalte = 3, .textNr = 5360, .feld = &B::EH, .einlesen = E::Text, .ausgeben = A::Text, .breite = 4},
    {.spalte = 4, .textNr = 6165, .feld = &B::Feld73, .einlesen = E::Zahl, .ausgeben = A::Zahl},
    {.spalte = 5, .textNr = 9675, .einlesen = E::NichtVerglichen, .ausgeben = A::ZusatzZeilen},
    {.spalte = 6, .textNr = 50935, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::BezeichnungZweitSprache},
    {.spalte = 7, .textNr = 50940, .einlesen = E::Zusatzfeld, .ausgeben = A::Zusatzfeld, .zusatz = Z::EinheitZweitSprache},
    {.spalte = 8, .textNr = 50945, .feld = &B::Anleger, .einlesen = E::TextGetrimmt, .ausgeben = A::TextUngetrimmt, .breite = 6},
};
// Covers the positions 0 to 8.
static_assert(SpaltenAnIhrerStelle(kA));
// clang-format on

}  // namespace ElementSatzTabellenDetail

// The four functions return views of constexpr arrays that last as long as the program, so callers
// may keep a span, and copying one copies no rows. They are the only way to the tables from other
// source files.
std::span<const SatzSpalte<GLTyp::PLSatz>> LohnTabelle() { return ElementSatzTabellenDetail::kLohn; }
std::span<const SatzSpalte<GLTyp::BMSatzM>> MaterialTabelle() { return ElementSatzTabellenDetail::kMaterial; }
std::span<const SatzSpalte<GLTyp::BMSatzG>> GeraeteTabelle() { return ElementSatzTabellenDetail::kGeraete; }
std::span<const SatzSpalte<GLTyp::BMSatzA>> ATabelle() { return ElementSatzTabellenDetail::kA; }

// The kinds are the ones ElementListen::Index knows, and a new kind has to be added in both
// places. `kette` may be null, as it is when there are no lists or the chain file is not open. The
// caller owns the object returned.
std::unique_ptr<office::ElementZusatzfelder> NeueElementZusatzfelder(int art, office::ElementDatei* kette) {
    switch (art) {
        case 1: return std::make_unique<ElementZusatzZugriff<BLZusFelderCls>>(kette);
        case 2: return std::make_unique<ElementZusatzZugriff<BMZusFelderCls>>(kette);
        case 3: return std::make_unique<ElementZusatzZugriff<BGZusFelderCls>>(kette);
        case 41: return std::make_unique<ElementZusatzZugriff<BAZusFelderCls>>(kette);
        // Null for every other kind; ElementUmfeld tests for it before it reads the fields, and
        // its cast passes the null on to the columns.
        default: return nullptr;
    }
}

}  // namespace zk::hours
