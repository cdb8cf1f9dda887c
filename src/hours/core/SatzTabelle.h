// The column tables of the further exchange kinds and the one import and
// one export routine that read them.
//
// A kind describes each column of its field table once: its position, its
// caption (a text number and a literal suffix), the field of the record
// buffer it fills and gives, how a cell is stored (import rule) and how the
// field is written out (export rule). The importer and the exporter of a kind
// both walk that table, so they cannot disagree about a column.
//
// A column is found by comparing the caption with the control's field table
// at the column's position, exactly and in table order; columns a table does
// not list are never compared. Where the control keeps the positions of its
// field table's captions, a caption that stands there once is found by its
// position without comparing texts. A rule that needs more than the record (long
// texts, additional fields, surcharge rates, the sub-row request) asks the
// kind's surroundings (SatzUmfeld). A conversion failure stores nothing and
// is returned; nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "hours/core/SatzWerte.h"
#include "office/core/FeldPositionen.h"
#include "office/core/UebernahmeOptionen.h"

namespace zk::hours {

// How an import stores a cell.
enum class Einlesen : std::uint8_t {
    Nichts,           // the column is found; nothing is stored
    Text,             // cut and padded to `breite`, not trimmed
    TextGetrimmt,     // as Text, leading and trailing blanks removed first
    Grossbuchstaben,  // as Text, in capitals first
    Zahl,             // zero rule, Double
    Single,           // zero rule, Single
    Integer,          // zero rule, rounded halves to even, Integer range
    Hundertstel,      // zero rule, times 100, then as Integer
    CodeOderMinus1,   // -1 for an empty cell, else as Integer
    Datum,            // a date text as its day number; no date: today
    JaNeinCode,       // "N" 0, "J" 1, anything else 2 (capitals, not trimmed)
    JaNeinBit,        // bit `bit` of the flag field: on for "J" (capitals)
    Langtext,         // a chain of letter `kette` (SatzUmfeld::LangtextSchreiben)
    Zusatzfeld,       // a member of the additional fields: text trimmed, number by the zero rule
    Eigen,            // the column's own function `eigenesEinlesen`
    NichtVerglichen,  // the import never compares the column's caption
};

// How an export gives a field.
enum class Ausgeben : std::uint8_t {
    Leer,            // an empty cell
    Text,            // trimmed of blanks (zero bytes count as blanks)
    TextUngetrimmt,  // as stored, zero bytes as blanks
    Zahl,            // the number as stored (Integer, Long, Single or Double)
    Hundertstel,     // an Integer divided by 100, as Double
    Datum,           // a day number as "dd.mm.yyyy"; an empty text for no date
    JaNeinCode,      // 0 "N", 1 "J", any other value empty
    JaNeinBit,       // "J" when bit `bit` of the flag field is set, else "N"
    ZuschlagIndex,   // the Integer when in 0..199, else an empty text
    Langtext,        // the chain joined, line breaks turned into blanks
    Zusatzfeld,      // a member of the additional fields
    ZusatzZeilen,    // empty, and the element's calculation rows are asked for
    Eigen,           // the column's own function `eigenesAusgeben`
};

// The members of the additional-field objects the tables name.
enum class Zusatzfeld : std::uint8_t {
    Keins,
    BezeichnungZweitSprache,
    EinheitZweitSprache,
    MatGemKosten,
    NebMat,
    AVMin,
    AVMax,
    monAVProz,
    monRepProz,
    GemKostenAVP,
    GemKostenRepLP,
    GemKostenRepSP,
    AndKostenL,
    AndKostenS,
    Artikelnummer,
    EANnummer,
    AlternativArtikelnummer,
    AlternativArtikelnummernKuerzel,
    Herstellernummer,
    HerstellernummernKuerzel,
    Referenznummer,
    ReferenznummerKuerzel,
    Herstellertype,
    DatumDerLetztenSynch,
};

// Whether the member holds a text (else a Double).
bool ZusatzfeldIstText(Zusatzfeld feld);

// Reading and setting additional fields by member; implemented by the
// additional-field classes of the element lists.
class ZusatzfeldZugriff {
public:
    virtual ~ZusatzfeldZugriff() = default;
    // A text or a Double; an invalid value for a member the class lacks.
    virtual QVariant Wert(Zusatzfeld feld) const = 0;
    // Sets a text member to `text` (cut to its width) or a number member to
    // `zahl`; false for a member the class lacks.
    virtual bool Setzen(Zusatzfeld feld, const QString& text, double zahl) = 0;
};

// What a rule needs beyond the record: given by the kind for one call.
class SatzUmfeld {
public:
    virtual ~SatzUmfeld() = default;
    // Writes `text` as a new chain of letter `kette` under the record's owner
    // key; the new first block (0 for an empty text). When the storage layer
    // refuses the text it has shown its message: the result is `bisher`.
    virtual qint32 LangtextSchreiben(QChar kette, const QString& text, qint32 bisher) = 0;
    // The chain at `anfang` joined and right-trimmed, line breaks turned into
    // blanks; an empty text for `anfang` <= 0.
    virtual QString LangtextLesen(QChar kette, qint32 anfang) = 0;
    // The additional fields of the record, made when `anlegen` and there are
    // none; nullptr when the kind has none.
    virtual ZusatzfeldZugriff* Zusatzfelder(bool anlegen) = 0;
    // Asks for the element's calculation rows after its line.
    virtual void ZusatzZeilenAnfordern() {}
};

// The field of a record that a column fills and gives.
template <class Satz>
using SatzFeld = std::variant<std::monostate, QString Satz::*, qint16 Satz::*, qint32 Satz::*, float Satz::*,
                              double Satz::*, QByteArray Satz::*>;

// One column of a kind's table.
template <class Satz>
struct SatzSpalte {
    int spalte = 0;           // position in the kind's field table
    int textNr = 0;           // caption text; 0: the suffix alone
    const char* suffix = "";  // literal after the text (" 1", " [%]")
    SatzFeld<Satz> feld{};    // the record field; for the bit rules the flag field
    Einlesen einlesen = Einlesen::Nichts;
    Ausgeben ausgeben = Ausgeben::Leer;
    int breite = 0;  // the width of a text field; 0: a text of any length
    int bit = 0;     // the bit of the bit rules (SetBit/GetBit numbering)
    char kette = 0;  // the chain letter of a long text
    Zusatzfeld zusatz = Zusatzfeld::Keins;
    // Rules of the column's own (Einlesen::Eigen, Ausgeben::Eigen).
    Umwandlung (*eigenesEinlesen)(SatzUmfeld& umfeld, Satz& satz, QString& wert) = nullptr;
    QVariant (*eigenesAusgeben)(SatzUmfeld& umfeld, Satz& satz) = nullptr;
};

// Whether every column of a table stands at the index of its position, as
// each table is made (checked beside it), so that the column of a position
// is found at that index.
template <class Satz, size_t N>
constexpr bool SpaltenAnIhrerStelle(const SatzSpalte<Satz> (&tabelle)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (tabelle[i].spalte != static_cast<int>(i)) return false;
    return true;
}

// The caption a column carries: its text and suffix.
QString SpaltenTitel(int textNr, const char* suffix);

// The field table the columns are found in, with the table of its captions'
// positions where the caller keeps one (the control's FeldStellen).
struct FeldListe {
    FeldListe(const QStringList& n) : namen(n) {}  // implicit: a plain list, compared entry by entry
    FeldListe(const QStringList& n, office::FeldPositionen& p) : namen(n), positionen(&p) {}
    const QStringList& namen;
    office::FeldPositionen* positionen = nullptr;
};

// The column of `tabelle` whose caption in `felder` (at its position) equals
// `feld` exactly, the first in table order; nullptr when none does. The
// import (`einlesen`) passes over the columns it never compares.
template <class Satz>
const SatzSpalte<Satz>* SpalteSuchen(std::span<const SatzSpalte<Satz>> tabelle, FeldListe felder,
                                     const QString& feld, bool einlesen = false) {
    const auto verglichen = [einlesen](const SatzSpalte<Satz>& sp) {
        return !einlesen || sp.einlesen != Einlesen::NichtVerglichen;
    };
    if (felder.positionen) {
        // A caption that stands at one position only names the columns of
        // that position.
        const office::FeldPositionen::Stelle stelle = felder.positionen->Suchen(felder.namen, feld);
        if (stelle.erste < 0) return nullptr;
        if (!stelle.mehrfach) {
            const auto p = static_cast<size_t>(stelle.erste);
            if (p < tabelle.size() && tabelle[p].spalte == stelle.erste)
                return verglichen(tabelle[p]) ? &tabelle[p] : nullptr;
            for (const SatzSpalte<Satz>& sp : tabelle)
                if (sp.spalte == stelle.erste && verglichen(sp)) return &sp;
            return nullptr;
        }
    }
    const QStringList& namen = felder.namen;
    for (const SatzSpalte<Satz>& sp : tabelle) {
        if (!verglichen(sp)) continue;
        if (sp.spalte >= 0 && sp.spalte < namen.size() && namen[sp.spalte] == feld) return &sp;
    }
    return nullptr;
}

namespace SatzTabelleDetail {

template <class Satz, class T>
T* Zeiger(Satz& satz, const SatzFeld<Satz>& feld) {
    if (const auto* p = std::get_if<T Satz::*>(&feld)) return &(satz.*(*p));
    return nullptr;
}

// Stores a whole number into an Integer, Long, Single or Double field.
template <class Satz>
void GanzzahlSetzen(Satz& satz, const SatzFeld<Satz>& feld, qint16 wert) {
    if (auto* i = Zeiger<Satz, qint16>(satz, feld))
        *i = wert;
    else if (auto* l = Zeiger<Satz, qint32>(satz, feld))
        *l = wert;
}

template <class Satz>
QVariant ZahlVon(Satz& satz, const SatzFeld<Satz>& feld) {
    if (auto* i = Zeiger<Satz, qint16>(satz, feld)) return QVariant::fromValue<qint16>(*i);
    if (auto* l = Zeiger<Satz, qint32>(satz, feld)) return QVariant::fromValue<qint32>(*l);
    if (auto* f = Zeiger<Satz, float>(satz, feld)) return QVariant::fromValue<float>(*f);
    if (auto* d = Zeiger<Satz, double>(satz, feld)) return QVariant::fromValue<double>(*d);
    return {};
}

template <class Satz>
qint32 GanzzahlVon(Satz& satz, const SatzFeld<Satz>& feld) {
    if (auto* i = Zeiger<Satz, qint16>(satz, feld)) return *i;
    if (auto* l = Zeiger<Satz, qint32>(satz, feld)) return *l;
    return 0;
}

// The flag field of a bit rule as bytes or text, with its bit set.
template <class Satz>
void BitSetzen(Satz& satz, const SatzFeld<Satz>& feld, int bit, bool an) {
    if (auto* b = Zeiger<Satz, QByteArray>(satz, feld))
        SatzBitSetzen(*b, bit, an);
    else if (auto* t = Zeiger<Satz, QString>(satz, feld))
        SatzBitSetzen(*t, bit, an);
}

template <class Satz>
bool BitVon(Satz& satz, const SatzFeld<Satz>& feld, int bit) {
    if (auto* b = Zeiger<Satz, QByteArray>(satz, feld)) return SatzBit(*b, bit);
    if (auto* t = Zeiger<Satz, QString>(satz, feld)) return SatzBit(*t, bit);
    return false;
}

}  // namespace SatzTabelleDetail

// Stores one cell of an imported line into `satz` by the column its caption
// `feld` names: the key column (position 0) always, another column under the
// take-over rule. A caption no column carries changes nothing. `wert` takes
// the number text the zero rule gives. A failure changes nothing and says why.
template <class Satz>
[[nodiscard]] Umwandlung SpalteEinlesen(std::span<const SatzSpalte<Satz>> tabelle, FeldListe feldNamen,
                                        SatzUmfeld& umfeld, Satz& satz, const QString& feld,
                                        const office::UebernahmeOptionen& optionen, QString& wert) {
    namespace D = SatzTabelleDetail;
    const SatzSpalte<Satz>* sp = SpalteSuchen(tabelle, feldNamen, feld, true);
    if (!sp) return {};
    if (sp->spalte != 0 && !office::FeldUebernehmen(optionen, sp->spalte)) return {};
    switch (sp->einlesen) {
        case Einlesen::Nichts:
        case Einlesen::NichtVerglichen: return {};
        case Einlesen::Text:
        case Einlesen::TextGetrimmt:
        case Einlesen::Grossbuchstaben: {
            QString* t = D::Zeiger<Satz, QString>(satz, sp->feld);
            if (!t) return {};
            const QString v = sp->einlesen == Einlesen::TextGetrimmt      ? wert.trimmed()
                              : sp->einlesen == Einlesen::Grossbuchstaben ? SatzGross(wert)
                                                                          : wert;
            *t = sp->breite > 0 ? AufBreite(v, sp->breite) : v;
            return {};
        }
        case Einlesen::Zahl:
        case Einlesen::Single: {
            const double z = Nullregel(wert);
            if (auto* d = D::Zeiger<Satz, double>(satz, sp->feld))
                *d = z;
            else if (auto* f = D::Zeiger<Satz, float>(satz, sp->feld))
                *f = static_cast<float>(z);
            return {};
        }
        case Einlesen::Integer:
        case Einlesen::Hundertstel:
        case Einlesen::CodeOderMinus1: {
            qint16 ganz = -1;
            if (sp->einlesen != Einlesen::CodeOderMinus1 || !wert.trimmed().isEmpty()) {
                const double z = Nullregel(wert) * (sp->einlesen == Einlesen::Hundertstel ? 100.0 : 1.0);
                const std::optional<qint16> g = IntegerAusZahl(z);
                if (!g) return Umwandlung::Fehler(feld, wert);
                ganz = *g;
            }
            D::GanzzahlSetzen(satz, sp->feld, ganz);
            return {};
        }
        case Einlesen::Datum: {
            const std::optional<qint16> tag = TagAusDatum(wert);
            if (!tag) return Umwandlung::Fehler(feld, wert);
            D::GanzzahlSetzen(satz, sp->feld, *tag);
            return {};
        }
        case Einlesen::JaNeinCode: D::GanzzahlSetzen(satz, sp->feld, JaNeinCode(wert)); return {};
        case Einlesen::JaNeinBit:
            D::BitSetzen(satz, sp->feld, sp->bit, SatzGross(wert) == QLatin1String("J"));
            return {};
        case Einlesen::Langtext: {
            qint32* anfang = D::Zeiger<Satz, qint32>(satz, sp->feld);
            if (!anfang) return {};
            *anfang = umfeld.LangtextSchreiben(QLatin1Char(sp->kette), wert, *anfang);
            return {};
        }
        case Einlesen::Zusatzfeld: {
            ZusatzfeldZugriff* z = umfeld.Zusatzfelder(true);
            if (!z) return {};
            if (ZusatzfeldIstText(sp->zusatz)) {
                z->Setzen(sp->zusatz, wert.trimmed(), 0.0);
            } else {
                const double zahl = Nullregel(wert);
                z->Setzen(sp->zusatz, QString(), zahl);
            }
            return {};
        }
        case Einlesen::Eigen:
            return sp->eigenesEinlesen ? sp->eigenesEinlesen(umfeld, satz, wert) : Umwandlung{};
    }
    return {};
}

// The value of the output column captioned `feld`: a text, a number of the
// field's type, or an invalid value (an empty cell, also for a caption no
// column carries).
template <class Satz>
QVariant SpalteAusgeben(std::span<const SatzSpalte<Satz>> tabelle, FeldListe feldNamen, SatzUmfeld& umfeld,
                        Satz& satz, const QString& feld) {
    namespace D = SatzTabelleDetail;
    const SatzSpalte<Satz>* sp = SpalteSuchen(tabelle, feldNamen, feld);
    if (!sp) return {};
    switch (sp->ausgeben) {
        case Ausgeben::Leer: return {};
        case Ausgeben::Text:
        case Ausgeben::TextUngetrimmt: {
            const QString* t = D::Zeiger<Satz, QString>(satz, sp->feld);
            if (!t) return {};
            // Zero bytes of a field never written (a blank form's code) go out
            // as blanks: an exchange file holds no NUL character.
            QString v = *t;
            v.replace(QChar(u'\0'), QLatin1Char(' '));
            return sp->ausgeben == Ausgeben::Text ? v.trimmed() : v;
        }
        case Ausgeben::Zahl: return D::ZahlVon(satz, sp->feld);
        case Ausgeben::Hundertstel: return static_cast<double>(D::GanzzahlVon(satz, sp->feld)) / 100.0;
        case Ausgeben::Datum: return DatumText(D::GanzzahlVon(satz, sp->feld));
        case Ausgeben::JaNeinCode: {
            const qint32 c = D::GanzzahlVon(satz, sp->feld);
            if (c == 0) return QStringLiteral("N");
            if (c == 1) return QStringLiteral("J");
            return {};
        }
        case Ausgeben::JaNeinBit:
            return D::BitVon(satz, sp->feld, sp->bit) ? QStringLiteral("J") : QStringLiteral("N");
        case Ausgeben::ZuschlagIndex: {
            const qint32 i = D::GanzzahlVon(satz, sp->feld);
            if (i >= 0 && i <= 199) return D::ZahlVon(satz, sp->feld);
            return QString();
        }
        case Ausgeben::Langtext:
            return umfeld.LangtextLesen(QLatin1Char(sp->kette), D::GanzzahlVon(satz, sp->feld));
        case Ausgeben::Zusatzfeld: {
            ZusatzfeldZugriff* z = umfeld.Zusatzfelder(false);
            if (!z) return {};
            const QVariant v = z->Wert(sp->zusatz);
            return v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v;
        }
        case Ausgeben::ZusatzZeilen: umfeld.ZusatzZeilenAnfordern(); return {};
        case Ausgeben::Eigen: return sp->eigenesAusgeben ? sp->eigenesAusgeben(umfeld, satz) : QVariant{};
    }
    return {};
}

}  // namespace zk::hours
