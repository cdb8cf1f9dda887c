// Filling a phase from a project's bill of quantities: the entries of a new
// phase member by member, the header and its particulars, the exchange
// file's phase (its entries kept, a missing one taken from the LV, a
// missing file, duplicate numbers), a bill without positions, and a failure
// in each block ending with Nothing, its message and every channel closed.
#include <string>

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/LVFillAngaben.h"
#include "a2063/core/LVFillPosition.h"
#include "a2063/core/LVFillTexte.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/Paths.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/HeaderIo.h"
#include "base/storage/RecordFileStore.h"
#include "base/storage/tests/RecordingProgress.h"

namespace FillPhaseFromLVTest {

using namespace zk::a2063;

// The literals hold umlauts, as in "Geräte" and "Jänner", so they must be read as UTF-8.
QString Q(const char* t) { return QString::fromUtf8(t); }

// Tests lay down a project with LVAnlegen, change single records with SatzAendern or the exchange
// file with XPlvAblegen, and then run the fill with args(). The order counts, since the fill reads
// what lies on disk at that moment.
class FillPhase : public LVExportFixture {};

TEST(FillPosition, TheQuantityABasisChooses) {
    GLTyp::LVPosSatz s;
    // Each field has a value of its own, so the result tells which one was chosen.
    s.Menge = 1;
    s.Feld117 = 6;
    s.Feld125 = 7;
    s.Feld133 = 11;
    s.Feld141 = 12;
    s.Feld149 = 13;
    s.Feld157 = 14;
    // Bases 1 to 4 and 6 and 7 have their own field; 0, 5 and numbers outside the range, such as 8
    // and -1, fall back to Menge.
    const std::vector<std::pair<qint32, double>> faelle = {{0, 1}, {1, 11}, {2, 12}, {3, 13}, {4, 14},
                                                           {5, 1}, {6, 6},  {7, 7},  {8, 1},  {-1, 1}};
    for (const auto& [basis, menge] : faelle) EXPECT_EQ(GetMengeNachBasis(basis, s), menge) << basis;
}

TEST(FillPosition, OnlyPricesStrictlyBetweenTheBoundsAreRounded) {
    // 0.009 would become 0.01 if it were rounded, so it shows the lower bound, and 0.015 shows
    // that the upper bound itself is left alone. In between, 0.012 and 0.0149 both become 0.01.
    const std::vector<std::pair<double, double>> faelle = {
        {0.009, 0.009}, {0.012, 0.01}, {0.0149, 0.01}, {0.015, 0.015}, {0.5, 0.5}};
    for (const auto& [vorher, nachher] : faelle) {
        GLTyp::LVPosSatz s;
        s.Anteil1 = vorher;
        s.Anteil2 = vorher;
        // The third component gets the same value to show that only the first two are rounded.
        s.Anteil3 = vorher;
        KleinePreiseRunden(s);
        EXPECT_DOUBLE_EQ(s.Anteil1, nachher) << vorher;
        EXPECT_DOUBLE_EQ(s.Anteil2, nachher) << vorher;
        EXPECT_DOUBLE_EQ(s.Anteil3, vorher);
    }
}

TEST(FillPosition, KindsOfLevelCodesAndVariants) {
    // Case does not matter, U1 and U2 count as UG, two blanks are a position, and an unknown code
    // gives -1.
    const std::vector<std::pair<const char*, qint32>> arten = {{"HG", 0}, {"og", 1}, {"LG", 2}, {"UG", 3},
                                                               {"U1", 3}, {"U2", 3}, {"GP", 4}, {"  ", 5},
                                                               {"--", 6}, {"XX", -1}};
    for (const auto& [kenn, art] : arten) EXPECT_EQ(EintragArt(Q(kenn)), art) << kenn;
    // The inputs m, g, code and normal come first in meaning; gesetzt, art, gruppe and kennung are
    // what must come out.
    struct Fall {
        const char *m, *g, *code;
        bool normal;
        bool gesetzt;
        qint32 art, gruppe;
        const char* kennung;
    };
    // W with a digit is a variant of that group (2, 3), W without one gives 1 and group 0, and E
    // gives 3 whatever the group says. With a blank m, "0" gives 1, a letter sets nothing, and the
    // rest give 0. The last row repeats the first as a normal position and must lose everything.
    const Fall faelle[] = {
        {"W", "3", "V", false, true, 2, 3, "V"},   {"W", " ", "", false, true, 1, 0, ""},
        {"W", "A", "", false, true, 1, 0, ""},     {"E", "5", " X ", false, true, 3, 0, "X"},
        {" ", "7", "", false, true, 0, 0, ""},     {" ", " ", "V2", false, true, 0, 0, "V2"},
        {" ", "0", "V2", false, true, 1, 0, "V2"}, {" ", "B", "V2", false, false, 0, 0, "V2"},
        {"W", "3", "V", true, true, 0, 0, ""},
    };
    for (const Fall& f : faelle) {
        const VariantenAngaben v = VariantenAus(Q(f.m), Q(f.g), Q(f.code), f.normal);
        EXPECT_EQ(v.gesetzt, f.gesetzt) << f.m << f.g << f.code;
        // When nothing is set, art and gruppe carry no meaning and are not compared; the
        // identifier is.
        if (v.gesetzt) {
            EXPECT_EQ(v.art, f.art) << f.m << f.g << f.code;
            EXPECT_EQ(v.gruppe, f.gruppe) << f.m << f.g << f.code;
        }
        EXPECT_EQ(v.kennung, Q(f.kennung));
    }
}

TEST(FillPosition, FlagBitsCodesAndDescriptionKind) {
    GLTyp::LVPosSatz s;
    s.Kenn = Q("  ");
    // Eight bytes give 64 flag bits, enough for bit 33; only the two set next are on.
    s.Feld100 = QByteArray(8, '\0');
    zk::SetBit(s.Feld100, 1, true);
    zk::SetBit(s.Feld100, 33, true);
    s.Feld353 = Q("k");
    struct Fall {
        const char* kennzahl;
        qint32 vorher, nachher;
    };
    // A blank code gives 1 and a number gives itself, while "x1" leaves the value as it was. The 7
    // set beforehand makes that last case visible.
    for (const Fall& f : {Fall{"  ", 7, 1}, Fall{"12", 7, 12}, Fall{"x1", 7, 7}}) {
        AbfComPosition pos;
        pos.TextDaten = std::make_shared<AbfComTextDaten>();
        pos.Kennzahl = f.vorher;
        s.Feld71 = Q(f.kennzahl);
        MerkmaleAusSatz(s, false, pos);
        EXPECT_EQ(pos.Kennzahl, f.nachher) << f.kennzahl;
        EXPECT_TRUE(pos.Merkmal1);
        EXPECT_TRUE(pos.Merkmal33);
        EXPECT_FALSE(pos.Merkmal16);
        EXPECT_FALSE(pos.Zusatzmerkmal);
        // The record holds a small k; the position must get the capital.
        EXPECT_EQ(pos.Kennbuchstabe, Q("K"));
        EXPECT_EQ(pos.TextDaten->TextArt, 2);
    }
    AbfComPosition pos;
    // Bit 33 is still set in the record, but with true as second argument it must not reach the
    // position.
    MerkmaleAusSatz(s, true, pos);  // an invoice print runs
    EXPECT_FALSE(pos.Merkmal33);
    EXPECT_FALSE(pos.TextDaten);  // no description is made
    // The same record as a group instead of a position: the description kind is 0 where it was 2.
    s.Kenn = Q("OG");
    pos.TextDaten = std::make_shared<AbfComTextDaten>();
    MerkmaleAusSatz(s, false, pos);
    EXPECT_EQ(pos.TextDaten->TextArt, 0);
}

TEST(FillPosition, PerformanceReportFieldsOfPositionsOnly) {
    LVZusFelderCls felder;
    // The blanks around the value must be gone in the position.
    felder.LeistungsmeldungVidivu_PSP(Q(" P.1 "));
    felder.LeistungsmeldungVidivu_Risk(Q("R2"));
    felder.LeistungsmeldungVidivu_Status(Q("S3"));
    GLTyp::LVPosSatz s;
    s.Feld197 = 4.5;
    // 5 and 6 are the kinds of blank and "--" codes, 1 is an OG group. The group must keep its
    // empty defaults although the record and the extra fields hold values.
    for (qint32 art : {5, 6, 1}) {
        AbfComPosition pos;
        pos.Art = art;
        ZusatzAngabenSetzen(felder, s, pos);
        EXPECT_EQ(pos.LeistungsmeldungPSP, art == 1 ? QString() : Q("P.1")) << art;
        EXPECT_EQ(pos.LeistungsmeldungRisiko, art == 1 ? QString() : Q("R2")) << art;
        EXPECT_EQ(pos.LeistungsmeldungStatus, art == 1 ? QString() : Q("S3")) << art;
        EXPECT_DOUBLE_EQ(pos.LeistungsmeldungWert, art == 1 ? 0 : 4.5) << art;
    }
}

TEST_F(FillPhase, ANewPhaseHoldsEveryRecordMemberByMember) {
    LVAnlegen(standardLV());
    auto a = args();
    a.bCreateNewPhaseFromLV = true;
    // Chooses the quantity basis; the 25 expected for the first position below is the quantity of
    // basis 1.
    a.MgBase = 1;
    const auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    ASSERT_EQ(phase->PositionsListe.Count(), 10);
    // Five levels come first, one of each kind, then five positions. Index 5 is therefore the
    // first position here and in the tests below.
    const std::vector<qint32> arten = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(phase->PositionsListe.GetItem(i)->Art, arten[size_t(i)]) << i;
    const auto p1 = phase->PositionsListe.GetItem(5);
    EXPECT_EQ(p1->PosNr, Q("010101010101  "));  // as stored
    EXPECT_EQ(p1->Einheit, Q("m3  "));
    EXPECT_DOUBLE_EQ(p1->Menge, 25);  // quantity 1
    EXPECT_EQ(p1->Variantenart, 0);
    ASSERT_TRUE(p1->TextDaten);
    EXPECT_EQ(p1->TextDaten->Kurztext, Q("Aushub Klasse 3"));
    EXPECT_EQ(p1->TextDaten->Langtext, Q("<h2>Langtext der Position</h2><h2>zweite Zeile</h2>"));
    EXPECT_EQ(p1->TextDaten->Kommentar, Q("<h2>Notiz</h2>"));
    EXPECT_EQ(p1->TextDaten->Zusatztext, Q("Liste der Position"));
    ASSERT_TRUE(p1->PositionsPreis);
    EXPECT_DOUBLE_EQ(p1->PositionsPreis->Anteil1, 10);
    EXPECT_DOUBLE_EQ(p1->PositionsPreis->Anteil2, 2.5);
    // The unit price is the sum of the components: 10 and 2.5.
    EXPECT_DOUBLE_EQ(p1->PositionsPreis->Einheitspreis, 12.5);
    EXPECT_DOUBLE_EQ(phase->PositionsListe.GetItem(6)->PositionsPreis->Anteil1, 0.01);  // 0.012 rounded
    EXPECT_EQ(phase->PositionsListe.GetItem(7)->Variantenart, 2);
    EXPECT_EQ(phase->PositionsListe.GetItem(7)->Variantengruppe, 1);
    EXPECT_EQ(phase->PositionsListe.GetItem(7)->Variantenkennung, Q("V1"));
    EXPECT_EQ(phase->PositionsListe.GetItem(8)->Variantenart, 3);
    const auto gruppe = phase->PositionsListe.GetItem(0);
    EXPECT_EQ(gruppe->TextDaten->Kurztext, Q("Baumeister"));
    // A level entry has a short text but neither price nor unit.
    EXPECT_FALSE(gruppe->PositionsPreis);
    EXPECT_TRUE(gruppe->Einheit.isEmpty());
    // A new phase is not compared with an exchange file, so no number is listed as taken over.
    EXPECT_TRUE(engine->AusLVUebernommen().isEmpty());

    // Without the split into components the whole 12.5 goes into the first one.
    a.bExportPA = false;
    // Index 7 was variant V1 of group 1 above and must now look like an ordinary position.
    a.ExportAsNormalPos = true;
    a.OnXHTMLEditConvert = nullptr;  // no edit control: no formatted texts
    const auto ohne = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(ohne);
    EXPECT_DOUBLE_EQ(ohne->PositionsListe.GetItem(5)->PositionsPreis->Anteil1, 12.5);
    EXPECT_DOUBLE_EQ(ohne->PositionsListe.GetItem(5)->PositionsPreis->Anteil2, 0);
    EXPECT_DOUBLE_EQ(ohne->PositionsListe.GetItem(5)->PositionsPreis->Einheitspreis, 12.5);
    EXPECT_EQ(ohne->PositionsListe.GetItem(7)->Variantenart, 0);
    EXPECT_TRUE(ohne->PositionsListe.GetItem(7)->Variantenkennung.isEmpty());
    EXPECT_TRUE(ohne->PositionsListe.GetItem(5)->TextDaten->Langtext.isEmpty());
    // The additional text still comes, as it does not need the edit control that the long text
    // needs.
    EXPECT_EQ(ohne->PositionsListe.GetItem(5)->TextDaten->Zusatztext, Q("Liste der Position"));
}

TEST_F(FillPhase, TheHeaderAndTheCarrierParticulars) {
    // jahr leads to version and lvArt to phasenArt; the two pairs are independent and only share a
    // row.
    struct Fall {
        qint16 jahr;
        qint32 lvArt;
        qint32 version;
        qint32 phasenArt;
    };
    for (const Fall& f :
         std::vector<Fall>{{2021, 3, 3, 4}, {2015, 1, 2, 2}, {2009, 10, 1, 11}, {0, 11, 1, 7}}) {
        LVAnlegen(standardLV(), f.jahr);
        AbfComPhase alt;
        // The exchange file's kind is 7. The first three rows must replace it with 4, 2 and 11,
        // while the row with LvArt 11 must end with 7.
        alt.PhasenArt = 7;
        alt.Header = std::make_shared<AbfComHeader>();
        alt.Header->Bezeichnung = Q("aus der XPLV");
        XPlvAblegen(alt);
        auto a = args();
        a.LvArt = f.lvArt;
        const auto phase = engine->FillPhaseFromLV(a);
        ASSERT_TRUE(phase) << f.jahr;
        EXPECT_EQ(phase->A2063Version, f.version) << f.jahr;
        EXPECT_EQ(phase->PhasenArt, f.phasenArt) << f.lvArt;
        ASSERT_TRUE(phase->Header && phase->Header->Preisangaben);
        // The phase is not a new one, so the header's name must come through from the exchange
        // file while prices and currency are filled in.
        EXPECT_EQ(phase->Header->Bezeichnung, Q("aus der XPLV"));
        EXPECT_EQ(phase->Header->Preisangaben->Waehrung, Q("EUR"));
        EXPECT_EQ(phase->Header->Preisangaben->Anteilname1, Q("Lohn"));
        EXPECT_EQ(phase->Header->Preisangaben->Anteilname2, Q("Sonstiges"));
        EXPECT_FALSE(phase->Header->Preisangaben->OhneAufgliederung);
        EXPECT_TRUE(phase->Header->Preisangaben->Anteilname3.isEmpty());  // two components in use
        ASSERT_TRUE(phase->Datentraeger);
        EXPECT_EQ(phase->Datentraeger->Dateiname, Q("Bau.onlv"));
        EXPECT_EQ(phase->Datentraeger->Datum, QDate::currentDate());
        EXPECT_EQ(phase->Datentraeger->Programmversion, Q("7.02.648"));
        // The exchange file lacked every record: each taken from the LV.
        EXPECT_EQ(engine->AusLVUebernommen().size(), 10);
    }
    // Three components: the third name too.
    SatzAendern(kLVKopfSatz, [](GLTyp::LVPosSatz& s) {
        // SatzAendern hands out a position record whatever the number, so the header record is
        // read from its bytes, changed and turned back. Assigning through a position field would
        // hit the wrong bytes.
        GLTyp::LVKopfSatz k = GLTyp::LVKopfSatz::fromBytes(s.toBytes());
        k.Anteil3Titel = Q("Geräte");
        s = GLTyp::LVPosSatz::fromBytes(k.toBytes());
    });
    const auto drei = engine->FillPhaseFromLV(args());
    ASSERT_TRUE(drei);
    EXPECT_EQ(drei->Header->Preisangaben->Anteilname3, Q("Geräte"));
    // Only the third title was added, so the fourth name must stay empty.
    EXPECT_TRUE(drei->Header->Preisangaben->Anteilname4.isEmpty());
    EXPECT_FALSE(drei->Header->Preisangaben->OhneAufgliederung);
    // Without a carrier the name part of the project path.
    auto a = args();
    // With no carrier file the name must come from somewhere else, here the last part of the
    // project path.
    a.strONLVFile.clear();
    const auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->Datentraeger->Dateiname, Q("Bau"));
}

TEST_F(FillPhase, AnEmptyOptionalGapIsWrittenBackWithDotsFrom2015On) {
    auto lv = standardLV();
    // The list's index 5 is the first position, the same index as in the filled phase.
    lv[5].lang = "Wert <blo /> Ende";
    const QString punkte = Q("<blo> .......... </blo>");
    for (qint16 jahr : {2009, 2021}) {
        LVAnlegen(lv, jahr);
        auto a = args();
        a.bCreateNewPhaseFromLV = true;
        auto phase = engine->FillPhaseFromLV(a);
        ASSERT_TRUE(phase);
        // One year on each side of the limit: the dots must appear for 2021 and must not for 2009.
        EXPECT_EQ(phase->PositionsListe.GetItem(5)->TextDaten->Langtext.contains(punkte), jahr == 2021)
            << jahr;
        // Written back: the chain holds the dots whatever reads it next.
        SatzAendern(kLVAustauschSatz, [](GLTyp::LVPosSatz& s) {
            // The version is set back to 2009 so that the second fill adds no dots by itself; dots
            // found then can only come from the stored chain.
            GLTyp::LVAustauschSatz x = GLTyp::LVAustauschSatz::fromBytes(s.toBytes());
            x.A2063Version = 2009;
            s = GLTyp::LVPosSatz::fromBytes(x.toBytes());
        });
        phase = engine->FillPhaseFromLV(a);
        ASSERT_TRUE(phase);
        // For 2009 the first fill wrote nothing, so the second must not find dots either.
        EXPECT_EQ(phase->PositionsListe.GetItem(5)->TextDaten->Langtext.contains(punkte), jahr == 2021)
            << jahr;
    }
}

// The chains of `plt` as a file of the older form holds them: no line count
// in a chain's first block (each read follows the chain to its end).
void ZeilenzahlenLoeschen(const QString& plt) {
    QFile f(plt);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The whole file is changed in memory and written back at the same length, so no block moves.
    QByteArray b = f.readAll();
    // The file begins with the number of its highest block, in little-endian order whatever the
    // machine.
    const qint32 hoechster = qFromLittleEndian<qint32>(b.constData());
    ASSERT_GT(hoechster, 1);
    // The blocks are of equal size, so the length must divide evenly by their number; the quotient
    // is the block size used below.
    ASSERT_EQ(b.size() % hoechster, 0);
    const qsizetype groesse = b.size() / hoechster;
    // Counting starts at 2, because block 1 begins with the highest block number and clearing it
    // would make the file unreadable.
    for (qint32 n = 2; n <= hoechster; ++n) {
        // Blocks are numbered from 1, so block n starts n - 1 block sizes into the file.
        char* block = b.data() + (n - 1) * groesse;
        // A 1 in the two bytes at offset 8 marks a chain's first block. Only there do the first
        // four bytes hold the line count, so other blocks are left alone.
        if (qFromLittleEndian<qint16>(block + 8) == 1) qToLittleEndian<qint32>(0, block);
    }
    // Reading moved the position to the end; without going back the write would add a second copy
    // behind the first.
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(b), b.size());
}

// Long texts about the edges of the short first read of a chain come whole,
// with and without the line count in the chain's first block, and a gap
// filled with dots is written back even where it needs a line more.
TEST_F(FillPhase, ALongTextComesWholeAndItsGapIsWrittenBack) {
    const QString punkte = Q("<blo> .......... </blo>");
    for (bool ohneZahl : {false, true}) {
        // 15 to 18 lie close around the edge of the first read, 1 and 40 well away from it on both
        // sides.
        for (int zeilen : {1, 15, 16, 17, 18, 40}) {
            std::string lang;
            // A line counts as 103 characters, and the words stop once fewer than 41 are left. For
            // one line that is at 63 characters or a few more, so the gap and " Schluss", 15
            // characters, still fit in it.
            for (int i = 0; lang.size() + 40 < size_t(zeilen) * 103; ++i)
                lang += "Wort" + std::to_string(i) + " ";
            lang += "<blo /> Schluss";
            auto lv = standardLV();
            lv[5].lang = lang.c_str();
            LVAnlegen(lv, 2021);
            // This must follow LVAnlegen, which writes the text file that is changed here.
            if (ohneZahl) ZeilenzahlenLoeschen(path(QStringLiteral("Bau.PLT")));
            auto a = args();
            a.bCreateNewPhaseFromLV = true;
            // The first fill turns the gap of 7 characters into one of 23 and stores it; the
            // second reads the stored text. A chain that was written back wrongly shows only in
            // the second.
            for (int lauf = 1; lauf <= 2; ++lauf) {
                const auto phase = engine->FillPhaseFromLV(a);
                ASSERT_TRUE(phase) << zeilen << " lines, fill " << lauf;
                const QString t = phase->PositionsListe.GetItem(5)->TextDaten->Langtext;
                // The first word and the closing word are both looked for, so a text cut off at
                // either end is noticed.
                EXPECT_TRUE(t.contains(Q("Wort0 "))) << zeilen << " lines, fill " << lauf;
                EXPECT_TRUE(t.contains(punkte + Q(" Schluss")))
                    << zeilen << " lines, without count " << ohneZahl << ", fill " << lauf;
            }
        }
    }
}

TEST_F(FillPhase, FlagBit33AndTheCostEstimateVariantsPrices) {
    LVAnlegen(standardLV());
    // The entries are records 41 to 50, so record 46 is index 5, the first position.
    SatzAendern(46, [](GLTyp::LVPosSatz& s) {
        s.Feld100 = QByteArray(8, '\0');
        zk::SetBit(s.Feld100, 33, true);
    });
    auto a = args();
    a.bCreateNewPhaseFromLV = true;
    auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    EXPECT_TRUE(phase->PositionsListe.GetItem(5)->Merkmal33);
    // The flag takes the price away, while the next position, without the flag, keeps its own.
    EXPECT_DOUBLE_EQ(phase->PositionsListe.GetItem(5)->PositionsPreis->Einheitspreis, 0);
    EXPECT_DOUBLE_EQ(phase->PositionsListe.GetItem(6)->PositionsPreis->Anteil1, 0.01);

    // The variant's records in the ".PVR": their prices, the flag cleared.
    QString pvr = path(Q("Bau.PVR"));
    qint16 k = 0;
    qint32 l = 0;
    bool o = false;
    // Two opens, one after the other: the first puts the missing file there, the second gives the
    // channel that the records are written through.
    ASSERT_TRUE(BIBModul01::DB_Open(pvr, 999, k, l, o));
    ASSERT_TRUE(BIBModul01::DB_Open(pvr, 100, k, l, o));
    for (qint32 r = 41; r <= 50; ++r) {
        GLTyp::LVPosSatz v;
        // The first component is the record's own number, so a price in the phase tells which
        // record it came from.
        v.Anteil1 = r;
        v.Anteil2 = 1;
        ASSERT_TRUE(zk::storage::PutRecord(k, r, v.toBytes()).ok());
    }
    // The records were put directly, so the file's last record number has to be set as well.
    ASSERT_TRUE(zk::storage::WriteLastRecord(k, 50).ok());
    BIBModul01::DB_Close(k, o);
    // The variant gets a text file beside its records, here a plain copy of the project's.
    QFile::copy(path(Q("Bau.PLT")), path(Q("Bau.PVT")));
    // From here the prices come from the variant's records instead of the project's own.
    a.KAVarExport = -1;
    phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    const auto p = phase->PositionsListe.GetItem(5);
    EXPECT_FALSE(p->Merkmal33);
    EXPECT_DOUBLE_EQ(p->PositionsPreis->Anteil1, 46);
    // Record 46 has 46 and 1, which makes 47; index 6 below is record 47 and has 47 as its first
    // component.
    EXPECT_DOUBLE_EQ(p->PositionsPreis->Einheitspreis, 47);
    EXPECT_DOUBLE_EQ(phase->PositionsListe.GetItem(6)->PositionsPreis->Anteil1, 47);
    EXPECT_TRUE(NichtMehrOffen("Bau.PVR"));
}

TEST_F(FillPhase, TheQuantityCalculationOnlyWhenAskedFor) {
    LVAnlegen(standardLV());
    const qint32 erste = RechnungAnlegen("010101010101", {{"2*1,25", 2.5}, {"3*2", 6}});
    ASSERT_GT(erste, 0);
    // Record 46 is made to point to the first line of the calculation; without this the lines
    // would belong to no position.
    SatzAendern(46, [erste](GLTyp::LVPosSatz& s) { s.Feld277 = erste; });
    auto a = args();
    a.bCreateNewPhaseFromLV = true;
    auto ohne = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(ohne);
    // The record already points to its lines, so the empty list shows that the switch decides and
    // not the data.
    EXPECT_EQ(ohne->PositionsListe.GetItem(5)->Berechnungszeilen.Count(), 0);
    a.bExportBerechneteMengen = true;
    auto mit = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(mit);
    const auto& zeilen = mit->PositionsListe.GetItem(5)->Berechnungszeilen;
    ASSERT_EQ(zeilen.Count(), 2);
    ASSERT_TRUE(zeilen.GetItem(0)->Inhalt);
    // The formula must come back as it was typed, with its decimal comma.
    EXPECT_EQ(zeilen.GetItem(0)->Inhalt->FreieFormel, Q("2*1,25"));
    EXPECT_DOUBLE_EQ(zeilen.GetItem(1)->Inhalt->Ergebnis, 6);
    // The next position has no calculation and must not inherit the lines of the one before.
    EXPECT_EQ(mit->PositionsListe.GetItem(6)->Berechnungszeilen.Count(), 0);
}

TEST_F(FillPhase, PicturesLinkedByIdentifierComeFromTheDocumentFolder) {
    LVAnlegen(standardLV());
    AbfComPhase xplv;
    xplv.Header = std::make_shared<AbfComHeader>();
    // Only G1 gets a picture file. G3 has none, ".." is no file name, and G4 names a folder
    // outside the document folder.
    for (const char* id : {"G1", "G3", "..", "G4"}) {
        auto g = xplv.Header->Grafiken.Add();
        g->Id = Q(id);
        g->Ordner = Q(id) == Q("G4") ? Q("../aussen") : Q("Bilder");
    }
    auto p = xplv.PositionsListe.Add();
    p->PosNr = Q("010101010101");
    // G2 is linked here but missing in the header, so the fill has an identifier it cannot
    // resolve.
    for (const char* id : {"G1", "G2", "G3", "..", "G4"}) p->Grafiken.Add()->Id = Q(id);
    XPlvAblegen(xplv);
    const QString doku = BIBModul01::DokuOrdnerName();
    ASSERT_TRUE(QDir().mkpath(doku + Q("/Bilder")));
    QFile bild(doku + Q("/Bilder/G1"));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.write("PNGDATEN");
    // Closed before the fill, so that the bytes are on disk when the picture is read.
    bild.close();
    auto a = args();
    const auto ohne = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(ohne);
    // The file is there, but without bExportGrafiken it is not read.
    EXPECT_TRUE(ohne->Header->Grafiken.GetItem(0)->Daten.isEmpty());
    a.bExportGrafiken = true;
    const auto mit = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(mit);
    EXPECT_EQ(mit->Header->Grafiken.GetItem(0)->Daten, QByteArray("PNGDATEN"));
    EXPECT_EQ(mit->Header->Grafiken.GetItem(0)->Dateiname, Q("G1"));
    // The indexes are those of the header, without G2: G3, ".." and G4.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(mit->Header->Grafiken.GetItem(i)->Daten.isEmpty()) << i;
}

TEST_F(FillPhase, TheAKZListFromTheSearchTableAndTheVATLine) {
    LVAnlegen(standardLV());
    auto a = args();
    a.bCreateNewPhaseFromLV = true;
    // Without a search table the list stays as it was.
    auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->Header->AKZListe.Count(), 0);
    // The VAT line does not depend on the search table and is there already.
    ASSERT_EQ(phase->Header->UStListe.Count(), 1);
    EXPECT_DOUBLE_EQ(phase->Header->UStListe.GetItem(0)->Satz, 20);

    // The own code and the longer name win where they are given: K1 becomes A1 with
    // Kellergeschoss. K2 has neither and keeps its own, K3 has only the longer name, and the entry
    // of kind L must not appear.
    SuchEintrag("C", "K1", "Keller", "A1", "Kellergeschoss");
    SuchEintrag("C", "K2", "Erdgeschoss");
    SuchEintrag("C", "K3", "Dach", "", "Dachgeschoss");
    SuchEintrag("L", "202401", "Jänner");
    phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    QStringList akz;
    for (const auto& e : phase->Header->AKZListe) akz << e->Code + u'=' + e->Bezeichnung;
    EXPECT_EQ(akz, (QStringList{Q("A1=Kellergeschoss"), Q("K2=Erdgeschoss"), Q("K3=Dachgeschoss")}));
}

TEST_F(FillPhase, TheExchangeFilesEntriesAreKeptAndAMissingOneIsTakenFromTheLV) {
    LVAnlegen(standardLV());
    auto a = args();
    a.bCreateNewPhaseFromLV = true;
    // This phase serves as the pattern: its numbers go into the exchange file, and the result is
    // compared with it.
    auto voll = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(voll);
    // The exchange file without the second position, its first with a text of its own.
    AbfComPhase xplv;
    for (int i = 0; i < voll->PositionsListe.Count(); ++i) {
        // Index 6 is position 010101010102, the one the fill must then take from the LV.
        if (i == 6) continue;
        auto p = std::make_shared<AbfComPosition>();
        p->PosNr = voll->PositionsListe.GetItem(i)->PosNr;
        p->TextDaten = std::make_shared<AbfComTextDaten>();
        // A comment with the index tells later whether the entry came from the exchange file.
        p->TextDaten->Kommentar = Q("Kommentar %1").arg(i);
        xplv.PositionsListe.Add(p);
    }
    XPlvAblegen(xplv);
    a.bCreateNewPhaseFromLV = false;
    const auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    ASSERT_EQ(phase->PositionsListe.Count(), 10);
    // The number is listed without the trailing blanks that the stored one has.
    EXPECT_EQ(engine->AusLVUebernommen(), QStringList{Q("010101010102")});
    // In record order, the one taken over at its place.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(phase->PositionsListe.GetItem(i)->PosNr, voll->PositionsListe.GetItem(i)->PosNr) << i;
    // The exchange file's comment stays where the LV has none.
    EXPECT_EQ(phase->PositionsListe.GetItem(4)->TextDaten->Kommentar, Q("Kommentar 4"));
    // The LV has a note of its own for this position, and it replaces "Kommentar 5".
    EXPECT_EQ(phase->PositionsListe.GetItem(5)->TextDaten->Kommentar, Q("<h2>Notiz</h2>"));
    EXPECT_EQ(phase->PositionsListe.GetItem(5)->TextDaten->Kurztext, Q("Aushub Klasse 3"));
    // The missing entry did not just get a number; its texts come from the LV too.
    EXPECT_EQ(phase->PositionsListe.GetItem(6)->TextDaten->Kurztext, Q("Aushub Klasse 4"));
}

TEST_F(FillPhase, WithoutPositionsOrWithDuplicateNumbersTheResultIsNothing) {
    // A bill without records is no error: there is no phase, but no message either.
    LVAnlegen({});
    EXPECT_FALSE(engine->FillPhaseFromLV(args()));
    EXPECT_TRUE(ui().shownMessages().empty());

    LVAnlegen(standardLV());
    AbfComPhase doppelt;
    // Only the flag is set, without entries that really repeat a number; the fill is expected to
    // go by the flag.
    doppelt.DoppeltePositionsnummern = true;
    XPlvAblegen(doppelt);
    ui().expectMessage(zk::Txt(48695));
    EXPECT_FALSE(engine->FillPhaseFromLV(args()));
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    const QString leer = Q("\n\n");
    // The message is made of four texts with a blank line between each pair.
    EXPECT_EQ(ui().shownMessages()[0].text,
              zk::Txt(48695) + leer + zk::Txt(48700) + leer + zk::Txt(48705) + leer + zk::Txt(48710));
    EXPECT_EQ(ui().shownMessages()[0].title, zk::Txt(780));
    // Every channel was closed.
    EXPECT_TRUE(NichtMehrOffen("Bau.PLV"));
}

TEST_F(FillPhase, AFailureInABlockIsReportedAndGivesNothing) {
    using F = MemoryExchangeLibrary::Fehlerstelle;
    LVAnlegen(standardLV());
    // An empty phase is stored so that the exchange file exists and the failure comes from the
    // library, not from a missing file.
    XPlvAblegen(AbfComPhase{});
    const QString traeger = path(Q("Bau.onlv"));
    for (F stelle : {F::Laden, F::NaechsterAufruf}) {
        // The engine's own object comes first; the fill's object is the next.
        bibliotheken.clear();
        // The list of libraries made so far serves as the counter: it is empty when the engine
        // makes its own, which stays sound, and no longer empty when the fill asks for one, which
        // gets the fault.
        engine = std::make_unique<ABFComCls>([this, stelle](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
            auto b = std::make_unique<MemoryExchangeLibrary>(store);
            if (!bibliotheken.empty()) b->fehlerBei(stelle);
            bibliotheken.push_back(b.get());
            return b;
        });
        // Installed before the fill so that the progress calls are recorded from the start.
        zk::test::RecordingProgressScope status;
        ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(46670), {traeger}));
        EXPECT_FALSE(engine->FillPhaseFromLV(args()));
        ASSERT_FALSE(ui().shownMessages().empty());
        EXPECT_EQ(ui().shownMessages().back().title, zk::Txt(1110));
        // Only the beginning is compared, as more may follow the text with the file name.
        EXPECT_TRUE(ui().shownMessages().back().text.startsWith(
            zk::AppHelper::FillPlaceholders(zk::Txt(46670), {traeger})));
        ASSERT_FALSE(status->calls.empty());
        // The progress display must be ended on the failing path too, or it would stay on screen.
        EXPECT_EQ(status->calls.back().aktion, zk::StatusAction::EndProgress);
        ASSERT_EQ(bibliotheken.size(), 2u);
        // The fill's own library must have been closed despite the failure.
        EXPECT_GE(bibliotheken[1]->aufrufeXPlvClose(), 1);
    }
    // A record that cannot be read fails the walk (DOING).
    SatzAendern(45, [](GLTyp::LVPosSatz& s) { s.Feld257 = 99999; });
    ui().expectMessage(Q("Folgedaten"));  // the storage layer's report of the damaged chain
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(46670), {traeger}));
    auto a = args();
    // A new phase is asked for.
    a.bCreateNewPhaseFromLV = true;
    EXPECT_FALSE(engine->FillPhaseFromLV(a));
}

}  // namespace FillPhaseFromLVTest

namespace FillTexteTest {

using namespace zk::a2063;

TEST(FillTexte, EmptyOptionalGapsGetDotsAndBlankBidderGapsADash) {
    // The two gaps differ only in the blank before the slash: "<blo />" gets the dots, "<blo/>"
    // must stay as it is.
    QString t = QStringLiteral("a <blo /> b <blo/> c");
    EXPECT_TRUE(LueckenPunkteSetzen(t));
    EXPECT_EQ(t, QStringLiteral("a <blo> .......... </blo> b <blo/> c"));
    QString ohne = QStringLiteral("nichts");
    // The return value tells whether the text was changed, so an untouched one can be told apart.
    EXPECT_FALSE(LueckenPunkteSetzen(ohne));
    // A gap that is empty or holds only blanks gets the dash, a filled one keeps its value, and an
    // opening tag without its closing one is left alone.
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"<bl></bl>", "<bl>-</bl>"},
        {"x<bl>  </bl>y<bl>Wert</bl>z<bl></bl>", "x<bl>-</bl>y<bl>Wert</bl>z<bl>-</bl>"},
        {"<bl>offen", "<bl>offen"},
        {"ohne", "ohne"}};
    for (const auto& [vorher, nachher] : faelle)
        EXPECT_EQ(BieterLueckenFuellen(QString::fromUtf8(vorher)), QString::fromUtf8(nachher)) << vorher;
}

}  // namespace FillTexteTest
