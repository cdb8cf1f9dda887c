/*
 * Converts single columns of a 117-byte table line between text cells and packed bytes, for the
 * exchange kinds 4 to 7. Each kind has a table whose rows point to the functions for the way in
 * and out, and the row of the requested field works on a byte copy of the line. An import puts
 * that copy back into the caller's string only when the conversion succeeded. Long texts go
 * through Umfeld, which opens the ".PK7" when first needed and leaves its channel on the control.
 * Their owner key is the line number, so the number has to be in the line before its long text is
 * read or written.
 */
#include "hours/core/LVTabellenZeilen.h"

#include <array>
#include <span>

#include <QList>
#include <QtEndian>

#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "hours/core/SatzTabelle.h"
#include "office/core/ExImZahlen.h"

namespace zk::hours {

namespace LVTabellenZeilenDetail {

constexpr int kLaenge = GLTyp::LVKopfTabellenZeile::kSize;
constexpr qint16 kTextBreite = 113;  // a line of a "b" long text
constexpr int kTextZeilen = 1000;
constexpr qint32 kHoechsterAnfang = 500000;  // a larger first block is no long text

// The line as its bytes, 117 of them.
struct Zeile {
    QByteArray b;
};

using Art4 = GLTyp::LVTabellenZeileArt4;
using Art5bis7 = GLTyp::LVTabellenZeileArt5bis7;
using Feld = GLTyp::FieldInfo;

// The line's fields; number, text and the two numbers stand alike in both forms.
constexpr const Feld& kNr = GLTyp::Field<Art4>("Nr");
constexpr const Feld& kText = GLTyp::Field<Art4>("Text");
constexpr const Feld& kZeichen = GLTyp::Field<Art4>("Zeichen");
constexpr const Feld& kFuenf = GLTyp::Field<Art4>("Fuenf");
constexpr const Feld& kZahl69 = GLTyp::Field<Art4>("Zahl69");
constexpr const Feld& kZahl93 = GLTyp::Field<Art4>("Zahl93");
constexpr const Feld& kLangtext = GLTyp::Field<Art4>("Langtext");
constexpr const Feld& kDrei = GLTyp::Field<Art5bis7>("Drei");
constexpr const Feld& kElf = GLTyp::Field<Art5bis7>("Elf");

// The assertion below relies on this: number, text and the two Doubles are handled through the
// kind 4 descriptions in the tables of kinds 5 to 7 too, so a layout change in only one of the two
// forms has to stop the build.
constexpr bool GleichePlaetze(const Feld& a, const Feld& b) {
    return a.offset == b.offset && a.width == b.width;
}
static_assert(GleichePlaetze(kNr, GLTyp::Field<Art5bis7>("Nr")) &&
              GleichePlaetze(kText, GLTyp::Field<Art5bis7>("Text")) &&
              GleichePlaetze(kZahl69, GLTyp::Field<Art5bis7>("Zahl69")) &&
              GleichePlaetze(kZahl93, GLTyp::Field<Art5bis7>("Zahl93")));

qint16 Int(const Zeile& z, const Feld& f) { return qFromLittleEndian<qint16>(z.b.constData() + f.offset); }
qint32 Long(const Zeile& z, const Feld& f) { return qFromLittleEndian<qint32>(z.b.constData() + f.offset); }
double Double(const Zeile& z, const Feld& f) { return qFromLittleEndian<double>(z.b.constData() + f.offset); }
QString Zeichen(const Zeile& z, const Feld& f) { return FromAnsi(z.b.mid(f.offset, f.width)); }

// The value's characters over the field from its first position, at most
// its width; the rest of the field stays.
void Ersetzen(Zeile& z, const Feld& f, const QString& wert) {
    // Cutting before the conversion keeps the value inside its field, and replacing as many bytes
    // as are inserted keeps the line at its length. "AB" over a field holding "WXYZ" gives "ABYZ";
    // an empty value changes nothing.
    const QByteArray neu = ToAnsi(wert.left(f.width));
    z.b.replace(f.offset, neu.size(), neu);
}

// The line's number as the owner key of its long text.
QString Besitzer(const Zeile& z) { return QStringLiteral("%1").arg(Int(z, kNr), 4, 10, QLatin1Char('0')); }

// Gives the column functions what the line itself does not hold: the field name for an error, the
// control with the channel of the ".PK7", and the owner key of a long text. One is made for each
// call of Einlesen or Ausgeben, so the owner key is empty until a column function sets it.
class Umfeld final : public SatzUmfeld {
public:
    Umfeld(office::ExImContrLogik& s, const QString& feld) : s_(s), feld_(feld) {}
    const QString& feld() const { return feld_; }
    office::ExImContrLogik& s() { return s_; }

    // The ".PK7" on the control's channel, opened when the run has not yet.
    bool oeffnen() {
        // A channel above 0 is used again by later columns and lines. Opening counts as done only
        // when the call succeeds and also leaves such a channel.
        if (s_.Pk7Kanal > 0) return true;
        QStringList leer(1);
        QList<qint32> keine(2, 0);
        qint16 null = 0;
        return BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen,
                                         currentProject().gProjekt + QStringLiteral(".PK7"), kTextBreite, {},
                                         {}, s_.Pk7Kanal, s_.Pk7Hoechster, leer, keine, null) &&
               s_.Pk7Kanal > 0;
    }
    // The line's long text: its first line into the line's first block
    // again, the further lines into new blocks. A text the storage layer
    // refuses keeps the former first block (its message has been shown).
    qint32 LangtextSchreiben(QChar kette, const QString& text, qint32 bisher) override {
        // An empty text gives 0 as the first block without opening the file. LangtextEin stores
        // it, so the line no longer points to a text.
        if (text.isEmpty()) return 0;
        if (!oeffnen()) return bisher;
        // The list is used from index 1, which carries the first block in both directions. A
        // former block of 1 or more goes in to be used again, 0 stands for none yet. After the
        // call the same place holds the block the line has to keep.
        QList<qint32> bloecke(kTextZeilen + 2, 0);
        bloecke[1] = bisher >= 1 ? bisher : 0;
        QString t = text;
        if (!zk::ShowMessages(BIBModul01::DB_TextLines(2, kTextBreite, QString(kette), besitzer_, s_.Pk7Kanal,
                                                       s_.Pk7Hoechster, bloecke, t, 32))) {
            BIBModul01::Trace1(QStringLiteral("ExImContrFrm"), QStringLiteral("long text not written: {1}"),
                               besitzer_, 2);
            return bisher;
        }
        return bloecke[1];
    }
    QString LangtextLesen(QChar kette, qint32 anfang) override {
        // A line without a long text is answered before the file is opened, so exporting such
        // lines does not need the ".PK7".
        if (anfang <= 0 || !oeffnen()) return QString();
        QList<qint32> bloecke(kTextZeilen + 2, 0);
        bloecke[1] = anfang;
        QString text;
        // A damaged chain has been reported; the lines read until then count.
        (void)zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, QString(kette), besitzer_,
                                                        s_.Pk7Kanal, s_.Pk7Hoechster, bloecke, text, 32));
        return QPRTrim(text).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    }
    // No row of the four tables refers to an additional field, so there is nothing to hand out.
    ZusatzfeldZugriff* Zusatzfelder(bool) override { return nullptr; }
    // Has to be called before LangtextSchreiben or LangtextLesen: both take the owner key from
    // here, since their parameters have no place for it.
    void besitzer(const QString& b) { besitzer_ = b; }

private:
    office::ExImContrLogik& s_;
    QString feld_;
    QString besitzer_;
};

// The cast is unchecked and holds because Einlesen and Ausgeben below pass an Umfeld and nothing
// else.
Umfeld& Von(SatzUmfeld& u) { return static_cast<Umfeld&>(u); }

// Column 0: the line number, an Integer without the zero rule.
Umwandlung NrEin(SatzUmfeld& u, Zeile& z, QString& wert) {
    const std::optional<double> zahl = office::ZahlAusText(wert.trimmed());
    const std::optional<qint16> nr = zahl ? IntegerAusZahl(*zahl) : std::nullopt;
    if (!nr) return Umwandlung::Fehler(Von(u).feld(), wert);
    qToLittleEndian<qint16>(*nr, z.b.data() + kNr.offset);
    return {};
}
QVariant NrAus(SatzUmfeld&, Zeile& z) { return QVariant::fromValue<qint16>(Int(z, kNr)); }

Umwandlung TextEin(SatzUmfeld&, Zeile& z, QString& wert) {
    Ersetzen(z, kText, wert);
    return {};
}
QVariant TextAus(SatzUmfeld&, Zeile& z) { return QPTrim(Zeichen(z, kText)); }

// Kind 4's one-character field; a 0 byte gives an empty cell.
Umwandlung ZeichenEin(SatzUmfeld&, Zeile& z, QString& wert) {
    Ersetzen(z, kZeichen, wert);
    return {};
}
QVariant ZeichenAus(SatzUmfeld&, Zeile& z) {
    const QString c = Zeichen(z, kZeichen);
    // Bytes fills a short line with 0 bytes, so a line that ends before this field arrives here as
    // one 0 character.
    return c == QString(QChar(0)) ? QString() : c;
}
Umwandlung FuenfEin(SatzUmfeld&, Zeile& z, QString& wert) {
    Ersetzen(z, kFuenf, wert);
    return {};
}

Umwandlung Zahl93Ein(SatzUmfeld&, Zeile& z, QString& wert) {
    qToLittleEndian<double>(Nullregel(wert), z.b.data() + kZahl93.offset);
    return {};
}
QVariant Zahl93Aus(SatzUmfeld&, Zeile& z) { return Double(z, kZahl93); }
QVariant Zahl69Aus(SatzUmfeld&, Zeile& z) { return Double(z, kZahl69); }

// Kinds 6 and 7: a number kept as text of at most three characters.
Umwandlung DreiEin(SatzUmfeld&, Zeile& z, QString& wert) {
    office::ExImContrLogik::NumericOrZero(wert);
    Ersetzen(z, kDrei, wert);
    return {};
}
QVariant DreiAus(SatzUmfeld&, Zeile& z) { return ZahlGelesen(Zeichen(z, kDrei)); }

// Kind 7's eleven characters, given as stored.
Umwandlung ElfEin(SatzUmfeld&, Zeile& z, QString& wert) {
    Ersetzen(z, kElf, wert);
    return {};
}
QVariant ElfAus(SatzUmfeld&, Zeile& z) { return Zeichen(z, kElf); }

Umwandlung LangtextEin(SatzUmfeld& u, Zeile& z, QString& wert) {
    // The number now in the line becomes the owner: 7 gives "0007". Writing another number
    // afterwards does not move the chain, so the number column has to come first.
    Von(u).besitzer(Besitzer(z));
    const qint32 anfang = u.LangtextSchreiben(QLatin1Char('b'), wert, Long(z, kLangtext));
    qToLittleEndian<qint32>(anfang, z.b.data() + kLangtext.offset);
    return {};
}
QVariant LangtextAus(SatzUmfeld& u, Zeile& z) {
    Von(u).besitzer(Besitzer(z));
    const qint32 anfang = Long(z, kLangtext);
    // Other bytes in these four places can read as a huge block number: four blanks are 20202020
    // hex, or 538976288. Above the limit the line counts as having no long text, and the 0 makes
    // LangtextLesen return an empty text at once.
    return u.LangtextLesen(QLatin1Char('b'), anfang > kHoechsterAnfang ? 0 : anfang);
}

using Spalte = SatzSpalte<Zeile>;
// E and A call the row's own function; N and L mark a direction that has none, so their function
// pointer is null.
constexpr auto E = Einlesen::Eigen;
constexpr auto N = Einlesen::Nichts;
constexpr auto A = Ausgeben::Eigen;
constexpr auto L = Ausgeben::Leer;

// clang-format off
constexpr Spalte kArt4[] = {
    {0, 39170, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &NrEin, &NrAus},
    {1, 1585, "", {}, E, A, 40, 0, 0, Zusatzfeld::Keins, &TextEin, &TextAus},
    {2, 20265, "", {}, E, A, 1, 0, 0, Zusatzfeld::Keins, &ZeichenEin, &ZeichenAus},
    {3, 15175, "", {}, E, L, 5, 0, 0, Zusatzfeld::Keins, &FuenfEin, nullptr},
    {4, 39865, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &Zahl93Ein, &Zahl93Aus},
    {5, 39870, "", {}, N, A, 0, 0, 0, Zusatzfeld::Keins, nullptr, &Zahl69Aus},
    {6, 3805, "", {}, E, A, 0, 0, 'b', Zusatzfeld::Keins, &LangtextEin, &LangtextAus},
};
// A row's first number has to equal its index. The check stops the build when a row is inserted or
// moved without renumbering.
static_assert(SpaltenAnIhrerStelle(kArt4));
constexpr Spalte kArt5[] = {
    {0, 3360, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &NrEin, &NrAus},
    {1, 1585, "", {}, E, A, 40, 0, 0, Zusatzfeld::Keins, &TextEin, &TextAus},
    {2, 39880, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &Zahl93Ein, &Zahl93Aus},
    {3, 39885, "", {}, N, A, 0, 0, 0, Zusatzfeld::Keins, nullptr, &Zahl69Aus},
};
static_assert(SpaltenAnIhrerStelle(kArt5));
// Kind 6 only gives out the two Doubles, while kinds 5 and 7 also take in the one at kZahl93. The
// three-character number is column 2 here and column 3 in kind 7.
constexpr Spalte kArt6[] = {
    {0, 3360, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &NrEin, &NrAus},
    {1, 1585, "", {}, E, A, 40, 0, 0, Zusatzfeld::Keins, &TextEin, &TextAus},
    {2, 6425, "", {}, E, A, 3, 0, 0, Zusatzfeld::Keins, &DreiEin, &DreiAus},
    {3, 39880, "", {}, N, A, 0, 0, 0, Zusatzfeld::Keins, nullptr, &Zahl93Aus},
    {4, 39885, "", {}, N, A, 0, 0, 0, Zusatzfeld::Keins, nullptr, &Zahl69Aus},
};
static_assert(SpaltenAnIhrerStelle(kArt6));
constexpr Spalte kArt7[] = {
    {0, 3360, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &NrEin, &NrAus},
    {1, 1585, "", {}, E, A, 40, 0, 0, Zusatzfeld::Keins, &TextEin, &TextAus},
    {2, 23241, "", {}, E, A, 11, 0, 0, Zusatzfeld::Keins, &ElfEin, &ElfAus},
    {3, 4565, "", {}, E, A, 3, 0, 0, Zusatzfeld::Keins, &DreiEin, &DreiAus},
    {4, 39880, "", {}, E, A, 0, 0, 0, Zusatzfeld::Keins, &Zahl93Ein, &Zahl93Aus},
    {5, 39885, "", {}, N, A, 0, 0, 0, Zusatzfeld::Keins, nullptr, &Zahl69Aus},
};
static_assert(SpaltenAnIhrerStelle(kArt7));
// clang-format on

std::span<const Spalte> Tabelle(int art) {
    switch (art) {
        case 4: return kArt4;
        case 5: return kArt5;
        case 6: return kArt6;
        case 7: return kArt7;
        default: return {};
    }
}

// Brings a line to exactly 117 bytes: a shorter one is filled with 0 bytes, a longer one is cut.
// The field offsets therefore lie inside the buffer. The packed numbers survive only as long as
// ToAnsi and FromAnsi turn each byte value back into itself.
Zeile Bytes(const QString& zeile) { return {ToAnsi(zeile).leftJustified(kLaenge, '\0', true)}; }

Umwandlung Einlesen(int art, office::ExImContrLogik& s, QString& zeile, const QString& feld,
                    const office::UebernahmeOptionen& optionen, QString& wert) {
    Zeile z = Bytes(zeile);
    Umfeld u(s, feld);
    const Umwandlung r =
        SpalteEinlesen(Tabelle(art), {s.FeldNamen, s.FeldStellen}, u, z, feld, optionen, wert);
    // The line comes back with its full length, even when the caller passed a shorter one.
    if (r) zeile = FromAnsi(z.b);
    return r;
}

QVariant Ausgeben(int art, office::ExImContrLogik& s, const QString& zeile, const QString& feld) {
    Zeile z = Bytes(zeile);
    Umfeld u(s, feld);
    return SpalteAusgeben(Tabelle(art), {s.FeldNamen, s.FeldStellen}, u, z, feld);
}

}  // namespace LVTabellenZeilenDetail

Umwandlung ImportKind4Record(office::ExImContrLogik& s, QString& zeile, const QString& feld,
                             const office::UebernahmeOptionen& optionen, QString& wert) {
    return LVTabellenZeilenDetail::Einlesen(4, s, zeile, feld, optionen, wert);
}

QVariant ExportKind4Record(office::ExImContrLogik& s, const QString& zeile, const QString& feld) {
    return LVTabellenZeilenDetail::Ausgeben(4, s, zeile, feld);
}

Umwandlung ImportKind5to7Record(office::ExImContrLogik& s, QString& zeile, const QString& feld,
                                const office::UebernahmeOptionen& optionen, QString& wert) {
    // A control of another kind is no error here: the empty result counts as success and the line
    // stays unchanged.
    if (s.ExImArt < 5 || s.ExImArt > 7) return {};
    return LVTabellenZeilenDetail::Einlesen(s.ExImArt, s, zeile, feld, optionen, wert);
}

QVariant ExportKind5to7Record(office::ExImContrLogik& s, const QString& zeile, const QString& feld, int art) {
    if (art < 5 || art > 7) return {};
    return LVTabellenZeilenDetail::Ausgeben(art, s, zeile, feld);
}

// Accepts a sign, digits and one point after leading blanks. "  -12.5kg" gives -12.5, "3,5" gives
// 3, "1.2.3" gives 1.2, and a lone "-" gives 0.
double ZahlGelesen(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' ')) ++i;
    QString zahl;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        zahl += text.at(i++);
    bool punkt = false, ziffer = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit() && c.unicode() < 128) {
            zahl += c;
            ziffer = true;
        } else if (c == QLatin1Char('.') && !punkt) {
            zahl += c;
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffer) return 0.0;
    return zahl.toDouble();
}

}  // namespace zk::hours
