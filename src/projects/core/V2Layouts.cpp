/*
 * Describes how document headers of the earlier generation become current ones and carries out
 * that conversion for a single record. The field tables are built at compile time from the record
 * descriptions in GLTyp, so offsets and widths are not written out by hand. `kArten` joins each
 * table with its extensions, record sizes, progress text and a function that makes an empty
 * current record. Umsetzen starts from that empty record and lays the table's fields over it, so a
 * current field outside the table keeps its empty-record value.
 */
#include "projects/core/V2Layouts.h"

#include <string_view>

#include "base/records/DocumentRecords.h"
#include "base/records/EarlierGenerationRecords.h"

namespace V2Layouts {

namespace V2LayoutsDetail {

// The fields of kind `Alt` of the earlier generation and the fields of the
// current header `Neu` they become.
template <class Alt, class Neu>
struct Umsetzung {
    // The earlier field `alt` copied to the current fields `erstes` to
    // `letztes`: a text ('T') or number bytes ('N') as the earlier field's
    // kind.
    static constexpr V2Feld F(std::string_view alt, std::string_view erstes, std::string_view letztes) {
        // The lookup goes to the earlier record `Alt`, while the target range made by Leer comes
        // from `Neu`; the two may place a field of the same name at different offsets.
        const GLTyp::FieldInfo& a = GLTyp::Field<Alt>(alt);
        // Leer supplies the target offset and width; the lines below replace just the kind and the
        // source side.
        V2Feld f = Leer(erstes, letztes);
        f.art = a.kind == GLTyp::FieldKind::Text ? 'T' : 'N';
        f.von = qint16(a.offset);
        f.breite = qint16(a.width);
        return f;
    }
    // The earlier field copied to the current field of its name.
    static constexpr V2Feld F(std::string_view name) { return F(name, name, name); }
    // The current fields `erstes` to `letztes`, without an earlier field: blanks ('-').
    static constexpr V2Feld Leer(std::string_view erstes, std::string_view letztes) {
        // Both names are looked up in the current record, and `erstes` must not lie behind
        // `letztes`, or the width comes out wrong.
        const GLTyp::FieldInfo& von = GLTyp::Field<Neu>(erstes);
        const GLTyp::FieldInfo& bis = GLTyp::Field<Neu>(letztes);
        // The width reaches from the start of the first field to the end of the last: offsets 100
        // and 108 with a last width of 2 give 108 + 2 - 100 = 10. The source offset -1 marks that
        // there is no earlier field.
        return {'-', -1, 0, qint16(von.offset), qint16(bis.offset + bis.width - von.offset)};
    }
};

using Anbot = Umsetzung<GLTyp::AnbotKopfV2, GLTyp::AnbotKopf>;
// A row with three names copies one earlier field over a run of neighbouring current fields. The
// earlier "ZuLo" thus fills everything from "ZuLo" to "RabShow" in one piece, which needs the same
// inner order on both sides.
constexpr V2Feld kAnbote[] = {
    Anbot::F("Nr"),      Anbot::F("Tit"),
    Anbot::F("KdNr"),    Anbot::F("Adr1"),
    Anbot::F("Adr2"),    Anbot::F("Adr3"),
    Anbot::F("Str"),     Anbot::F("Plz"),
    Anbot::F("Ort1"),    Anbot::F("Ort2"),
    Anbot::F("Zei"),     Anbot::F("Dat"),
    Anbot::F("AOrt"),    Anbot::F("ZuLo", "ZuLo", "RabShow"),
    Anbot::F("BauVorh"), Anbot::F("EriDat", "EriDat", "PtrNotiz"),
    Anbot::F("Bit"),     Anbot::F("PtrGlob"),
};

using Rechnung = Umsetzung<GLTyp::RechnungKopfV2, GLTyp::RechnungKopf>;
// Rows are matched by name, so their order here does not affect the result as long as the target
// ranges do not overlap.
constexpr V2Feld kRechnungen[] = {
    Rechnung::F("Nr"),
    Rechnung::F("Tit"),
    Rechnung::F("KdNr"),
    Rechnung::F("UIDNr"),
    Rechnung::F("RAdr1"),
    Rechnung::F("RAdr2"),
    Rechnung::F("RAdr3"),
    Rechnung::F("RStr"),
    Rechnung::F("RPlz"),
    Rechnung::F("ROrt1"),
    Rechnung::F("ROrt2"),
    Rechnung::F("LKdNr"),
    Rechnung::F("lADR1"),
    Rechnung::F("lADR2"),
    Rechnung::F("lADR3"),
    Rechnung::F("LStr"),
    Rechnung::F("LPlz"),
    Rechnung::F("LOrt1"),
    Rechnung::F("LOrt2"),
    Rechnung::F("Zei"),
    Rechnung::F("Dat", "Dat", "Dat2"),
    Rechnung::F("Ort"),
    Rechnung::F("ZuLo", "ZuLo", "RabJN"),
    Rechnung::F("Versa"),
    Rechnung::F("RBet", "RBet", "ManMa"),
    Rechnung::F("PtrTxF", "PtrTxF", "ManDat"),
    Rechnung::F("BauVorh"),
    Rechnung::F("Bit"),
    Rechnung::F("RabShow", "RabShow", "ESch"),
    Rechnung::F("LZv"),
    Rechnung::F("LZb"),
    Rechnung::F("KstNr"),
    Rechnung::F("PtrKd"),
};

using Bestellung = Umsetzung<GLTyp::BestellungKopfV2, GLTyp::BestellungKopf>;
// Where an earlier field is narrower than its target range, as could be the case for a run like
// "Bet" to "RabShow", the blanks fall at the end of the run, not after each field in it.
constexpr V2Feld kBestellungen[] = {
    Bestellung::F("Nr"),
    Bestellung::F("Tit"),
    Bestellung::F("KdNr"),
    Bestellung::F("Adr1"),
    Bestellung::F("Adr2"),
    Bestellung::F("Adr3"),
    Bestellung::F("Str"),
    Bestellung::F("Plz"),
    Bestellung::F("Ort1"),
    Bestellung::F("Ort2"),
    Bestellung::F("LKdNr"),
    Bestellung::F("LUIDNr"),
    Bestellung::F("LAdr1"),
    Bestellung::F("LAdr2"),
    Bestellung::F("LAdr3"),
    Bestellung::F("LStr"),
    Bestellung::F("LPlz"),
    Bestellung::F("LOrt1"),
    Bestellung::F("LOrt2"),
    Bestellung::F("WKdNr"),
    Bestellung::F("WUIDNr"),
    Bestellung::F("WAdr1"),
    Bestellung::F("WAdr2"),
    Bestellung::F("WAdr3"),
    Bestellung::F("WStr"),
    Bestellung::F("WPlz"),
    Bestellung::F("WOrt1"),
    Bestellung::F("WOrt2"),
    Bestellung::F("Zei"),
    Bestellung::F("Dat", "Dat", "Dat2"),
    Bestellung::F("Ort0"),
    Bestellung::F("AOrt"),
    Bestellung::F("ZuLo", "ZuLo", "RabJN"),
    Bestellung::F("Ref"),
    Bestellung::F("Bet", "Bet", "RabShow"),
};

using Lieferschein = Umsetzung<GLTyp::LieferscheinKopfV2, GLTyp::LieferscheinKopf>;
// A new row needs a name that exists in both record descriptions; where the names differ, the form
// with three arguments takes the earlier name first.
constexpr V2Feld kLieferscheine[] = {
    Lieferschein::F("Nr"),
    Lieferschein::F("AKdNr"),
    Lieferschein::F("AAdr1"),
    Lieferschein::F("AAdr2"),
    Lieferschein::F("AAdr3"),
    Lieferschein::F("AStr"),
    Lieferschein::F("APlz"),
    Lieferschein::F("AOrt1"),
    Lieferschein::F("AOrt2"),
    Lieferschein::F("EKdNr"),
    Lieferschein::F("EAdr1"),
    Lieferschein::F("EAdr2"),
    Lieferschein::F("EAdr3"),
    Lieferschein::F("EStr"),
    Lieferschein::F("EPlz"),
    Lieferschein::F("EOrt1"),
    Lieferschein::F("EOrt2"),
    Lieferschein::F("RKdNr"),
    Lieferschein::F("RAdr1"),
    Lieferschein::F("RAdr2"),
    Lieferschein::F("RAdr3"),
    Lieferschein::F("RStr"),
    Lieferschein::F("RPlz"),
    Lieferschein::F("ROrt1"),
    Lieferschein::F("ROrt2"),
    Lieferschein::F("Dat"),
    Lieferschein::F("Vers"),
    Lieferschein::F("Bearb"),
    Lieferschein::F("PtrPos", "PtrPos", "PtrDrOpt"),
    Lieferschein::F("Baust"),
    Lieferschein::F("ReNr"),
    Lieferschein::F("Bit"),
};

using Termin = Umsetzung<GLTyp::TerminKopfV2, GLTyp::TerminKopf>;
// "Name3" and "Ort2" get no earlier field and are set to blanks explicitly, whatever the empty
// record holds there.
constexpr V2Feld kTermine[] = {
    Termin::F("Nr"),
    Termin::F("KdNr"),
    Termin::F("Name1"),
    Termin::F("Name2"),
    Termin::Leer("Name3", "Name3"),
    Termin::F("ZHd"),
    Termin::F("Str"),
    Termin::F("Plz"),
    Termin::F("Ort1"),
    Termin::Leer("Ort2", "Ort2"),
    Termin::F("Tel"),
    Termin::F("Fax"),
    Termin::F("BStatus", "BStatus", "VStatus"),
    Termin::F("ADat", "ADat", "AZeit"),
    Termin::F("Zei"),
    Termin::F("TDat", "TDat", "TZeit"),
    Termin::F("TLaenge"),
    Termin::F("TErl"),
    Termin::F("TTref"),
    Termin::F("PtrTxU"),
};

// Wraps a clearing function for one header type into a plain function without arguments, so that
// the table below can hold makers for different record types in the same column.
template <class Kopf, void (*Leeren)(Kopf&)>
QByteArray Leer() {
    Kopf k;
    Leeren(k);
    return k.toBytes();
}

// The earlier size, current size, field table and clearing function of a row must belong to the
// same document kind; Umsetzen combines them without a check of its own.
constexpr V2Art kArten[] = {
    {".ZFA", ".Z3A", ".Z5A", GLTyp::AnbotKopfV2::kSize, GLTyp::AnbotKopf::kSize, "Konvertiere ANBOTE...",
     kAnbote, &Leer<GLTyp::AnbotKopf, &modZk4_01::AnbotKopfLeeren>},
    {".ZFR", ".Z3R", ".Z5R", GLTyp::RechnungKopfV2::kSize, GLTyp::RechnungKopf::kSize,
     "Konvertiere RECHNUNGEN...", kRechnungen, &Leer<GLTyp::RechnungKopf, &modZk4_01::RechnungKopfLeeren>},
    {".ZFB", ".Z3B", ".Z5B", GLTyp::BestellungKopfV2::kSize, GLTyp::BestellungKopf::kSize,
     "Konvertiere BESTELLUNGEN...", kBestellungen,
     &Leer<GLTyp::BestellungKopf, &modZk4_01::BestellungKopfLeeren>},
    {".ZFL", ".Z3L", ".Z5L", GLTyp::LieferscheinKopfV2::kSize, GLTyp::LieferscheinKopf::kSize,
     "Konvertiere LIEFERSCHEINE...", kLieferscheine,
     &Leer<GLTyp::LieferscheinKopf, &modZk4_01::LieferscheinKopfLeeren>},
    {".ZFT", ".Z3T", ".Z5T", GLTyp::TerminKopfV2::kSize, GLTyp::TerminKopf::kSize, "Konvertiere TERMINE...",
     kTermine, &Leer<GLTyp::TerminKopf, &modZk4_01::TerminKopfLeeren>},
};

}  // namespace V2LayoutsDetail

// The span points into a constant table with static lifetime, so callers may keep it.
std::span<const V2Art> Arten() { return V2LayoutsDetail::kArten; }

// Works on a copy of the record; the result has the current length as long as the parts fit their
// targets.
QByteArray Umsetzen(const V2Art& art, const QByteArray& v2) {
    QByteArray alt = v2.left(art.v2Laenge);
    // A record cut short at the end of a file is filled with zero bytes, so the field offsets
    // below stay inside it; a longer one was already cut to size.
    if (alt.size() < art.v2Laenge) alt.append(art.v2Laenge - alt.size(), '\0');
    QByteArray neu = art.leerSatz();
    // Brings the empty record to exactly the current length before fields are placed by offset.
    neu.resize(art.v3Laenge, '\0');
    for (const V2Feld& f : art.felder) {
        // Text and number bytes are copied alike, without converting a value; just '-' is treated
        // differently and starts from nothing.
        QByteArray teil = f.art == '-' ? QByteArray() : alt.mid(f.von, f.breite);
        // Fills up with blanks on the right: a 20-byte field going into 30 bytes gets 10 of them,
        // and a '-' field consists of blanks alone.
        teil.append(f.zielBreite - teil.size(), ' ');
        // The part must be exactly `zielBreite` long, because replace() with a longer one would
        // shift all fields behind it. A table row may therefore not have an earlier field wider
        // than its target range.
        neu.replace(f.nach, f.zielBreite, teil);
    }
    return neu;
}

}  // namespace V2Layouts
