#include "documents/core/DruckOptionen.h"

#include <cmath>
#include <optional>

#include <QStringList>

#include "base/core/AnsiCodec.h"
#include "base/core/FieldPacking.h"
#include "base/core/ProgramIdentity.h"
#include "base/diag/Trace.h"
#include "base/platform/Registry.h"
#include "base/storage/Chains.h"

namespace modZk4_01 {

namespace DruckOptionenDetail {

constexpr qint16 kBreite = 149;
constexpr double kGrenze = 1000000000.0;

enum class Typ { I, D, T };

// One stored option: its index, line, 1-based position, width and type.
struct Feld {
    int index;
    int zeile;
    int pos;
    int breite;
    Typ typ;
};

// In the order of reading and writing.
constexpr Feld kZeile1[] = {
    {1, 1, 1, 2, Typ::I},    {2, 1, 3, 2, Typ::I},     {3, 1, 5, 2, Typ::I},    {16, 1, 136, 2, Typ::I},
    {4, 1, 7, 2, Typ::I},    {5, 1, 9, 2, Typ::I},     {6, 1, 11, 2, Typ::I},   {7, 1, 13, 8, Typ::D},
    {8, 1, 21, 8, Typ::D},   {9, 1, 29, 25, Typ::T},   {10, 1, 54, 8, Typ::D},  {11, 1, 62, 25, Typ::T},
    {12, 1, 87, 8, Typ::D},  {14, 1, 103, 25, Typ::T}, {15, 1, 128, 8, Typ::D}, {17, 1, 138, 2, Typ::I},
    {24, 1, 140, 2, Typ::I}, {28, 1, 142, 2, Typ::I},
};
constexpr Feld kZeile2[] = {
    {18, 2, 1, 2, Typ::I},  {19, 2, 3, 8, Typ::D},   {20, 2, 11, 2, Typ::I},  {21, 2, 13, 8, Typ::D},
    {22, 2, 21, 2, Typ::I}, {23, 2, 23, 8, Typ::D},  {25, 2, 31, 30, Typ::T}, {26, 2, 61, 8, Typ::D},
    {27, 2, 69, 8, Typ::D}, {29, 2, 77, 25, Typ::T}, {30, 2, 102, 8, Typ::D},
};
// Option 6, the line spacing, which the user's settings keep too.
constexpr const Feld& kZeilenabstand = kZeile1[6];
static_assert(kZeilenabstand.index == 6);

QByteArray Vorlage(std::initializer_list<std::pair<int, int>> blanks) {
    QByteArray z(kBreite, '\0');
    for (const auto& [von, bis] : blanks) z.replace(von - 1, bis - von + 1, QByteArray(bis - von + 1, ' '));
    return z;
}

// The two line templates: blanks where the texts of options 9, 11, 14 and 25 go.
QByteArray Vorlage1() { return Vorlage({{29, 53}, {62, 86}, {103, 127}}); }
QByteArray Vorlage2() { return Vorlage({{31, 60}}); }

QVariant Lesen(const QByteArray& zeile, const Feld& f) {
    const QByteArray teil = zeile.mid(f.pos - 1, f.breite);
    switch (f.typ) {
        case Typ::I: return QVariant::fromValue<qint16>(teil.size() == 2 ? zk::CVI(teil) : qint16(0));
        case Typ::D: return teil.size() == 8 ? zk::CVD(teil) : 0.0;
        case Typ::T: return zk::FromAnsi(teil);
    }
    return {};
}

// The option as its stored type: an Integer rounded half to even, as the
// ordinary conversion of a value does; nothing when it does not convert.
std::optional<qint16> AlsInteger(const QVariant& v) {
    bool ok = v.isNull() || !v.isValid();
    const double d = ok ? 0.0 : v.toDouble(&ok);
    if (!ok) return std::nullopt;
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
    switch (f.typ) {
        case Typ::I: {
            std::optional<qint16> i = AlsInteger(v);
            if (!i) return false;
            // Options 4 and 24 are stored as the print dialog stores a ticked box.
            if ((f.index == 4 || f.index == 24) && *i != 0) i = -1;
            zeile.replace(f.pos - 1, 2, zk::MKI(*i));
            return true;
        }
        case Typ::D: {
            const std::optional<double> d = AlsDouble(v);
            if (!d) return false;
            zeile.replace(f.pos - 1, 8, zk::MKD(*d));
            return true;
        }
        case Typ::T: {
            const QByteArray t = zk::ToAnsi(v.toString()).left(f.breite);
            zeile.replace(f.pos - 1, t.size(), t);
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
        case 28:
            if (I(v) > 1 || I(v) < -1) v = QVariant::fromValue<qint16>(0);
            break;
        case 30:
            if (std::fabs(v.toDouble()) > 1000) v = 0.0;
            break;
        default: break;
    }
}

bool KetteLesen(qint32 start, qint16 kanal, qint32& hoechster, QStringList& zeilen, QList<qint32>& bloecke) {
    zeilen = QStringList(3);
    bloecke = QList<qint32>{0, start, 0, 0};
    qint16 anzahl = 0;
    return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Lesen, QString(), kBreite,
                                     QStringLiteral(" "), QString(), kanal, hoechster, zeilen, bloecke,
                                     anzahl);
}

}  // namespace DruckOptionenDetail

bool DruckOptionenLesenSchreiben(qint16 modus, qint32& kettenStart, qint16 kanal, qint32& hoechster,
                                 QList<QVariant>& optionen, bool einstellungSpeichern) {
    namespace D = DruckOptionenDetail;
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
        for (int i = 7; i <= 17; ++i) {
            if (optionen[i].typeId() == QMetaType::Double && std::fabs(optionen[i].toDouble()) > D::kGrenze)
                optionen[i] = 0.0;
        }
        for (const D::Feld& f : D::kZeile2) optionen[f.index] = D::Lesen(z2, f);
        for (const D::Feld& f : D::kZeile2) D::Korrigieren(f.index, optionen[f.index]);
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
    if (einstellungSpeichern)
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                 QStringLiteral("ZkDrZeiAbst"),
                                 int(zk::CVI(z1.mid(D::kZeilenabstand.pos - 1, D::kZeilenabstand.breite))));
    QStringList neu{QString(), zk::FromAnsi(z1), zk::FromAnsi(z2)};
    qint16 anzahl = 2;
    if (!BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), D::kBreite,
                                   QStringLiteral(" "), QString(), kanal, hoechster, neu, bloecke, anzahl))
        return false;
    kettenStart = bloecke.at(1);
    return true;
}

}  // namespace modZk4_01
