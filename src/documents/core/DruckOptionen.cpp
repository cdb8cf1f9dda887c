/*
 * Translates between the list of print options and the two fixed-width lines of a chain. Two
 * tables pair each option index with a field of a line layout, and both directions run over them,
 * so place and type of a field are stated once. Either mode first reads the chain: reading decodes
 * and corrects the values, writing needs the numbers of the blocks already there. A write converts
 * every option before it touches the setting or the file, so a value that does not convert leaves
 * both as they were.
 */
#include "documents/core/DruckOptionen.h"

#include <cmath>
#include <optional>
#include <string_view>

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/platform/Registry.h"
#include "base/records/PrintOptionRecords.h"
#include "base/storage/Chains.h"

namespace modZk4_01 {

namespace DruckOptionenDetail {

using Zeile1 = GLTyp::DruckOptZeile1;
using Zeile2 = GLTyp::DruckOptZeile2;

// Taken from the first line's layout but used as the width of the whole chain, so both layouts
// must have this size.
constexpr qint16 kBreite = Zeile1::kSize;
constexpr double kGrenze = 1000000000.0;

enum class Typ { I, D, T };

// One stored option: its index and its field in the line.
struct Feld {
    int index;
    const GLTyp::FieldInfo* feld;
    constexpr int offset() const { return feld->offset; }
    constexpr int breite() const { return feld->width; }
    constexpr Typ typ() const {
        return feld->kind == GLTyp::FieldKind::I16 ? Typ::I
                                                   : (feld->kind == GLTyp::FieldKind::F64 ? Typ::D : Typ::T);
    }
};

// The tables are constexpr, so the field is looked up by name at compile time and costs nothing at
// run time.
template <class Z>
constexpr Feld Option(int index, std::string_view name) {
    return {index, &GLTyp::Field<Z>(name)};
}

// In the order of reading and writing.
constexpr Feld kZeile1[] = {
    Option<Zeile1>(1, "Opt1"),   Option<Zeile1>(2, "Opt2"),   Option<Zeile1>(3, "Opt3"),
    Option<Zeile1>(16, "Opt16"), Option<Zeile1>(4, "Opt4"),   Option<Zeile1>(5, "Opt5"),
    Option<Zeile1>(6, "Opt6"),   Option<Zeile1>(7, "Opt7"),   Option<Zeile1>(8, "Opt8"),
    Option<Zeile1>(9, "Opt9"),   Option<Zeile1>(10, "Opt10"), Option<Zeile1>(11, "Opt11"),
    Option<Zeile1>(12, "Opt12"), Option<Zeile1>(14, "Opt14"), Option<Zeile1>(15, "Opt15"),
    Option<Zeile1>(17, "Opt17"), Option<Zeile1>(24, "Opt24"), Option<Zeile1>(28, "Opt28"),
};
constexpr Feld kZeile2[] = {
    Option<Zeile2>(18, "Opt18"), Option<Zeile2>(19, "Opt19"), Option<Zeile2>(20, "Opt20"),
    Option<Zeile2>(21, "Opt21"), Option<Zeile2>(22, "Opt22"), Option<Zeile2>(23, "Opt23"),
    Option<Zeile2>(25, "Opt25"), Option<Zeile2>(26, "Opt26"), Option<Zeile2>(27, "Opt27"),
    Option<Zeile2>(29, "Opt29"), Option<Zeile2>(30, "Opt30"),
};
// Option 6, the line spacing, which the user's settings keep too.
constexpr const Feld& kZeilenabstand = kZeile1[6];
// Position 6 holds option 6 only because option 16 stands before option 4: 1, 2, 3, 16, 4, 5, 6.
// An entry inserted or moved before it would make the alias point at another option, and the build
// stops here.
static_assert(kZeilenabstand.index == 6);

// The two line templates: the blank forms, blanks where the texts of options
// 9, 11, 14 and 25 go, 0 elsewhere (option 29, a text too, starts as 0 bytes).
QByteArray Vorlage1() { return Zeile1{}.toBytes(); }
QByteArray Vorlage2() { return Zeile2{}.toBytes(); }

// A line that is missing or too short gives a shortened piece. Numbers then read as 0 instead of
// being decoded from part of their bytes, and a text reads as what is left of it.
QVariant Lesen(const QByteArray& zeile, const Feld& f) {
    const QByteArray teil = zeile.mid(f.offset(), f.breite());
    switch (f.typ()) {
        case Typ::I: return QVariant::fromValue<qint16>(teil.size() == 2 ? zk::CVI(teil) : qint16(0));
        case Typ::D: return teil.size() == 8 ? zk::CVD(teil) : 0.0;
        case Typ::T: return zk::FromAnsi(teil);
    }
    return {};
}

// The option as its stored type: an Integer rounded half to even, as the
// ordinary conversion of a value does; nothing when it does not convert.
std::optional<qint16> AlsInteger(const QVariant& v) {
    // An empty value is not an error: it is stored as 0.
    bool ok = v.isNull() || !v.isValid();
    const double d = ok ? 0.0 : v.toDouble(&ok);
    if (!ok) return std::nullopt;
    // The range is checked after rounding: 2.5 becomes 2 and 3.5 becomes 4, 32767.4 still fits as
    // 32767, but 32767.5 rounds to 32768 and is refused.
    const double r = std::nearbyint(d);
    if (r < -32768 || r > 32767) return std::nullopt;
    return qint16(r);
}
std::optional<double> AlsDouble(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return 0.0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// Puts option `v` into its field; false when it does not convert.
bool Setzen(QByteArray& zeile, const Feld& f, const QVariant& v) {
    switch (f.typ()) {
        case Typ::I: {
            std::optional<qint16> i = AlsInteger(v);
            if (!i) return false;
            // Options 4 and 24 are stored as the print dialog stores a ticked box.
            if ((f.index == 4 || f.index == 24) && *i != 0) i = -1;
            zeile.replace(f.offset(), f.breite(), zk::MKI(*i));
            return true;
        }
        case Typ::D: {
            const std::optional<double> d = AlsDouble(v);
            if (!d) return false;
            zeile.replace(f.offset(), f.breite(), zk::MKD(*d));
            return true;
        }
        case Typ::T: {
            // The cut counts ANSI bytes, so it comes after the conversion. A shorter text replaces
            // only as many bytes as it has; the rest of the field keeps the template's bytes and
            // the line its length, on which the offsets of the later fields depend.
            const QByteArray t = zk::ToAnsi(v.toString()).left(f.breite());
            zeile.replace(f.offset(), t.size(), t);
            return true;
        }
    }
    return false;
}

qint16 I(const QVariant& v) { return v.value<qint16>(); }

// The corrections of reading, option by option.
void Korrigieren(int index, QVariant& v) {
    switch (index) {
        case 1:
        case 2:
        case 3:
        case 16:
            if (I(v) < 0) v = QVariant::fromValue<qint16>(1);
            break;
        // Only -1 reads as on, any other value as off. This is why Setzen turns each value other
        // than 0 into -1: a 1 stored as it stands would read back as 0.
        case 4:
        case 24: v = QVariant::fromValue<qint16>(I(v) == -1 ? 1 : 0); break;
        case 5:
            if (I(v) < 0 || I(v) > 2) v = QVariant::fromValue<qint16>(0);
            break;
        case 6:
            if (I(v) < 0) {
                const int vorgabe =
                    BIBModul01::Reg_GetInt(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                           QStringLiteral("ZkDrZeiAbst"), -1);
                // The upper limit guards the narrowing to 16 bits, where 40000 would turn into
                // -25536. A setting that is negative or too large gives 0.
                v = QVariant::fromValue<qint16>(vorgabe < 0 || vorgabe > 32767 ? 0 : qint16(vorgabe));
            }
            break;
        case 17:
        case 18:
        case 20:
        case 22:
            if (I(v) < 0) v = QVariant::fromValue<qint16>(0);
            break;
        case 19:
        case 21:
        case 23:
            if (v.toDouble() < 0) v = 0.0;
            break;
        // Allows -1, 0 and 1; anything else falls back to 0.
        case 28:
            if (I(v) > 1 || I(v) < -1) v = QVariant::fromValue<qint16>(0);
            break;
        case 30:
            if (std::fabs(v.toDouble()) > 1000) v = 0.0;
            break;
        default: break;
    }
}

// Both lists are used from index 1, so index 0 is a filler: the chain's first block goes in at 1,
// and the two lines are picked up at 1 and 2.
bool KetteLesen(qint32 start, qint16 kanal, qint32& hoechster, QStringList& zeilen, QList<qint32>& bloecke) {
    zeilen = QStringList(3);
    bloecke = QList<qint32>{0, start, 0, 0};
    qint16 anzahl = 0;
    return zk::ShowMessages(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kBreite,
                                                      QStringLiteral(" "), QString(), kanal, hoechster,
                                                      zeilen, bloecke, anzahl));
}

}  // namespace DruckOptionenDetail

bool DruckOptionenLesenSchreiben(qint16 modus, qint32& kettenStart, qint16 kanal, qint32& hoechster,
                                 QList<QVariant>& optionen, bool einstellungSpeichern) {
    namespace D = DruckOptionenDetail;
    // The size check covers index 30, the highest in the tables, so the accesses by `f.index`
    // below stay within the list.
    if ((modus != 1 && modus != 2) || optionen.size() < kDruckOptAnzahl + 1) return false;
    QStringList zeilen;
    QList<qint32> bloecke;
    const bool gelesen = D::KetteLesen(kettenStart, kanal, hoechster, zeilen, bloecke);
    if (modus == 1) {
        const QByteArray z1 = zk::ToAnsi(zeilen.value(1));
        const QByteArray z2 = zk::ToAnsi(zeilen.value(2));
        for (const D::Feld& f : D::kZeile1) {
            optionen[f.index] = D::Lesen(z1, f);
            D::Korrigieren(f.index, optionen[f.index]);
        }
        // Clears doubles beyond a billion in either direction, among options 7 to 17 only. The
        // type test passes over the integers and texts in that range. Option 13 is not stored, so
        // the loop meets there whatever the caller left.
        for (int i = 7; i <= 17; ++i) {
            if (optionen[i].typeId() == QMetaType::Double && std::fabs(optionen[i].toDouble()) > D::kGrenze)
                optionen[i] = 0.0;
        }
        for (const D::Feld& f : D::kZeile2) optionen[f.index] = D::Lesen(z2, f);
        for (const D::Feld& f : D::kZeile2) D::Korrigieren(f.index, optionen[f.index]);
        // The options are filled and corrected even when the chain could not be read; only the
        // result tells the caller.
        return gelesen;
    }
    QByteArray z1 = D::Vorlage1();
    QByteArray z2 = D::Vorlage2();
    for (const D::Feld& f : D::kZeile1) {
        if (!D::Setzen(z1, f, optionen.at(f.index))) {
            BIBModul01::Trace1(QStringLiteral("modZk4_01"),
                               QStringLiteral("DruckOptionenLesenSchreiben: Option {1} nicht umwandelbar"),
                               f.index, 2);
            return false;
        }
    }
    for (const D::Feld& f : D::kZeile2) {
        if (!D::Setzen(z2, f, optionen.at(f.index))) {
            BIBModul01::Trace1(QStringLiteral("modZk4_01"),
                               QStringLiteral("DruckOptionenLesenSchreiben: Option {1} nicht umwandelbar"),
                               f.index, 2);
            return false;
        }
    }
    // The value comes from the encoded line, not from the list, so the setting gets the same
    // rounded integer as the file: 1.5 is kept as 2 in both.
    if (einstellungSpeichern)
        BIBModul01::Reg_SetValue(
            BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, QStringLiteral("ZkDrZeiAbst"),
            int(zk::CVI(z1.mid(D::kZeilenabstand.offset(), D::kZeilenabstand.breite()))));
    QStringList neu{QString(), zk::FromAnsi(z1), zk::FromAnsi(z2)};
    qint16 anzahl = 2;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), D::kBreite,
                                   QStringLiteral(" "), QString(), kanal, hoechster, neu, bloecke, anzahl))
        return false;
    // Set only after a successful write, so after a failure the caller still holds the old start.
    kettenStart = bloecke.at(1);
    return true;
}

}  // namespace modZk4_01
