// The positions of kind 100: every imported column with its rule (texts and
// their chains, flag bits, rounded numbers, the LB number, the failure of the
// number without zero rule), every exported column (sums, calculation block,
// structure-level empties, additional texts 2 and 3), the RTF copy of the
// exchange mode, the additional fields written by the save at byte 360, and
// positions exported and imported again.
#include <functional>

#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/records/LVZusFelderCls.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "base/core/NumberSettings.h"
#include "base/core/PrintSettings.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/LVArten.h"
#include "hours/core/LVPositionen.h"
#include "hours/core/tests/LVTestSupport.h"
#include "office/core/ExImContrLogik.h"
#include "testsupport/Fixture.h"
#include "testsupport/ScriptedInteraction.h"

namespace LVPositionenTestDetail {

using GLTyp::LVPosSatz;
using LVTest::Position;
using LVTest::PositionenSchreiben;
using zk::hours::Umwandlung;
using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// Fourteen blanks, the width of a position number. The import files its chains "K", "L", "N" and "
// " under this owner, while the "G" chain in the export test is written under the position number
// itself.
const QString kOhneBesitzer(14, QLatin1Char(' '));

// No field bit is set here: the direct conversions in these tests work without the column being
// switched on, unlike the complete run at the end, which sets the bit of field 29.
UebernahmeOptionen Neu() {
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    return o;
}

// Works one level below a complete run: lauf() prepares an exchange and leaves it open, ein() and
// aus() convert single columns of a record in memory, and kette() and schreiben() reach the chains
// through the open .PLT of that run.
class LVPositionenTest : public zk::test::Fixture {
protected:
    // The decimals decide the expected roundings below: 12,3456 becomes 12.346 in the quantity and
    // 1,23456 becomes 1.23 in a price component.
    void SetUp() override {
        zk::currentProject().gProjekt = path(QStringLiteral("BAU"));
        zk::numberSettings().gLVPosNk = 3;
        zk::currentProject().gProjNk = 2;
    }
    // lauf() only prepares, so the exchanges are finished here, after the last access to their
    // channels.
    void TearDown() override {
        for (auto& s : laeufe_) s->FinishExchange();
    }
    ExImContrLogik& lauf(qint16 richtung = 0) {
        // The empty project is written only if there is no .PLV yet. A further run in the same
        // test therefore works on the files and chains the former runs left.
        if (!zk::Exist(zk::currentProject().gProjekt + QStringLiteral(".PLV"))) PositionenSchreiben({});
        // The run lives on the heap, so the returned reference stays valid when later calls make
        // the vector grow.
        auto& s = *laeufe_.emplace_back(std::make_unique<ExImContrLogik>());
        s.Aufsetzen(100, richtung);
        EXPECT_TRUE(s.PrepareExchange());
        return s;
    }
    // Converts one cell into `p`. The column is given by index but passed on by name, because the
    // conversion picks its rule by the field name. The result counts as false when the cell could
    // not be taken over.
    static Umwandlung ein(ExImContrLogik& s, LVPosSatz& p, int spalte, const QString& wert,
                          const UebernahmeOptionen& o = Neu()) {
        QString w = wert;
        return zk::hours::ImportLVRecord(s, p, s.FeldNamen.at(spalte), o, w);
    }
    static QVariant aus(ExImContrLogik& s, LVPosSatz& p, int spalte) {
        return zk::hours::ExportLVRecord(s, p, s.FeldNamen.at(spalte));
    }
    // The chain at `anfang` of the ".PLT" as text.
    static QString kette(ExImContrLogik& s, const QString& art, qint32 anfang,
                         const QString& besitzer = kOhneBesitzer, int zeilen = 1000) {
        // Slot 0 is unused and slot 1 takes the start block. The list must have room for the
        // blocks of the chain, so a longer text needs a larger `zeilen`.
        QList<qint32> bloecke(zeilen + 2, 0);
        bloecke[1] = anfang;
        QString text;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(1, 103, art, besitzer, s.Lv.plt, s.Lv.pltLetzter, bloecke, text, 32));
        return text;
    }
    // Counterpart of kette(): writes a new chain and returns its first block, which the caller has
    // to store in the record field that belongs to `art`.
    static qint32 schreiben(ExImContrLogik& s, const QString& art, const QString& text,
                            const QString& besitzer = kOhneBesitzer) {
        QList<qint32> bloecke(1002, 0);
        QString t = text;
        EXPECT_TRUE(
            BIBModul01::DB_TextLines(2, 103, art, besitzer, s.Lv.plt, s.Lv.pltLetzter, bloecke, t, 32));
        return bloecke[1];
    }

    std::vector<std::unique_ptr<ExImContrLogik>> laeufe_;
};

TEST_F(LVPositionenTest, EveryImportedColumnWithItsRule) {
    // `vorher` brings the record into a state that the rule must change or keep, and `pruefen`
    // looks at the result, with the run at hand for what lies outside the record, such as chains
    // and additional texts.
    struct Fall {
        int spalte;
        const char* wert;
        std::function<void(LVPosSatz&)> vorher;
        std::function<void(ExImContrLogik&, const LVPosSatz&)> pruefen;
    };
    const auto nichts = [](LVPosSatz&) {};
    const auto bit = [](const LVPosSatz& p, int n) { return zk::GetBit(p.Feld100, n); };
    // Starting with the bit set shows that an import really clears it; from a blank record a rule
    // that does nothing would pass as well.
    const auto bitAn = [](int n) { return [n](LVPosSatz& p) { zk::SetBit(p.Feld100, n, true); }; };
    // A structure level with both flags set, for the rules that treat it differently from a plain
    // position.
    const auto struktur = [](LVPosSatz& p) {
        p.Kenn = QStringLiteral("LG");
        zk::SetBit(p.Feld100, 12, true);
        zk::SetBit(p.Feld100, 33, true);
    };
    // Columns 8, 16, 25, 27 and 38 must leave the record as it was, though the export fills them.
    // Column 7 sets bit 16 for exactly "J"; "j" and "J " clear it. Column 36 works the other way
    // round on bit 12: "n" sets it and "y" clears it. Numbers are read in German notation, so
    // "1.000,5" gives 1000.5, and a text like "abc" gives 0 in the columns with a zero rule.
    const Fall faelle[] = {
        {0, "a.0010", nichts,
         [](auto&, auto& p) { EXPECT_EQ(p.PosNr, QStringLiteral("a.0010").leftJustified(14)); }},
        {1, "Mauerwerk aus Ziegeln, 25 cm, in Kalkzementmörtel", nichts,
         [](auto& s, auto& p) {
             // The field takes 43 characters, which ends exactly after "Kalkzement"; the remaining
             // "mörtel" goes into the "K" chain that Feld217 points to.
             EXPECT_EQ(p.Kurztext, QStringLiteral("Mauerwerk aus Ziegeln, 25 cm, in Kalkzement"));
             ASSERT_GE(p.Feld217, 2);
             EXPECT_EQ(kette(s, QStringLiteral("K"), p.Feld217), QStringLiteral("mörtel"));
         }},
        {1, "Genau dreiundvierzig Zeichen ist dieser Txt", [](auto& p) { p.Feld217 = 99; },
         [](auto&, auto& p) {
             // With exactly 43 characters nothing is left for a chain. The old start 99 must then
             // be reset, or the record would go on pointing at a text that is not its own.
             EXPECT_EQ(p.Kurztext, QStringLiteral("Genau dreiundvierzig Zeichen ist dieser Txt"));
             EXPECT_EQ(p.Feld217, 0) << "no continuation";
         }},
        {2, "Langtext", nichts,
         [](auto& s, auto& p) {
             EXPECT_EQ(kette(s, QStringLiteral("L"), p.Feld225), QStringLiteral("Langtext"));
             EXPECT_EQ(s.LvZusatzfelder, nullptr) << "no copy outside the exchange mode";
         }},
        {3, "LG", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Kenn, QStringLiteral("LG")); }},
        {4, "w", bitAn(12),
         [&](auto&, auto& p) {
             // The small letter is stored as it is but leaves bit 12 alone: set before, it stays
             // set, and in the next case it stays clear. "W" and "E" set the bit.
             EXPECT_EQ(p.Feld63, QStringLiteral("w"));
             EXPECT_TRUE(bit(p, 12));
         }},
        {4, "w", nichts, [&](auto&, auto& p) { EXPECT_FALSE(bit(p, 12)); }},
        {4, "WX", nichts,
         [&](auto&, auto& p) {
             // Only the first character counts, both for the field and for the bit.
             EXPECT_EQ(p.Feld63, QStringLiteral("W"));
             EXPECT_TRUE(bit(p, 12));
         }},
        {4, "E", nichts, [&](auto&, auto& p) { EXPECT_TRUE(bit(p, 12)); }},
        {4, "", bitAn(12),
         [&](auto&, auto& p) {
             // An empty cell is stored as one blank, since the field has a fixed width, and takes
             // bit 12 away.
             EXPECT_EQ(p.Feld63, QStringLiteral(" "));
             EXPECT_FALSE(bit(p, 12));
         }},
        {5, "Vx", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Feld66, QStringLiteral("V")); }},
        {6, "AB", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Feld64, QStringLiteral("AB")); }},
        {7, "J", nichts, [&](auto&, auto& p) { EXPECT_TRUE(bit(p, 16)); }},
        {7, "j", bitAn(16), [&](auto&, auto& p) { EXPECT_FALSE(bit(p, 16)); }},
        {7, "J ", bitAn(16), [&](auto&, auto& p) { EXPECT_FALSE(bit(p, 16)); }},
        {8, "E", nichts, [](auto&, auto& p) { EXPECT_EQ(p.toBytes(), Position(QString()).toBytes()); }},
        {9, "12,3456", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Menge, 12.346); }},
        {10, "m2", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Einheit, QStringLiteral("m2  ")); }},
        {11, "12", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Feld71, QStringLiteral("12")); }},
        {12, "", [](auto& p) { p.Anteil1 = 5.0; }, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Anteil1, 0.0); }},
        {13, "1,23456", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Anteil2, 1.23); }},
        {15, "abc", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Anteil4, 0.0); }},
        {16, "7", nichts, [](auto&, auto& p) { EXPECT_EQ(p.toBytes(), Position(QString()).toBytes()); }},
        {17, "2,5", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Feld197, 2.5); }},
        {18, "0,12345", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Feld205, 0.12345); }},
        {22, "4", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Feld157, 4.0); }},
        {24, "1.000,5", nichts, [](auto&, auto& p) { EXPECT_DOUBLE_EQ(p.Feld125, 1000.5); }},
        {25, "7", nichts, [](auto&, auto& p) { EXPECT_EQ(p.toBytes(), Position(QString()).toBytes()); }},
        {27, "7", nichts, [](auto&, auto& p) { EXPECT_EQ(p.toBytes(), Position(QString()).toBytes()); }},
        {28, "Listentext", nichts,
         [](auto& s, auto& p) {
             EXPECT_EQ(kette(s, QStringLiteral("N"), p.Feld257), QStringLiteral("Listentext"));
         }},
        {29, "123456789A", nichts,
         [](auto& s, auto& p) {
             // Ten characters are split after the seventh: "1234567" stays in the record and "89A"
             // goes into the additional fields held by the run.
             EXPECT_EQ(p.Feld83, QStringLiteral("1234567"));
             EXPECT_EQ(zk::hours::LVZusatzfelder(s, p).LBPosNrErweiterung(), QStringLiteral("89A"));
         }},
        {29, "1234567890123456789012345678901", nichts,
         [](auto& s, auto& p) {
             // The two parts take 7 + 23 = 30 characters. With 31 the number is not cut but
             // dropped, and both parts are blank.
             EXPECT_EQ(p.Feld83, QString(7, QLatin1Char(' ')));
             EXPECT_EQ(zk::hours::LVZusatzfelder(s, p).LBPosNrErweiterung(), QString(23, QLatin1Char(' ')));
         }},
        {30, "ABCDEFGH", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Feld90, QStringLiteral("ABCDEF")); }},
        {31, "JA", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Feld353, QStringLiteral("J")); }},
        {32, "12", nichts, [](auto&, auto& p) { EXPECT_EQ(p.Feld354, 12); }},
        {33, " eins ", nichts, [](auto& s, auto&) { EXPECT_EQ(s.LvTexte[0], QStringLiteral(" eins ")); }},
        {34, "zwei", nichts, [](auto& s, auto&) { EXPECT_EQ(s.LvTexte[1], QStringLiteral("zwei")); }},
        {35, "drei", nichts, [](auto& s, auto&) { EXPECT_EQ(s.LvTexte[2], QStringLiteral("drei")); }},
        {36, "y", bitAn(12), [&](auto&, auto& p) { EXPECT_FALSE(bit(p, 12)); }},
        {36, "n", nichts, [&](auto&, auto& p) { EXPECT_TRUE(bit(p, 12)); }},
        {36, "2", bitAn(12), [&](auto&, auto& p) { EXPECT_TRUE(bit(p, 12)); }},
        {36, "N", struktur, [&](auto&, auto& p) { EXPECT_FALSE(bit(p, 12)); }},
        {37, "x", nichts, [&](auto&, auto& p) { EXPECT_TRUE(bit(p, 33)); }},
        {37, "0", bitAn(33), [&](auto&, auto& p) { EXPECT_FALSE(bit(p, 33)); }},
        {37, "J", struktur,
         [&](auto&, auto& p) {
             // On a structure level "J" does not set bit 33 but clears it.
             EXPECT_FALSE(bit(p, 33));
             EXPECT_TRUE(bit(p, 12)) << "bit 12 stays";
         }},
        {38, "G-Text", nichts, [](auto&, auto& p) { EXPECT_EQ(p.toBytes(), Position(QString()).toBytes()); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.spalte) + " '" + f.wert + "'");
        // A new run per case starts with empty LvTexte and no additional fields. The .PLT is
        // shared by the cases, so the checks ask for a start of at least 2 instead of a fixed
        // block number.
        ExImContrLogik& s = lauf();
        LVPosSatz p = Position(QString());
        f.vorher(p);
        // Copied after `vorher`, so that the comparison below sees the changes of the import
        // alone.
        const LVPosSatz alt = p;
        ASSERT_TRUE(ein(s, p, f.spalte, QString::fromUtf8(f.wert)));
        f.pruefen(s, p);
        if (f.spalte == 4 || f.spalte == 7 || f.spalte == 36 || f.spalte == 37) {
            // Only the bit of the column changes in the flag field.
            QByteArray a = alt.Feld100, b = p.Feld100;
            // The three bits are cleared in both copies because the cases check them themselves;
            // what remains of the flag field must be identical.
            for (int n : {12, 16, 33}) {
                zk::SetBit(a, n, false);
                zk::SetBit(b, n, false);
            }
            EXPECT_EQ(a.toHex(), b.toHex());
        }
    }
}

// Column 32 is a 16-bit number. Empty and unreadable cells fail here instead of giving 0, and so
// do 40000 and -32769, which lie outside -32768 to 32767. The former value 5 has to survive the
// failure.
TEST_F(LVPositionenTest, NumberWithoutZeroRuleFailsAndStoresNothing) {
    for (const char* wert : {"", "abc", "40000", "-32769"}) {
        SCOPED_TRACE(wert);
        ExImContrLogik& s = lauf();
        LVPosSatz p = Position(QStringLiteral("01"));
        p.Feld354 = 5;
        const Umwandlung u = ein(s, p, 32, QString::fromLatin1(wert));
        EXPECT_FALSE(u);
        EXPECT_EQ(p.Feld354, 5);
    }
}

// A long text that cannot be stored is reported by a message, yet the conversion still counts as
// successful. The record keeps pointing at the old chain, which must remain readable.
TEST_F(LVPositionenTest, TooLongATextKeepsTheFormerChainStart) {
    ExImContrLogik& s = lauf();
    LVPosSatz p = Position(QStringLiteral("01"));
    ASSERT_TRUE(ein(s, p, 2, QStringLiteral("kurz")));
    const qint32 vorher = p.Feld225;
    ASSERT_GE(vorher, 2);
    ui().expectMessage(zk::Txt(18995).left(8));
    // 103 characters make one line, so this text needs 1001 lines, one more than the thousand the
    // block lists here are laid out for.
    ASSERT_TRUE(ein(s, p, 2, QString(103 * 1001, QLatin1Char('x'))));
    EXPECT_EQ(p.Feld225, vorher);
    EXPECT_EQ(kette(s, QStringLiteral("L"), p.Feld225), QStringLiteral("kurz"));
}

TEST_F(LVPositionenTest, ExchangeModeCopiesTheLongTextAsRtf) {
    // The mode has to be set before the import, since it decides whether the long text is also
    // written as RTF into a chain of its own, found through the additional fields.
    zk::currentProject().gLVModus = 2;
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    for (const char* wert : {"Erste Zeile\r\nZweite Zeile   ", ""}) {
        SCOPED_TRACE(wert);
        ExImContrLogik& s = lauf();
        LVPosSatz p = Position(QStringLiteral("01"));
        ASSERT_TRUE(ein(s, p, 2, QString::fromLatin1(wert)));
        // The run holds the additional fields through a more general type, so the pointer is cast
        // before A2063LangtextPtr() can be asked; null would mean that no copy was made.
        auto* z = dynamic_cast<LVZusFelderCls*>(s.LvZusatzfelder.get());
        ASSERT_NE(z, nullptr);
        ASSERT_GE(z->A2063LangtextPtr(), 2) << "written for an empty text too";
        // The RTF markup makes the text much longer than the plain one, so the list gets room for
        // 10000 lines.
        const QString rtf = kette(s, QStringLiteral(" "), z->A2063LangtextPtr(), kOhneBesitzer, 10000);
        EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf")));
        EXPECT_TRUE(rtf.contains(QStringLiteral("Times New Roman")));
        EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs20")));
        // One check for both cases: the second line must be there for the filled text and absent
        // for the empty one.
        EXPECT_EQ(rtf.contains(QStringLiteral("Zweite Zeile")), qstrlen(wert) > 0);
        EXPECT_FALSE(rtf.contains(QStringLiteral("Zeile   "))) << "trailing blanks removed";
        EXPECT_EQ(zk::FromAnsi(zk::hours::LangtextRtf(QString::fromLatin1(wert))).trimmed(), rtf.trimmed());
    }
}

TEST_F(LVPositionenTest, EveryExportedColumn) {
    // The calculation block 3 of the ".PK7".
    {
        QByteArray block(128, '\0');
        // The block holds one double at byte 28, a group of four from 36 and another four from 68.
        // Column 25 gives the 9.5, column 27 the sum 1 + 2 = 3 from the first group and column 26
        // the sum 10 + 20 = 30 from the second.
        const double werte[] = {9.5, 1, 2, 3, 4, 10, 20, 30, 40};
        qToLittleEndian<double>(werte[0], block.data() + 28);
        for (int i = 0; i < 4; ++i) qToLittleEndian<double>(werte[1 + i], block.data() + 36 + 8 * i);
        for (int i = 0; i < 4; ++i) qToLittleEndian<double>(werte[5 + i], block.data() + 68 + 8 * i);
        QString pk7 = path(QStringLiteral("BAU.PK7"));
        // The two lines are fillers that bring the .PK7 up to record 3. This happens before
        // lauf(), which opens the project's files.
        QStringList zeilen{QString(), QStringLiteral("a"), QStringLiteral("b")};
        QList<qint32> bloecke(4, 0);
        qint16 k = 0, anzahl = 2;
        qint32 h = 0;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(0, pk7, 117, {}, {}, k, h, zeilen, bloecke, anzahl));
        ASSERT_TRUE(
            BIBModul01::DB_Folgedaten(2, pk7, 117, QStringLiteral("Z"), {}, k, h, zeilen, bloecke, anzahl));
        ASSERT_EQ(h, 3);
        // Overwrites the second filler with the raw block; the check of h before it makes sure
        // that record 3 is really the last one written.
        ASSERT_TRUE(zk::storage::PutRecord(k, 3, block).ok());
        BIBModul01::DB_Close(k, false);
    }
    // Two price components are in use, which is why columns 26 and 27 add up just the first two
    // values of their group.
    zk::currentProject().gLVPreisAnteile = 2;
    ExImContrLogik& s = lauf(1);
    LVPosSatz p = Position(QStringLiteral("01.0010"));
    p.Kurztext = QStringLiteral("Kurz").leftJustified(43);
    p.Feld63 = QStringLiteral("W");
    p.Feld64 = QStringLiteral("AB");
    p.Feld66 = QStringLiteral("C");
    p.Einheit = QStringLiteral("m3  ");
    p.Feld71 = QStringLiteral("07");
    p.Feld83 = QStringLiteral("1234567");
    p.Feld90 = QStringLiteral(" K1   ");
    p.Feld353 = QStringLiteral("Q");
    p.Feld354 = -12;
    p.Menge = 3.5;
    // Column 16 is the sum of the four components: 1.25 + 2.0 + 0.5 + 0.25 = 4.0.
    p.Anteil1 = 1.25, p.Anteil2 = 2.0, p.Anteil3 = 0.5, p.Anteil4 = 0.25;
    p.Feld133 = 11, p.Feld157 = 14, p.Feld117 = 21, p.Feld125 = 22, p.Feld197 = 31, p.Feld205 = 32.5;
    zk::SetBit(p.Feld100, 12, true);
    zk::SetBit(p.Feld100, 16, true);
    p.PtrRechenblock = 3;
    // The export of the long text turns the line break into a blank and drops the blanks at the
    // end, whereas the "G" text below keeps its break.
    p.Feld225 = schreiben(s, QStringLiteral("L"), QStringLiteral("Absatz eins\r\nAbsatz zwei  "));
    p.Feld257 = schreiben(s, QStringLiteral("N"), QStringLiteral("Liste"));
    p.Feld368 = schreiben(s, QStringLiteral("G"), QStringLiteral("Gewerk\r\nzwei"), p.PosNr);
    {
        LVZusFelderCls z;
        z.LBPosNrErweiterung(QStringLiteral("89"));
        qint32 ptr = 0;
        ASSERT_TRUE(z.WriteLVZuatzFelder(p.PosNr, ptr, s.Lv.plt, s.Lv.pltLetzter));
        p.Feld360 = ptr;
    }
    // Columns 33 to 35 come from the run and not from the record, so they are filled here
    // directly.
    s.LvTexte = {QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei")};
    struct Fall {
        int spalte;
        QVariant erwartet;
    };
    const Fall faelle[] = {
        {0, QStringLiteral("01.0010")},
        {1, QString()},
        {2, QStringLiteral("Absatz eins Absatz zwei")},
        {3, QString()},
        {4, QStringLiteral("W")},
        {5, QStringLiteral("C")},
        {6, QStringLiteral("AB")},
        {7, QStringLiteral("J")},
        {8, QStringLiteral("Z")},
        {9, 3.5},
        {10, QStringLiteral("m3")},
        {11, QStringLiteral("07")},
        {12, 1.25},
        {15, 0.25},
        {16, 4.0},
        {17, 31.0},
        {18, 32.5},
        {19, 11.0},
        {22, 14.0},
        {23, 21.0},
        {24, 22.0},
        {25, 9.5},
        {26, 30.0},  // the first two of the second group
        {27, 3.0},   // the first two of the first group
        {28, QStringLiteral("Liste")},
        {29, QStringLiteral("123456789")},
        {30, QStringLiteral("K1")},
        {31, QStringLiteral("Q")},
        {32, QStringLiteral("-12")},
        {33, QStringLiteral("eins")},
        {34, QStringLiteral("zwei")},
        {35, QStringLiteral("drei")},
        {36, QStringLiteral("N")},
        {37, QStringLiteral("N")},
        {38, QStringLiteral("Gewerk\r\nzwei")},
    };
    for (const Fall& f : faelle) {
        const QVariant v = aus(s, p, f.spalte);
        // The type is compared on its own because QVariant converts between number types when
        // comparing, so an integer 11 would pass for the double 11.0.
        EXPECT_EQ(v.typeId(), f.erwartet.typeId()) << f.spalte;
        EXPECT_EQ(v, f.erwartet) << f.spalte;
    }

    // Without price components, with no block, with no chains.
    LVPosSatz ohne = p;
    // Bit 33 turns the component columns 12 to 16 into empty texts, while columns 19 and 24 still
    // give their numbers. With no block, columns 25 to 27 give 0. With no chain, columns 2 and 28
    // give an invalid value but column 38 an empty text.
    zk::SetBit(ohne.Feld100, 33, true);
    ohne.PtrRechenblock = 0;
    ohne.Feld225 = ohne.Feld257 = ohne.Feld368 = 0;
    // Bit 12 is still set here; the blank in Feld63 is what makes column 36 empty instead of "N".
    ohne.Feld63 = QStringLiteral(" ");
    const Fall ohneFaelle[] = {
        {12, QString()}, {13, QString()},  {14, QString()}, {15, QString()}, {16, QString()},
        {19, 11.0},      {24, 22.0},       {25, 0.0},       {26, 0.0},       {27, 0.0},
        {2, QVariant()}, {28, QVariant()}, {38, QString()}, {36, QString()}, {37, QStringLiteral("J")},
    };
    for (const Fall& f : ohneFaelle) {
        const QVariant v = aus(s, ohne, f.spalte);
        EXPECT_EQ(v.typeId(), f.erwartet.typeId()) << f.spalte;
        EXPECT_EQ(v, f.erwartet) << f.spalte;
    }

    // A structure level gives empty texts in columns 36 and 37 whatever its flags.
    LVPosSatz stufe = p;
    stufe.Kenn = QStringLiteral("LG");
    zk::SetBit(stufe.Feld100, 33, true);
    // On a plain position the same flags would give "N" and "J".
    for (int spalte : {36, 37}) EXPECT_EQ(aus(s, stufe, spalte), QVariant(QString())) << spalte;
    EXPECT_EQ(aus(s, stufe, 3), QVariant(QStringLiteral("LG")));
    // A block beyond the file gives 0.
    stufe.PtrRechenblock = 99;
    EXPECT_EQ(aus(s, stufe, 25), QVariant(0.0));
    // Names are matched exactly: capitals and a blank at the end make this one unknown, and the
    // answer is an invalid value rather than an empty text.
    EXPECT_FALSE(zk::hours::ExportLVRecord(s, p, s.FeldNamen.at(3).toUpper() + QLatin1Char(' ')).isValid());
}

TEST_F(LVPositionenTest, PositionsExportedAndImportedAgainGiveTheSameBytes) {
    struct Fall {
        const char* nr;
        const char* kenn;
        const char* art;
        bool j, ohnePreis;
        double menge, anteil;
    };
    // A priced position, one without price and a structure level, since the flag columns follow
    // different rules for these three.
    const Fall faelle[] = {
        {"01.0010", "", "W", true, false, 12.345, 1.25},
        {"01.0020", "", "", false, true, 0.0, 0.0},
        {"01", "LG", "", false, false, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nr);
        // A position made by an import into one project, exported, and
        // imported into another project that starts the same.
        const auto zeile = [&](ExImContrLogik& s, const QStringList& zellen) {
            LVPosSatz p = Position(QString());
            for (int spalte = 0; spalte < s.FeldNamen.size(); ++spalte)
                EXPECT_TRUE(ein(s, p, spalte, zellen.value(spalte))) << spalte;
            return p;
        };
        QStringList zellen(39);
        zellen[0] = QString::fromLatin1(f.nr);
        zellen[2] = QStringLiteral("Langtext der Position");
        zellen[3] = QString::fromLatin1(f.kenn);
        zellen[4] = QString::fromLatin1(f.art);
        zellen[5] = QStringLiteral("V");
        zellen[7] = f.j ? QStringLiteral("J") : QStringLiteral("N");
        // The cells are written in German notation because the import reads them that way: 12.345
        // becomes "12,345", which the three decimals keep in full.
        zellen[9] = QLocale(QLocale::German).toString(f.menge);
        zellen[10] = QStringLiteral("m2");
        zellen[12] = QLocale(QLocale::German).toString(f.anteil);
        zellen[17] = QStringLiteral("2,5");
        zellen[28] = QStringLiteral("Liste");
        zellen[29] = QStringLiteral("123456789");
        // This cell must be filled, since an empty one fails in column 32.
        zellen[32] = QStringLiteral("3");
        zellen[37] = f.ohnePreis ? QStringLiteral("J") : QStringLiteral("N");

        zk::currentProject().gProjekt = path(QStringLiteral("A%1").arg(f.nr));
        PositionenSchreiben({});
        ExImContrLogik& a = lauf(0);
        const LVPosSatz erste = zeile(a, zellen);
        ExImContrLogik& aus1 = lauf(1);
        // No save takes place in this test, so the extension "89" of the LB number exists only in
        // the importing run. It is handed over here so that column 29 can export the whole number.
        aus1.LvZusatzfelder = std::move(a.LvZusatzfelder);
        QStringList zurueck;
        // The export gets a copy, because `erste` is the yardstick for the comparison at the end.
        LVPosSatz kopie = erste;
        for (int spalte = 0; spalte < aus1.FeldNamen.size(); ++spalte) {
            const QVariant v = aus(aus1, kopie, spalte);
            // Fifteen digits keep the numbers from being shortened on their way through the text.
            zurueck << (v.typeId() == QMetaType::Double
                            ? QLocale(QLocale::German).toString(v.toDouble(), 'g', 15)
                            : v.toString());
        }
        zk::currentProject().gProjekt = path(QStringLiteral("B%1").arg(f.nr));
        PositionenSchreiben({});
        ExImContrLogik& b = lauf(0);
        const LVPosSatz zweite = zeile(b, zurueck);
        // The records are compared with their chain starts included. That works because the second
        // project starts as empty as the first and the columns write their chains in the same
        // order.
        EXPECT_EQ(zweite.toBytes().toHex(), erste.toBytes().toHex());
        EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("B%1.PLT").arg(f.nr))),
                  zk::test::ReadFile(path(QStringLiteral("A%1.PLT").arg(f.nr))))
            << "the same chains";
    }
}

// Goes through RunExchange with the registered routines, because the additional fields get their
// place in the record only when the line is saved.
TEST_F(LVPositionenTest, SaveWritesTheAdditionalFieldsOfTheLineAtByte360) {
    PositionenSchreiben({Position(QStringLiteral("01.0010")), Position(QStringLiteral("01.0020"))});
    zk::hours::ExImSatzRoutinen routinen;
    zk::hours::LVArtenEinrichten(routinen);
    // The first number has eleven characters and needs the extension "89AB"; the second fits the
    // seven characters of the record exactly.
    zk::test::WriteFile(path(QStringLiteral("lb.csv")),
                        "OZ;LB\r\n01.0010;123456789AB\r\n01.0020;7654321\r\n");
    {
        zk::test::InteractionScope antworten;
        antworten->expectMessage(zk::Txt(6150));
        ExImContrLogik s;
        s.Aufsetzen(100, 0);
        s.SatzRoutinen = &routinen;
        s.DateiName = path(QStringLiteral("lb.csv"));
        s.FeldZuordnung = {s.FeldNamen.at(0) + QStringLiteral(" <==> OZ"),
                           s.FeldNamen.at(29) + QStringLiteral(" <==> LB")};
        UebernahmeOptionen o;
        o.set(UebernahmeOptionen::kNeueImportieren, true);
        // Field 0 is mapped but not switched on; column 29 is the one taken over into the existing
        // positions.
        o.setFeld(29, true);
        s.RunExchange(o);
        ASSERT_FALSE(s.Abbruch);
    }
    const QByteArray plv = zk::test::ReadFile(path(QStringLiteral("BAU.PLV")));
    const LVPosSatz eins = LVPosSatz::fromBytes(plv.mid(40 * 384, 384));
    const LVPosSatz zwei = LVPosSatz::fromBytes(plv.mid(41 * 384, 384));
    EXPECT_EQ(eins.Feld83, QStringLiteral("1234567"));
    ASSERT_GE(eins.Feld360, 2);
    EXPECT_EQ(zwei.Feld83, QStringLiteral("7654321"));
    HoursTest::OffeneDatei plt(path(QStringLiteral("BAU.PLT")), 202);
    ASSERT_TRUE(plt.offen);
    LVZusFelderCls z;
    z.ReadLVZuatzFelder(eins.Feld360, eins.PosNr, plt.kanal, plt.letzter);
    EXPECT_EQ(z.LBPosNrErweiterung(), QStringLiteral("89AB"));
    // Seven characters from the record and four from the extension, filled up with three blanks to
    // 14.
    EXPECT_EQ(z.GetExtendedLBNummer(eins.Feld83), QStringLiteral("123456789AB   "));
    // The second line's record holds its own blank extension, not the first line's.
    z.ReadLVZuatzFelder(zwei.Feld360, zwei.PosNr, plt.kanal, plt.letzter);
    // The same object held "89AB" after the first read, so reading must replace the extension even
    // when the new one is empty.
    EXPECT_EQ(z.LBPosNrErweiterung(), QString());
}

}  // namespace LVPositionenTestDetail

namespace LVPositionenTestDetail {

TEST_F(LVPositionenTest, BadCellsAreBoundedByTheirFields) {
    const QString lang(10000, QLatin1Char('z'));
    // One run and one record serve for the whole sequence, so a cell that spilled over its field
    // would also show in the final size.
    ExImContrLogik& s = lauf();
    LVPosSatz p = Position(QString());
    ASSERT_TRUE(ein(s, p, 0, lang));
    EXPECT_EQ(p.PosNr, QString(14, QLatin1Char('z')));
    ASSERT_TRUE(ein(s, p, 1, lang));
    EXPECT_EQ(p.Kurztext, QString(43, QLatin1Char('z')));
    // The 9957 characters beyond the short text take 97 lines of 103, which the chain still holds
    // in full.
    EXPECT_EQ(kette(s, QStringLiteral("K"), p.Feld217), QString(10000 - 43, QLatin1Char('z')));
    ASSERT_TRUE(ein(s, p, 2, QStringLiteral("Zeile 1\r\nZeile 2")));
    EXPECT_EQ(kette(s, QStringLiteral("L"), p.Feld225), QStringLiteral("Zeile 1\r\nZeile 2"));
    for (int spalte : {9, 12, 17, 23}) ASSERT_TRUE(ein(s, p, spalte, QStringLiteral("zwölf")));
    EXPECT_DOUBLE_EQ(p.Menge, 0.0);
    EXPECT_DOUBLE_EQ(p.Anteil1, 0.0);
    ASSERT_TRUE(ein(s, p, 10, QStringLiteral("m\r\n2")));
    // Four characters fit the field exactly, and the line break among them is kept as it is.
    EXPECT_EQ(p.Einheit, QStringLiteral("m\r\n2"));
    ASSERT_TRUE(ein(s, p, 30, lang));
    EXPECT_EQ(p.Feld90, QString(6, QLatin1Char('z')));
    // Ten thousand letters are no number, so this column refuses the cell, where the text columns
    // above cut it to their width.
    EXPECT_FALSE(ein(s, p, 32, lang));
    EXPECT_EQ(p.toBytes().size(), 384);
}

}  // namespace LVPositionenTestDetail
