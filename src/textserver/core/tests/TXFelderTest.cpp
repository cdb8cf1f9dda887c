// The merge-field table: which groups each mask selects and in what order,
// the group marks, the on-request flags, the names and placeholders, the
// process-wide and user values, and the values read from the current
// project's bill-of-quantities header.
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "addresses/core/ADRV3Cls.h"
#include "base/core/CurrentProject.h"
#include "base/core/FieldPacking.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/NumberSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"
#include "textserver/core/TXAllgCls.h"
#include "textserver/core/TXFelder.h"
#include "ui/core/InputMaskRules.h"

namespace TXFelderTestDetail {

using zk::textserver::FeldV3;
using zk::textserver::TXFelderKontext;

// Both ends are included: Folge(1500, 1539) has 40 numbers.
std::vector<int> Folge(int von, int bis) {
    std::vector<int> v;
    for (int i = von; i <= bis; ++i) v.push_back(i);
    return v;
}

// The Id order of each group, by its letter.
const std::map<char, std::vector<int>>& Gruppen() {
    // Built once on first use and then shared, so the returned reference stays valid for the whole
    // run. The order inside the lists is part of what is checked; they are deliberately not
    // sorted.
    static const std::map<char, std::vector<int>> g = [] {
        std::map<char, std::vector<int>> m;
        m['A'] = {7, 2, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18};
        m['Z'] = Folge(1500, 1539);
        m['S'] = {553, 554, 555};
        m['L'] = {500, 527, 518, 502, 503, 504, 505, 506, 507, 538, 541, 544, 547, 550, 556,
                  508, 509, 510, 511, 512, 539, 542, 545, 548, 551, 557, 528, 529, 530, 531,
                  532, 540, 543, 546, 549, 552, 558, 560, 561, 562, 563, 564, 565};
        // 501, 516, 517, 519 and 525 also stand in group B, so a table with both groups holds
        // these ids twice.
        m['T'] = {1005, 1003, 516,  517,  501,  1002, 519,  525,  1001, 1004, 1006,
                  1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017};
        m['B'] = {516, 535, 501, 517, 519, 525, 520, 536, 523, 526, 521, 522, 513, 514, 515,
                  533, 534, 524, 537, 559, 566, 567, 568, 569, 570, 571, 572, 573, 574};
        // These five repeat ids of group B; with both groups selected they appear twice.
        m['K'] = {513, 514, 515, 533, 534};
        m['D'] = {2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2025,
                  2009, 2010, 2011, 2012, 2013, 2017, 2018, 2024, 2019, 2020};
        m['F'] = {2000, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011,
                  2012, 2013, 2014, 2015, 2016, 2021, 2022, 2023, 2025};
        m['3'] = Folge(3000, 3016);
        return m;
    }();
    return g;
}

std::vector<int> Ids(const QList<FeldV3>& t) {
    std::vector<int> v;
    for (const FeldV3& f : t) v.push_back(f.Id);
    return v;
}

// Finds the entry with this id, or a later one if `welches` is above 1: Eintrag(t, 516, 2) passes
// over the entry of group T and returns that of group B. The counter goes down just on a matching
// id, because the && stops before it otherwise. The pointer leads into the list and is valid while
// that list lives unchanged; a missing id gives null.
const FeldV3* Eintrag(const QList<FeldV3>& t, int id, int welches = 1) {
    for (const FeldV3& f : t)
        if (f.Id == id && --welches == 0) return &f;
    return nullptr;
}

class TXFelderTest : public zk::test::Fixture {
protected:
    TXFelderTest() {
        zk::languageSettings().Länderkennung = QStringLiteral("AT");
        zk::folderSettings().glExePf = folder() + QLatin1Char('/');
        // The file is written in Latin-1, where \xD6 is the capital O umlaut. The escape ends
        // before the "s" because that is no hex digit; a letter from a to f there would be read as
        // part of it. The home country's name in field 18 is looked up here, in the folder set as
        // glExePf.
        zk::test::WriteFile(path(QStringLiteral("ADR_Laendercodes.csv")),
                            QByteArray("Code;Austria;Deutschland;ISO 3166 ALPHA-3\r\n"
                                       "AT;\xD6sterreich;\xD6sterreich;AUT\r\n"
                                       "DE;Deutschland;Deutschland;DEU\r\n"));
    }
    // Builds a table from a fresh context, so the current project and settings are read anew; a
    // table built earlier does not follow later changes.
    static QList<FeldV3> Bauen(qint32 mask, bool sbDruck = false, bool leerLV = false) {
        TXFelderKontext k;
        k.sbDruckAktiv = sbDruck;
        k.isLeerLV = leerLV;
        return zk::textserver::TXFelder::Bauen(mask, k);
    }
};

// Each mask must give the ids of its groups in a fixed group order, which is not that of the bits.
// Mask 315 is 0x13B: bit 1 selects A, 0x10 selects Z, 2 selects S, L and T, and 8 selects D, while
// 0x20 and 0x100 select nothing. That gives 16 + 40 + 3 + 43 + 22 + 20 = 144 fields, with Z ahead
// of S despite its higher bit.
TEST_F(TXFelderTest, SizesAndOrdersPerMask) {
    struct Row {
        qint32 mask;
        const char* groups;
        int size;
    };
    const Row rows[] = {
        {19, "AZSLT", 124}, {21, "AZSLB", 131},   {57, "AZD", 76},       {27, "AZSLTD", 144}, {72, "D", 20},
        {137, "AD3", 53},   {315, "AZSLTD", 144}, {544, "F", 19},        {1064, "D", 20},     {6176, "", 0},
        {10272, "", 0},     {18464, "", 0},       {-32751, "AZLK", 104}, {1, "A", 16},        {0x10, "Z", 40},
        {2, "SLT", 68},     {4, "SLB", 75},       {6, "SLTB", 97},       {8, "D", 20},        {0x80, "3", 17},
        {0x200, "F", 19},   {0x8000, "LK", 48},   {0x10000, "LK", 48},   {0x20, "", 0},       {0x100, "", 0},
        {520, "DF", 39},
    };
    for (const Row& r : rows) {
        std::vector<int> expected;
        for (const char* g = r.groups; *g; ++g) {
            const auto& ids = Gruppen().at(*g);
            expected.insert(expected.end(), ids.begin(), ids.end());
        }
        // Checks the test's own lists first: a slip in Gruppen() stops here and is not blamed on
        // the table.
        ASSERT_EQ(int(expected.size()), r.size) << r.mask;
        const QList<FeldV3> t = Bauen(r.mask);
        EXPECT_EQ(Ids(t), expected) << r.mask;
        // The count is asked for separately and has to agree with the table that is built.
        EXPECT_EQ(zk::textserver::TXFelder::Anzahl(r.mask), r.size) << r.mask;
        for (const FeldV3& f : t) {
            EXPECT_GT(f.Id, 0) << r.mask;
            EXPECT_EQ(f.Typ, 16) << r.mask << " " << f.Id;
            EXPECT_FALSE(f.Name.trimmed().isEmpty()) << r.mask << " " << f.Id;
            EXPECT_FALSE(f.Platzhalter.trimmed().isEmpty()) << r.mask << " " << f.Id;
        }
    }
}

TEST_F(TXFelderTest, AMaskWithoutGroupsLeavesTheCallersTable) {
    TXAllgCls tx;
    QList<FeldV3> felder(3);
    felder[1].Id = 77;
    // The result 0 means nothing was written: neither the size nor the contents of the caller's
    // list change. With groups selected the list is replaced as a whole.
    EXPECT_EQ(tx.GetFelder(0x20, felder), 0);
    ASSERT_EQ(felder.size(), 3);
    EXPECT_EQ(felder[1].Id, 77);
    EXPECT_EQ(tx.GetFelder(137, felder), 53);
    EXPECT_EQ(felder.size(), 53);
}

TEST_F(TXFelderTest, GroupMarks) {
    // As a signed number this is -32768, all bits from 0x8000 upwards.
    const qint32 hoch = qint32(0xFFFF8000u);
    const std::vector<int> geteilt = {501, 516, 517, 519, 525};
    const auto istGeteilt = [&](int id) {
        return std::find(geteilt.begin(), geteilt.end(), id) != geteilt.end();
    };
    // The masks cover each of the two groups alone, both together, and each with one of the high
    // bits.
    for (const qint32 mask : {2, 4, 6, 2 | 0x8000, 4 | 0x10000}) {
        const QList<FeldV3> t = Bauen(mask);
        const qint32 ohne = mask & 6;
        // One high bit in the mask is enough to add the whole block to the mark: 2 | 0x8000 gives
        // 0xFFFF8002 and not 0x8002. Group S is marked without the block, group L with it.
        const qint32 mit = (mask & hoch) ? (ohne | hoch) : ohne;
        // Runs on through the groups in the order of the table, so the loops below must keep the
        // order S, L, T, B, K; the final comparison shows that no entry is left over.
        qsizetype i = 0;
        for (int id : Gruppen().at('S')) EXPECT_EQ(t[i++].Gruppen, ohne) << mask << " " << id;
        for (int id : Gruppen().at('L')) EXPECT_EQ(t[i++].Gruppen, mit) << mask << " " << id;
        if (mask & 2) {
            // Ids that T shares with B carry the mark of the whole selection; the others belong to
            // T alone and have just 2.
            for (int id : Gruppen().at('T'))
                EXPECT_EQ(t[i++].Gruppen, istGeteilt(id) ? mit : 2) << mask << " " << id;
        }
        if (mask & 4)
            for (int id : Gruppen().at('B')) {
                // Besides the shared ids, 535 and those from 559 on carry the wider mark, although
                // they stand in B alone.
                const bool marke = istGeteilt(id) || id == 535 || id >= 559;
                EXPECT_EQ(t[i++].Gruppen, marke ? mit : 4) << mask << " " << id;
            }
        if (mask & hoch) {
            for (int id : Gruppen().at('K')) EXPECT_EQ(t[i++].Gruppen, hoch) << mask << " " << id;
        }
        EXPECT_EQ(i, t.size()) << mask;
    }
    const QList<FeldV3> rkf = Bauen(-32751);
    for (const FeldV3& f : rkf) {
        // Ids below 100 are group A with the mark -1, those from 1500 group Z with 16. The rest
        // are L and K; as the mask has neither 2 nor 4, just the high block remains for them.
        const qint32 erwartet = f.Id < 100 ? -1 : f.Id >= 1500 ? 16 : -32768;
        EXPECT_EQ(f.Gruppen, erwartet) << f.Id;
    }
    const QList<FeldV3> t = Bauen(8 | 0x80 | 0x200);
    ASSERT_EQ(t.size(), 56);
    // The first 20 entries are group D, the next 19 group F and the last 17 group 3. F is marked
    // 32 although the mask selects it with 0x200, so the mark cannot be taken for the selecting
    // bit.
    for (qsizetype i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i].Gruppen, i < 20 ? 8 : i < 39 ? 32 : 0x80) << t[i].Id;
}

TEST_F(TXFelderTest, OnRequestFlags) {
    for (const bool sb : {false, true}) {
        // This mask brings in the groups A, Z, S, L, T, B, D, F and 3; the mark 8 picks out D
        // among them.
        for (const FeldV3& f : Bauen(315 | 4 | 0x200 | 0x80, sb)) {
            const bool adresse = f.Gruppen == 8;
            const bool tabelle = f.Id == 524 || f.Id == 537;
            // The conditional binds more weakly than ||, so this reads ((adresse && !sb) ||
            // tabelle) ? 1 : 0. Address fields are fetched on request unless sbDruckAktiv is set;
            // 524 and 537 stay on request in both cases.
            EXPECT_EQ(f.Aktualisieren, (adresse && !sb) || tabelle ? 1 : 0) << sb << " " << f.Id;
            if (adresse) {
                EXPECT_TRUE(f.Wert.isEmpty()) << f.Id;
            }
        }
    }
}

TEST_F(TXFelderTest, NamesAndPlaceholdersFromTextsAndLiterals) {
    using zk::Txt;
    const QString adr = QStringLiteral(" ") + Txt(16420);
    // Bit 2 is left out so that the ids shared by T and B occur once and Eintrag needs no second
    // argument.
    const QList<FeldV3> t = Bauen(1 | 0x10 | 4 | 8 | 0x80);
    struct Row {
        int id;
        QString name, platzhalter;
    };
    // The additional fields come in pairs of name and value, numbered (id - 1500) / 2 + 1: 1502
    // gives 2 and is written "02" in the placeholder, 1539 gives 20.
    const Row rows[] = {
        {7, Txt(6445), Txt(24325)},
        {4, Txt(7170) + " 1", Txt(24340)},
        {12, Txt(34795) + " 1", "{ " + Txt(43430) + "1}"},
        {16, Txt(34795) + " 5", "{ " + Txt(43430) + "5}"},
        {1502, Txt(24365) + " 2", "{" + Txt(16310) + "02" + Txt(24370) + "}"},
        {1539, Txt(24885) + " 20", "{" + Txt(16310) + "20" + Txt(11965) + "}"},
        {553, Txt(49320) + " *", Txt(49335)},
        {503, Txt(3710) + " 1 (" + Txt(1005) + " 1), A2063: LV Ersteller (Name)", Txt(24400)},
        {509, Txt(3715) + " 2 (" + Txt(1005) + " 2), A2063: Vergebende Stelle (Nachname)", Txt(24430)},
        {529, Txt(24450) + " 2 (" + Txt(1005) + " 2), A2063: Auftraggeber (Name 2)", Txt(24460)},
        {543, Txt(24450) + " 7 (" + Txt(15165) + "), A2063: Auftraggeber (Länderkürzel)", Txt(24477)},
        {538, Txt(3710) + " 6 (" + Txt(1005) + " 3)", Txt(24421)},
        {550, Txt(3710) + " " + Txt(16425), Txt(46010)},
        {560, "A2063: " + Txt(49380), Txt(49385)},
        {562, "Bieteradresse 2, A2063: Bieter/Kontaktperson (Vorname + Name)", "{BIADR 2}"},
        {566, Txt(50891), Txt(50890)},
        {574, Txt(50931), Txt(50930)},
        {2004, "1." + Txt(1005) + adr, Txt(24630)},
        {2005, "2. " + Txt(1005) + adr, Txt(24635)},
        {2025, Txt(31070), Txt(32170)},
        {2024, "2. " + Txt(24690), Txt(24696)},
        {3010, Txt(24770) + " 1", Txt(24850)},
        {3011, Txt(24770) + " 2", Txt(24855)},
        {3012, Txt(24775), Txt(24860)},
        {3016, Txt(24795), Txt(24880)},
    };
    for (const Row& r : rows) {
        const FeldV3* f = Eintrag(t, r.id);
        // Stops before the null pointer would be used.
        ASSERT_NE(f, nullptr) << r.id;
        EXPECT_EQ(f->Name, r.name) << r.id;
        EXPECT_EQ(f->Platzhalter, r.platzhalter) << r.id;
    }
    // A text number without a text in the catalogue would show as a marker or nothing.
    EXPECT_NE(Txt(24770), Txt(24775));
    // The two names share text 24770 and differ by the number behind it.
    EXPECT_NE(Eintrag(t, 3010)->Name, Eintrag(t, 3011)->Name);
}

TEST_F(TXFelderTest, ProcessWideAndUserValues) {
    auto& id = zk::programIdentity();
    id.gFirma = QStringLiteral("Muster Bau");
    id.glUsr = QStringLiteral("MB");
    id.gInstallationsKennung = QStringLiteral("INST-7");
    zk::currentProject().gProjekt = path(QStringLiteral("Haus"));
    // Stores a user value in the registry under the common key. UsrAdr3 is left out on purpose of
    // the comparison: field 14 must then be empty and must not take the next line's text.
    const auto setze = [&](const char* name, const char* wert) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, id.gCommonKey, QString::fromLatin1(name),
                                 QString::fromUtf8(wert));
    };
    setze("UsrName", "Eva Maier");
    setze("UsrAdr1", "Zeile 1");
    setze("UsrAdr2", "Zeile 2");
    setze("UsrAdr4", "Zeile 4");
    setze("UsrAdr5", "Zeile 5");
    setze("UserEmail", "eva@example.org");

    QList<FeldV3> t = Bauen(1);
    // The fields 3 to 6 are empty because no bill of quantities has been set in the current
    // project yet.
    const std::map<int, QString> erwartet = {
        {7, "Muster Bau"}, {2, path("Haus")}, {3, ""},         {4, ""},           {5, ""},
        {6, ""},           {8, "MB"},         {9, "INST-7"},   {11, "Eva Maier"}, {12, "Zeile 1"},
        {13, "Zeile 2"},   {14, ""},          {15, "Zeile 4"}, {16, "Zeile 5"},   {17, "eva@example.org"},
    };
    for (const auto& [nr, wert] : erwartet) EXPECT_EQ(Eintrag(t, nr)->Wert, wert) << nr;
    QString anderer;
    const QString heim = ADRV3Cls().GetLänderCodeName(1, QStringLiteral("AT"), anderer);
    // Guards the comparison that follows, which two empty names would pass.
    EXPECT_FALSE(heim.isEmpty());
    EXPECT_EQ(Eintrag(t, 18)->Wert, heim);

    zk::currentProject().gLVKopf.nummer = QStringLiteral("LV-12");
    zk::currentProject().gLVGewerk = QStringLiteral("  K 1  ");
    zk::languageSettings().Länderkennung.clear();
    // The values are taken when the table is built, so the changes above need a new one.
    t = Bauen(1);
    EXPECT_EQ(Eintrag(t, 3)->Wert, QStringLiteral("LV-12"));
    // The blanks around the text are cut, the one inside stays.
    EXPECT_EQ(Eintrag(t, 6)->Wert, QStringLiteral("K 1"));
    // Without a country code no name is looked up.
    EXPECT_TRUE(Eintrag(t, 18)->Wert.isEmpty());
}

// A ".PLV" of 40 header records of 384 bytes with the given fields (record,
// position, bytes); record 1 holds the store's header.
struct Feld {
    // Both numbers count from 1, as in the record layout.
    int satz, pos;
    QByteArray bytes;
};
void PlvSchreiben(const QString& pfad, const std::vector<Feld>& felder) {
    // 40 x 384 = 15360 blanks, so a field that is not given reads as blank.
    QByteArray datei(40 * 384, ' ');
    // The parts add up to 4 + 4 + 2 + 2 + 2 + 46 + 4 = 64 bytes; the rest of the record is filled
    // with zero bytes.
    const QByteArray kopf = zk::MKL(40) + zk::MKL(41) + zk::MKI(710) + zk::MKI(384) + zk::MKI(0) +
                            QByteArray(46, ' ') + QByteArray(4, '\0');
    datei.replace(0, 384, kopf + QByteArray(384 - kopf.size(), '\0'));
    // Record 2, position 202 lands at 1 x 384 + 201 = 585. As many bytes are replaced as inserted,
    // so the file keeps its length as long as the field fits into it.
    for (const Feld& f : felder) datei.replace((f.satz - 1) * 384 + f.pos - 1, f.bytes.size(), f.bytes);
    zk::test::WriteFile(pfad, datei);
}

TEST_F(TXFelderTest, WithoutAHeaderEveryHeaderValueIsEmpty) {
    zk::currentProject().gProjekt = path(QStringLiteral("Leer"));
    // With the format cleared, the amounts below come out in the general form as "0".
    zk::numberSettings().gFmtLVBetragLeer.clear();
    const QList<FeldV3> t = Bauen(1 | 0x10 | 2 | 4 | 0x8000, false, true);
    // The ids whose values are amounts: for them a missing header means zero, not an empty text.
    const std::set<int> betraege = {501, 516,  517, 519, 520, 521, 522, 523, 525, 526, 535,
                                    536, 1002, 566, 567, 568, 569, 570, 571, 572, 573, 574};
    for (const FeldV3& f : t) {
        if (f.Id == 2 || f.Id == 18) continue;  // the project path, the home country
        if (f.Id == 518) {
            // This field has its own fixed format and does not follow gFmtLVBetragLeer.
            EXPECT_EQ(f.Wert, InputMaskRules::FormatZahl(0, QStringLiteral("#,0.00")));
        } else if (f.Id == 1001) {
            EXPECT_EQ(f.Wert, QStringLiteral(" "));  // a zero under "#,0.00;;\\ \\"
        } else if (betraege.count(f.Id)) {
            EXPECT_EQ(f.Wert, QStringLiteral("0")) << f.Id;  // the general form while no format is set
        } else if (f.Id == 556 || f.Id == 557 || f.Id == 558 || f.Id == 560) {
            EXPECT_EQ(f.Wert, QStringLiteral("\r\n\r\n")) << f.Id;  // the block of an empty address
        } else {
            EXPECT_TRUE(f.Wert.isEmpty()) << f.Id << " " << f.Wert.toStdString();
        }
    }
    // Building the table must not create the project's files when they are missing.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Leer.PLV"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Leer.PLT"))));
}

TEST_F(TXFelderTest, HeaderValuesFromTheProjectsBillOfQuantities) {
    zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    const QString fmt = QStringLiteral("#,0.00;;\\ \\");
    zk::numberSettings().gFmtLVBetragLeer = fmt;
    // The values lie at their record and position as PlvSchreiben counts them. Amounts are stored
    // in binary through MKD, dates and names as text padded with blanks.
    PlvSchreiben(path(QStringLiteral("Bau.PLV")), {{2, 202, "A-17      "},
                                                   {2, 182, "31.01.2023"},
                                                   {6, 48, "Familie Berger"},
                                                   {8, 5, "RE-2023-04"},
                                                   {8, 179, zk::MKD(1234.5)},
                                                   {8, 211, zk::MKD(0)},
                                                   {9, 374, zk::MKD(99.99)},
                                                   {9, 183, "12.03.2023"},
                                                   {16, 33, zk::MKD(50000)},
                                                   {16, 41, "B"},
                                                   {16, 232, zk::MKD(60000)},
                                                   {17, 155, "24.12.2022"},
                                                   {17, 169, "   Trockenbau   "}});
    QList<FeldV3> t = Bauen(2 | 4 | 0x8000);
    EXPECT_EQ(Eintrag(t, 1005)->Wert, QStringLiteral("A-17"));
    EXPECT_EQ(Eintrag(t, 1003)->Wert, QStringLiteral("31.01.2023"));
    EXPECT_EQ(Eintrag(t, 1009)->Wert, QStringLiteral("Familie Berger"));
    EXPECT_EQ(Eintrag(t, 1015)->Wert, QStringLiteral("24.12.2022"));
    // Worked out from the date of field 1015: 24 December 2022 was a Saturday.
    EXPECT_EQ(Eintrag(t, 1016)->Wert, QStringLiteral("Samstag"));
    EXPECT_EQ(Eintrag(t, 1017)->Wert, QStringLiteral("Trockenbau"));
    EXPECT_TRUE(Eintrag(t, 1001)->Wert.isEmpty());  // letter "B"
    // The group T comes before B, so the first entry with a shared id belongs to the tender and
    // the second to the billing. The two take their amounts from different records.
    EXPECT_EQ(Eintrag(t, 501, 1)->Wert,
              InputMaskRules::FormatZahl(60000, fmt));  // record 16 in the tender group
    EXPECT_EQ(Eintrag(t, 516, 2)->Wert,
              InputMaskRules::FormatZahl(1234.5, fmt));  // record 8 in the billing group
    // The stored zero at record 8, position 211 is shown as a blank through the third section of
    // the format.
    EXPECT_EQ(Eintrag(t, 520)->Wert, QStringLiteral(" "));
    EXPECT_EQ(Eintrag(t, 574)->Wert, InputMaskRules::FormatZahl(99.99, fmt));
    // The same id from group B and then from group K; both must show the one stored number.
    EXPECT_EQ(Eintrag(t, 513, 1)->Wert, QStringLiteral("RE-2023-04"));
    EXPECT_EQ(Eintrag(t, 513, 2)->Wert, QStringLiteral("RE-2023-04"));
    EXPECT_EQ(Eintrag(t, 534, 2)->Wert, QStringLiteral("12.03.2023"));
    // This field is one of those fetched on request, so building leaves it empty.
    EXPECT_TRUE(Eintrag(t, 524)->Wert.isEmpty());

    // A blank letter shows the amount; a text that is no date gives no weekday.
    PlvSchreiben(path(QStringLiteral("Bau.PLV")), {{16, 33, zk::MKD(50000)}, {17, 155, "Montag    "}});
    // The file was written anew as a whole, so the letter at record 16, position 41 is blank again
    // and no longer hides the amount.
    t = Bauen(2);
    EXPECT_EQ(Eintrag(t, 1001)->Wert, InputMaskRules::FormatZahl(50000, fmt));
    EXPECT_TRUE(Eintrag(t, 1016)->Wert.isEmpty());
}

TEST_F(TXFelderTest, AdditionalFieldsFromTheChainOfTheHeader) {
    zk::currentProject().gProjekt = path(QStringLiteral("Zus"));
    QString plt = path(QStringLiteral("Zus.PLT"));
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool warOffen = false;
    // Element 0 is unused. The name fills the first 30 characters and the value follows, as
    // LVZusatzfelder lays out its rows.
    QStringList zeilen{QString(), QString("Farbe").leftJustified(30) + QStringLiteral("Weiß"),
                       QString("Boden").leftJustified(30) + QStringLiteral("Eiche")};
    QList<qint32> bloecke(4, 0);
    qint16 anzahl = 2;
    // Opening comes first: it sets the channel and the highest block that the writing call
    // continues with.
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, 117, QString(),
                                          QString(), kanal, hoechster, zeilen, bloecke, anzahl, &warOffen));
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Schreiben, QString(), 117,
                                          QStringLiteral("i"), QString(), kanal, hoechster, zeilen, bloecke,
                                          anzahl));
    // The chain is closed before the table is built, which opens the file again by itself.
    BIBModul01::DB_Close(kanal, warOffen);
    ASSERT_GT(bloecke[1], 1);
    // The header record links to the chain: its start goes into record 2, position 342, as a
    // four-byte number.
    PlvSchreiben(path(QStringLiteral("Zus.PLV")), {{2, 342, zk::MKL(bloecke[1])}});

    const QList<FeldV3> t = Bauen(0x10);
    // Each row of the chain fills two fields, the name on the even id and the value on the odd
    // one.
    EXPECT_EQ(Eintrag(t, 1500)->Wert, QStringLiteral("Farbe"));
    EXPECT_EQ(Eintrag(t, 1501)->Wert, QStringLiteral("Weiß"));
    EXPECT_EQ(Eintrag(t, 1502)->Wert, QStringLiteral("Boden"));
    EXPECT_EQ(Eintrag(t, 1503)->Wert, QStringLiteral("Eiche"));
    // The chain has two rows, so the remaining 18 pairs exist but are empty.
    for (int id = 1504; id <= 1539; ++id) EXPECT_TRUE(Eintrag(t, id)->Wert.isEmpty()) << id;

    // A chain start below 1 reads nothing.
    PlvSchreiben(path(QStringLiteral("Zus.PLV")), {{2, 342, zk::MKL(0)}});
    // The chain is still in the ".PLT"; the start of 0 in the header is what keeps it from being
    // read.
    for (const FeldV3& f : Bauen(0x10)) EXPECT_TRUE(f.Wert.isEmpty()) << f.Id;
}

}  // namespace TXFelderTestDetail
