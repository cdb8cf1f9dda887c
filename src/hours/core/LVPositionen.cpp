/*
 * Converts single cells of a bill-of-quantities position to and from its record, one column per
 * call. ImportLVRecord and ExportLVRecord wrap the control in an Umfeld and pass it with the table
 * kArt100 to the shared column routines; columns marked Eigen bring their own function from here.
 * Long texts are block chains in the file open on s.Lv.plt, and the record keeps just the number
 * of the first block, so an import writes the chain before the record itself is stored. The
 * additional fields are read on first use and then stay in s.LvZusatzfelder.
 */
#include "hours/core/LVPositionen.h"

#include <algorithm>
#include <array>
#include <span>

#include <QList>

#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/Rounding.h"
#include "base/diag/Trace.h"
#include "base/platform/Interaction.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/BillTableRecords.h"
#include "base/storage/ChainFormat.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Platzhalter.h"
#include "hours/core/SatzTabelle.h"
#include "office/core/ExImZahlen.h"
#include "richtext/core/RtfPlainText.h"

namespace zk::hours {

namespace LVPositionenDetail {

using Satz = GLTyp::LVPosSatz;

const QString kModul = QStringLiteral("ExImContrFrm");
constexpr qint16 kTextBreite = 103;
constexpr int kTextZeilen = 1000;
// The RTF form of a long text gets room for ten times as many lines as a plain text.
constexpr int kRtfZeilen = 10000;
// Taken from the record layout, so the point where KurztextEin splits a text follows the field.
constexpr int kKurztext = GLTyp::Field<GLTyp::LVPosSatz>("Kurztext").width;
// Bits of Feld100, which several columns share. Columns 4 and 36 both write bit 12, so whichever
// is imported later wins.
constexpr int kBitArt = 12, kBitJ = 16, kBitOhnePreis = 33;

// Blank owner of the K, L and N chains, as wide as the padded position number that owns a G chain.
const QString kOhneBesitzer(14, QLatin1Char(' '));

class Umfeld final : public SatzUmfeld {
public:
    Umfeld(office::ExImContrLogik& s, const QString& feld) : s_(s), feld_(feld) {}
    office::ExImContrLogik& s() { return s_; }
    const QString& feld() const { return feld_; }

    // A text as a new chain of the ".PLT"; 0 for an empty text; the former
    // first block when the storage layer refuses it.
    qint32 schreiben(const QString& kette, const QString& text, qint32 bisher, int zeilen) {
        if (text.isEmpty()) return 0;
        // Entry 1 carries the first block: left at 0 here for a new chain and read back
        // afterwards, while lesen fills it in beforehand.
        QList<qint32> bloecke(zeilen + 2, 0);
        // A copy, because DB_TextLines takes the text by a changeable reference and also returns
        // read texts through it.
        QString t = text;
        // Without an open text file the call is skipped and the failure branch taken. The caller
        // stores the former block again and still reports success, so a lost text shows only in
        // the trace.
        if (s_.Lv.plt < 1 ||
            !zk::ShowMessages(BIBModul01::DB_TextLines(2, kTextBreite, kette, kOhneBesitzer, s_.Lv.plt,
                                                       s_.Lv.pltLetzter, bloecke, t, 32))) {
            BIBModul01::Trace1(kModul, QStringLiteral("position text not written: {1}"), kette, 2);
            return bisher;
        }
        return bloecke[1];
    }
    qint32 LangtextSchreiben(QChar kette, const QString& text, qint32 bisher) override {
        return schreiben(QString(kette), text, bisher, kTextZeilen);
    }
    // The chain joined and right-trimmed; `zeilenumbruch` takes the place
    // of each line break, unless it is empty.
    QString lesen(const QString& kette, qint32 anfang, const QString& besitzer, bool umbruchBlank) {
        // A missing chain or text file gives an empty text, not a failure.
        if (anfang <= 0 || s_.Lv.plt < 1) return QString();
        QList<qint32> bloecke(kTextZeilen + 2, 0);
        bloecke[1] = anfang;
        QString text;
        (void)zk::ShowMessages(BIBModul01::DB_TextLines(1, kTextBreite, kette, besitzer, s_.Lv.plt,
                                                        s_.Lv.pltLetzter, bloecke, text, 32));
        text = QPRTrim(text);
        // Replaces CR LF pairs only; a lone CR or LF stays in the text.
        if (umbruchBlank) text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return text;
    }
    QString LangtextLesen(QChar kette, qint32 anfang) override {
        return lesen(QString(kette), anfang, kOhneBesitzer, true);
    }
    // The table names no Zusatzfeld member; the position's additional fields are reached through
    // LVZusatzfelder instead.
    ZusatzfeldZugriff* Zusatzfelder(bool) override { return nullptr; }

private:
    office::ExImContrLogik& s_;
    QString feld_;
};

// An unchecked cast: it holds because ImportLVRecord and ExportLVRecord pass an Umfeld. Calling a
// column function with another SatzUmfeld would be undefined behaviour.
Umfeld& Von(SatzUmfeld& u) { return static_cast<Umfeld&>(u); }

// A blank Kenn makes the record a position; for other records the yes/no columns 36 and 37 clear
// their bit and export an empty text.
bool IstPosition(const Satz& p) { return p.Kenn.trimmed().isEmpty(); }

// Applies the zero rule to the cell first, then rounds to nk places, which the rounding routine
// expects as text.
double Gerundet(QString& wert, qint16 nk) {
    return BIBModul01::RundenNachText(Nullregel(wert), QString::number(nk));
}

// ---- Import ----

Umwandlung KurztextEin(SatzUmfeld& u, Satz& p, QString& wert) {
    // The front part stays in the record and the rest goes into a K chain. At the column's width
    // of 43, a text of 50 characters leaves 43 here and 7 in the chain.
    p.Kurztext = AufBreite(wert, kKurztext);
    // Without a continuation the former one is no longer the position's.
    p.Feld217 = wert.size() > kKurztext
                    ? Von(u).schreiben(QStringLiteral("K"), wert.mid(kKurztext), p.Feld217, kTextZeilen)
                    : 0;
    return {};
}

Umwandlung LangtextEin(SatzUmfeld& u, Satz& p, QString& wert) {
    Umfeld& f = Von(u);
    p.Feld225 = f.schreiben(QStringLiteral("L"), wert, p.Feld225, kTextZeilen);
    // In mode 2 the long text is kept twice: the plain L chain above, and an RTF chain with a
    // blank letter whose first block is held by the additional fields, not by the record.
    if (currentProject().gLVModus == 2) {
        LVZusFelderCls& z = LVZusatzfelder(f.s(), p);
        const QString rtf = FromAnsi(LangtextRtf(wert));
        // The getter supplies the former block as the fallback, so a refused write puts the old
        // number back.
        z.A2063LangtextPtr(f.schreiben(QStringLiteral(" "), rtf, z.A2063LangtextPtr(), kRtfZeilen));
    }
    return {};
}

Umwandlung ArtEin(SatzUmfeld&, Satz& p, QString& wert) {
    p.Feld63 = AufBreite(wert, 1);
    // A blank clears bit 12 and W or E sets it; any other letter is stored but leaves the bit as
    // it was.
    if (p.Feld63 == QLatin1String(" "))
        SatzBitSetzen(p.Feld100, kBitArt, false);
    else if (p.Feld63 == QLatin1String("W") || p.Feld63 == QLatin1String("E"))
        SatzBitSetzen(p.Feld100, kBitArt, true);
    return {};
}

Umwandlung JEin(SatzUmfeld&, Satz& p, QString& wert) {
    // Only the exact text "J" sets the bit; "j" or " J" clears it, unlike in JaNein, which trims
    // and capitalizes.
    SatzBitSetzen(p.Feld100, kBitJ, wert == QLatin1String("J"));
    return {};
}

// The position code names an operation this program does not have: the
// position stays as it is.
Umwandlung CodeEin(SatzUmfeld&, Satz&, QString&) { return {}; }

Umwandlung MengeEin(SatzUmfeld&, Satz& p, QString& wert) {
    // Quantities use the decimal places of the bill's quantity setting, the price shares below
    // those of the project.
    p.Menge = Gerundet(wert, numberSettings().gLVPosNk);
    return {};
}

// The field is a template argument, so one body serves the four share columns and the table can
// still hold a plain function pointer.
template <double Satz::*Feld>
Umwandlung AnteilEin(SatzUmfeld&, Satz& p, QString& wert) {
    p.*Feld = Gerundet(wert, currentProject().gProjNk);
    return {};
}

Umwandlung NTextEin(SatzUmfeld& u, Satz& p, QString& wert) {
    // Unlike the long text, this one gets no RTF copy in mode 2.
    p.Feld257 = Von(u).schreiben(QStringLiteral("N"), wert, p.Feld257, kTextZeilen);
    return {};
}

Umwandlung LBEin(SatzUmfeld& u, Satz& p, QString& wert) {
    LVZusFelderCls& z = LVZusatzfelder(Von(u).s(), p);
    // The setter may change its second argument, so it works on a copy that is then put back. The
    // number is thus spread over Feld83 and the additional fields, and LBAus needs both to rebuild
    // it.
    QString lbp = p.Feld83;
    z.SetExtendedLBNummer(wert, lbp);
    p.Feld83 = lbp;
    return {};
}

Umwandlung ZahlOhneNullregelEin(SatzUmfeld& u, Satz& p, QString& wert) {
    const std::optional<double> zahl = office::ZahlAusText(wert.trimmed());
    // Text that is no number and a number that does not fit 16 bits, such as 40000, end alike: a
    // failure naming column and cell, with Feld354 unchanged.
    const std::optional<qint16> g = zahl ? IntegerAusZahl(*zahl) : std::nullopt;
    if (!g) return Umwandlung::Fehler(Von(u).feld(), wert);
    p.Feld354 = *g;
    return {};
}

template <int N>
Umwandlung ZusatztextEin(SatzUmfeld& u, Satz&, QString& wert) {
    // Goes to the control, not into the record, so storing the record alone does not keep these
    // texts.
    Von(u).s().LvTexte[N] = wert;
    return {};
}

// "J", "X", "Y", "1" yes; "N", "0" no; anything else nothing.
std::optional<bool> JaNein(const QString& wert) {
    const QString w = SatzGross(wert.trimmed());
    if (w == QLatin1String("J") || w == QLatin1String("X") || w == QLatin1String("Y") ||
        w == QLatin1String("1"))
        return true;
    if (w == QLatin1String("N") || w == QLatin1String("0")) return false;
    return std::nullopt;
}

Umwandlung OhneArtEin(SatzUmfeld&, Satz& p, QString& wert) {
    // Judged by the Kenn already in the record, so column 3 must be imported before this one; the
    // same holds for OhnePreisEin.
    if (!IstPosition(p)) {
        SatzBitSetzen(p.Feld100, kBitArt, false);
    } else if (const auto ja = JaNein(wert)) {
        // The column asks the opposite of the bit: "J" clears bit 12 and "N" sets it. Unrecognized
        // text leaves it alone.
        SatzBitSetzen(p.Feld100, kBitArt, !*ja);
    }
    return {};
}

Umwandlung OhnePreisEin(SatzUmfeld&, Satz& p, QString& wert) {
    if (!IstPosition(p)) {
        SatzBitSetzen(p.Feld100, kBitOhnePreis, false);
    } else if (const auto ja = JaNein(wert)) {
        // Not inverted, in contrast to column 36: "J" sets bit 33.
        SatzBitSetzen(p.Feld100, kBitOhnePreis, *ja);
    }
    return {};
}

// ---- Export ----

QVariant KurztextAus(SatzUmfeld&, Satz& p) {
    // The position-text service of this program gives no text.
    return modZk4_01::Platzhalter14(p.PosNr, p.Kurztext, p.Feld217, QVariant());
}

QVariant LangtextAus(SatzUmfeld& u, Satz& p) {
    // Returns an invalid QVariant for a position without the text, where reading would give a
    // valid empty string.
    if (p.Feld225 <= 0) return {};
    return u.LangtextLesen(QLatin1Char('L'), p.Feld225);
}
QVariant NTextAus(SatzUmfeld& u, Satz& p) {
    if (p.Feld257 <= 0) return {};
    return u.LangtextLesen(QLatin1Char('N'), p.Feld257);
}
QVariant GTextAus(SatzUmfeld& u, Satz& p) {
    // Calls lesen directly because this chain is owned by the position number, cut or padded to 14
    // characters, and keeps its line breaks; LangtextLesen assumes a blank owner and replaces
    // them.
    return Von(u).lesen(QStringLiteral("G"), p.Feld368, p.PosNr.leftJustified(14, QLatin1Char(' '), true),
                        false);
}

// The position-kind service leaves the code at 0: "Z".
QVariant CodeAus(SatzUmfeld&, Satz&) {
    const qint16 code = 0;
    switch (code) {
        case 0: return QStringLiteral("Z");
        case 1: return QString();
        case 2: return QStringLiteral("E");
        case 3: return QStringLiteral("H");
        default: return {};
    }
}

template <double Satz::*Feld>
QVariant AnteilAus(SatzUmfeld&, Satz& p) {
    // An empty text instead of 0 keeps a position without a price apart from one priced at zero.
    if (SatzBit(p.Feld100, kBitOhnePreis)) return QString();
    return p.*Feld;
}
QVariant SummeAus(SatzUmfeld&, Satz& p) {
    if (SatzBit(p.Feld100, kBitOhnePreis)) return QString();
    return BIBModul01::Summe4(p.Anteil1, p.Anteil2, p.Anteil3, p.Anteil4);
}

// The calculation block of the position in the project's ".PK7": its value
// (`gruppe` 0) or the sum of the first price components of the first
// (1) or second (2) group; 0 without a block.
double Rechenblock(const Satz& p, int gruppe) {
    const qint32 nr = p.PtrRechenblock;
    QString pfad = currentProject().gProjekt + QStringLiteral(".PK7");
    // Block numbers up to 1 count as no block. Leaving here is fine without DB_Close, as nothing
    // has been opened yet.
    if (nr <= 1 || !Exist(pfad)) return 0.0;
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    double wert = 0.0;
    // The range check has to follow the open, which fills letzter; before that it is 0 and every
    // number would fail.
    if (BIBModul01::DB_Open(pfad, 102, kanal, letzter, offen) && nr <= letzter) {
        // A block of the ".PK7": the chain's fixed part and a table line, no owner key.
        QByteArray b(ChainFormat::BlockSize(0, GLTyp::LVKopfTabellenZeile::kSize), '\0');
        if (storage::GetRecord(kanal, nr, b).ok()) {
            // Skips the chain's fixed part, so that the line is decoded from its own first byte.
            const auto z = GLTyp::LVRechenblockZeile::fromBytes(b.mid(ChainFormat::kFixedSize));
            if (gruppe == 0) {
                wert = z.Wert;
            } else {
                // Keeps the loop within the four shares: a setting of 2 adds the first two, 0
                // still adds one, and 9 adds four.
                const int n = std::clamp<int>(currentProject().gLVPreisAnteile, 1, 4);
                const std::array<double, 4> anteile =
                    gruppe == 1
                        ? std::array{z.Gruppe1Anteil1, z.Gruppe1Anteil2, z.Gruppe1Anteil3, z.Gruppe1Anteil4}
                        : std::array{z.Gruppe2Anteil1, z.Gruppe2Anteil2, z.Gruppe2Anteil3, z.Gruppe2Anteil4};
                for (int i = 0; i < n; ++i) wert += anteile[size_t(i)];
            }
        }
    }
    // Reached on every path after the open attempt, including a failed open or read, with offen as
    // DB_Open left it.
    BIBModul01::DB_Close(kanal, offen);
    return wert;
}
QVariant Block25Aus(SatzUmfeld&, Satz& p) { return Rechenblock(p, 0); }
// Columns and groups run crosswise: column 26 exports the second group and column 27 the first.
QVariant Block26Aus(SatzUmfeld&, Satz& p) { return Rechenblock(p, 2); }
QVariant Block27Aus(SatzUmfeld&, Satz& p) { return Rechenblock(p, 1); }

QVariant LBAus(SatzUmfeld& u, Satz& p) {
    return LVZusatzfelder(Von(u).s(), p).GetExtendedLBNummer(p.Feld83).trimmed();
}
// Exported as text, so the cell does not pass through number formatting as a numeric column would.
QVariant ZahlTextAus(SatzUmfeld&, Satz& p) { return QString::number(p.Feld354); }

template <int N>
QVariant ZusatztextAus(SatzUmfeld& u, Satz&) {
    return Von(u).s().LvTexte[N];
}

QVariant OhneArtAus(SatzUmfeld&, Satz& p) {
    // A blank Feld63 also gives an empty cell; otherwise the bit cleared by ArtEin for a blank
    // would be exported as "J".
    if (!IstPosition(p) || p.Feld63.trimmed().isEmpty()) return QString();
    return SatzBit(p.Feld100, kBitArt) ? QStringLiteral("N") : QStringLiteral("J");
}
QVariant OhnePreisAus(SatzUmfeld&, Satz& p) {
    if (!IstPosition(p)) return QString();
    return SatzBit(p.Feld100, kBitOhnePreis) ? QStringLiteral("J") : QStringLiteral("N");
}

using Spalte = SatzSpalte<Satz>;
using Z = Zusatzfeld;
constexpr auto EE = Einlesen::Eigen;
constexpr auto ET = Einlesen::Text;
constexpr auto EZ = Einlesen::Zahl;
constexpr auto E0 = Einlesen::Nichts;
constexpr auto AE = Ausgeben::Eigen;
constexpr auto AT = Ausgeben::Text;
constexpr auto AZ = Ausgeben::Zahl;

// clang-format off
constexpr Spalte kArt100[] = {
    {0, 5370, "", &Satz::PosNr, ET, AT, 14},
    {1, 3170, "", &Satz::Kurztext, EE, AE, 43, 0, 'K', Z::Keins, &KurztextEin, &KurztextAus},
    {2, 6115, "", &Satz::Feld225, EE, AE, 0, 0, 'L', Z::Keins, &LangtextEin, &LangtextAus},
    {3, 6120, "", &Satz::Kenn, ET, AT, 2},
    {4, 5375, "", &Satz::Feld63, EE, AT, 1, kBitArt, 0, Z::Keins, &ArtEin, nullptr},
    {5, 5380, "", &Satz::Feld66, ET, AT, 1},
    {6, 5385, "", &Satz::Feld64, ET, AT, 2},
    {7, 5470, "", &Satz::Feld100, EE, Ausgeben::JaNeinBit, 0, kBitJ, 0, Z::Keins, &JEin, nullptr},
    {8, 5386, "", &Satz::Feld100, EE, AE, 0, 0, 0, Z::Keins, &CodeEin, &CodeAus},
    {9, 3195, "", &Satz::Menge, EE, AZ, 0, 0, 0, Z::Keins, &MengeEin, nullptr},
    {10, 5360, "", &Satz::Einheit, ET, AT, 4},
    {11, 6280, "", &Satz::Feld71, ET, AT, 2},
    {12, 6285, " 1", &Satz::Anteil1, EE, AE, 0, 0, 0, Z::Keins, &AnteilEin<&Satz::Anteil1>, &AnteilAus<&Satz::Anteil1>},
    {13, 6285, " 2", &Satz::Anteil2, EE, AE, 0, 0, 0, Z::Keins, &AnteilEin<&Satz::Anteil2>, &AnteilAus<&Satz::Anteil2>},
    {14, 6285, " 3", &Satz::Anteil3, EE, AE, 0, 0, 0, Z::Keins, &AnteilEin<&Satz::Anteil3>, &AnteilAus<&Satz::Anteil3>},
    {15, 6285, " 4", &Satz::Anteil4, EE, AE, 0, 0, 0, Z::Keins, &AnteilEin<&Satz::Anteil4>, &AnteilAus<&Satz::Anteil4>},
    {16, 3205, "", {}, E0, AE, 0, 0, 0, Z::Keins, nullptr, &SummeAus},
    {17, 6290, "", &Satz::Feld197, EZ, AZ},
    {18, 6295, "", &Satz::Feld205, EZ, AZ},
    {19, 6275, " 1", &Satz::Feld133, EZ, AZ},
    {20, 6275, " 2", &Satz::Feld141, EZ, AZ},
    {21, 6275, " 3", &Satz::Feld149, EZ, AZ},
    {22, 6275, " 4", &Satz::Feld157, EZ, AZ},
    {23, 6265, "", &Satz::Feld117, EZ, AZ},
    {24, 6270, "", &Satz::Feld125, EZ, AZ},
    {25, 11200, "", {}, E0, AE, 0, 0, 0, Z::Keins, nullptr, &Block25Aus},
    {26, 39905, "", {}, E0, AE, 0, 0, 0, Z::Keins, nullptr, &Block26Aus},
    {27, 39915, "", {}, E0, AE, 0, 0, 0, Z::Keins, nullptr, &Block27Aus},
    {28, 5535, "", &Satz::Feld257, EE, AE, 0, 0, 'N', Z::Keins, &NTextEin, &NTextAus},
    {29, 0, "LB-Nr", &Satz::Feld83, EE, AE, 7, 0, 0, Z::Keins, &LBEin, &LBAus},
    {30, 5540, "", &Satz::Feld90, ET, AT, 6},
    {31, 9605, "", &Satz::Feld353, ET, AT, 1},
    {32, 5387, "", &Satz::Feld354, EE, AE, 0, 0, 0, Z::Keins, &ZahlOhneNullregelEin, &ZahlTextAus},
    {33, 39920, "", {}, EE, AE, 0, 0, 0, Z::Keins, &ZusatztextEin<0>, &ZusatztextAus<0>},
    // Column 34 is the second text and 35 the third, both ways.
    {34, 39925, "", {}, EE, AE, 0, 0, 0, Z::Keins, &ZusatztextEin<1>, &ZusatztextAus<1>},
    {35, 39930, "", {}, EE, AE, 0, 0, 0, Z::Keins, &ZusatztextEin<2>, &ZusatztextAus<2>},
    {36, 39935, "", &Satz::Feld100, EE, AE, 0, kBitArt, 0, Z::Keins, &OhneArtEin, &OhneArtAus},
    {37, 5345, "", &Satz::Feld100, EE, AE, 0, kBitOhnePreis, 0, Z::Keins, &OhnePreisEin, &OhnePreisAus},
    {38, 51050, "", &Satz::Feld368, Einlesen::NichtVerglichen, AE, 0, 0, 'G', Z::Keins, nullptr, &GTextAus},
};
// Stops the build when a row is out of place, so a new column needs the next number, 39, at the
// end.
static_assert(SpaltenAnIhrerStelle(kArt100));
// clang-format on

}  // namespace LVPositionenDetail

LVZusFelderCls& LVZusatzfelder(office::ExImContrLogik& s, const GLTyp::LVPosSatz& satz) {
    // The object found here is returned whatever position satz holds, so s.LvZusatzfelder must be
    // emptied when the control moves to another position. A null pointer or an object of another
    // class leads to a fresh read.
    if (auto* z = dynamic_cast<LVZusFelderCls*>(s.LvZusatzfelder.get())) return *z;
    auto neu = std::make_unique<LVZusFelderCls>();
    // The position number is the owner key of the chain, so PosNr and Feld360 must be filled
    // before the first access.
    neu->ReadLVZuatzFelder(satz.Feld360, satz.PosNr.leftJustified(14, QLatin1Char(' '), true), s.Lv.plt,
                           s.Lv.pltLetzter);
    // Taken before the move; handing over the pointer does not move the object, so the reference
    // stays valid as long as the control keeps it.
    LVZusFelderCls& z = *neu;
    s.LvZusatzfelder = std::move(neu);
    return z;
}

QByteArray LangtextRtf(const QString& text) {
    // Trailing blanks are dropped first; the font is the one from the print settings, at size 10.
    return rtf::FromPlainText(QPRTrim(text), printSettings().glPPLTxtFont, 10.0);
}

Umwandlung ImportLVRecord(office::ExImContrLogik& s, GLTyp::LVPosSatz& satz, const QString& feld,
                          const office::UebernahmeOptionen& optionen, QString& wert) {
    namespace D = LVPositionenDetail;
    // Lives for this one call and holds a reference to the control, so column functions must not
    // keep it.
    D::Umfeld u(s, feld);
    return SpalteEinlesen(std::span<const D::Spalte>(D::kArt100), {s.FeldNamen, s.FeldStellen}, u, satz, feld,
                          optionen, wert);
}

QVariant ExportLVRecord(office::ExImContrLogik& s, GLTyp::LVPosSatz& satz, const QString& feld) {
    namespace D = LVPositionenDetail;
    // The same surroundings as for the import, since the text columns need the control's file to
    // read their chains.
    D::Umfeld u(s, feld);
    return SpalteAusgeben(std::span<const D::Spalte>(D::kArt100), {s.FeldNamen, s.FeldStellen}, u, satz,
                          feld);
}

}  // namespace zk::hours
