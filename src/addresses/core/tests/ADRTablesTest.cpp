// The country table, the assignment table and the free print variables.
#include <QFile>

#include "addresses/core/ADRZuordnung.h"
#include "addresses/core/CountryTable.h"
#include "addresses/core/tests/AdrTestSupport.h"
#include "base/core/AnsiCodec.h"
#include "base/core/TextCatalogue.h"

namespace ADRTablesTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

class Tables : public AdrTest::AdrFixture {
protected:
    // The text is stored in the ANSI code page, one byte for an umlaut, as the readers of these
    // tables expect it. Line ends are written as given, so a test can choose between CRLF and LF.
    void write(const QString& name, const QString& text) {
        zk::test::WriteFile(path(name), zk::ToAnsi(text));
    }
};

TEST_F(Tables, CountryColumnsFollowTheHeader) {
    // The name columns are found by their header and not by position: the two languages stand in
    // columns 4 and 2 with filler columns between them. AT and DEU occur twice to show which row
    // wins.
    write(QStringLiteral("ADR_Laendercodes.csv"),
          QStringLiteral("Code;Deutschland;x;Austria;y;ISO 3166 ALPHA-3\r\n"
                         "AT;Österreich DE;;Österreich;;AUT\r\n"
                         "DE;Deutschland DE;;Deutschland;;DEU\r\n"
                         "AT;Zweites AT;;Zweites AT;;XAT\r\n"
                         "XD;Zweites DEU;;Zweites DEU;;DEU\r\n"));
    zk::adr::CountryTable t;
    // The first language given becomes name column 1 and the second becomes column 2, whatever
    // their order in the file.
    t.load(path(QStringLiteral("ADR_Laendercodes.csv")), QStringLiteral("Austria"),
           QStringLiteral("Deutschland"));
    ASSERT_EQ(t.size(), 4);
    QString other;
    // A code of either length is accepted, and the other one comes back through the last argument:
    // AUT gives AT, and DE gives DEU.
    EXPECT_EQ(t.name(1, QStringLiteral("AUT"), other), QStringLiteral("Österreich"));
    EXPECT_EQ(other, QStringLiteral("AT"));
    EXPECT_EQ(t.name(2, QStringLiteral("DE"), other), QStringLiteral("Deutschland DE"));
    EXPECT_EQ(other, QStringLiteral("DEU"));
    other = QStringLiteral("unverändert");
    // Codes are compared with their case. A miss returns an empty name and leaves the last
    // argument as it was, so a caller must not take it for a result.
    EXPECT_EQ(t.name(1, QStringLiteral("at"), other), QString());
    EXPECT_EQ(other, QStringLiteral("unverändert"));
    // A code that stands twice: its first row; a code as the record holds it
    // cut to one letter is none.
    EXPECT_EQ(t.name(1, QStringLiteral("AT"), other), QStringLiteral("Österreich"));
    EXPECT_EQ(other, QStringLiteral("AUT"));
    EXPECT_EQ(t.name(1, QStringLiteral("DEU"), other), QStringLiteral("Deutschland"));
    EXPECT_EQ(other, QStringLiteral("DE"));
    // The second AT row cannot be reached by its short code but still can by its own long one.
    EXPECT_EQ(t.name(1, QStringLiteral("XAT"), other), QStringLiteral("Zweites AT"));
    EXPECT_EQ(t.name(1, QStringLiteral("A"), other), QString());
    EXPECT_EQ(t.id3(QStringLiteral("DE")), QStringLiteral("DEU"));
    // Names, unlike codes, are found whatever their case, umlauts included.
    EXPECT_EQ(t.codeOfName(QStringLiteral("österreich")), QStringLiteral("AT"));
    // The list holds one entry more than the table has rows, 4 + 1. An empty table still gives one
    // entry.
    EXPECT_EQ(t.table(1).size(), 5);
    // Loaded again from another file: only its codes.
    write(QStringLiteral("andere.csv"), QStringLiteral("Code;Austria\nIT;Italien\n"));
    t.load(path(QStringLiteral("andere.csv")), QStringLiteral("Austria"), QString());
    EXPECT_EQ(t.name(1, QStringLiteral("AT"), other), QString());
    EXPECT_EQ(t.name(1, QStringLiteral("IT"), other), QStringLiteral("Italien"));
    // Without an ALPHA-3 column the short code stands in for the long one, filled up with a blank
    // to three characters.
    EXPECT_EQ(other, QStringLiteral("IT "));
    t.clear();
    EXPECT_EQ(t.name(1, QStringLiteral("IT"), other), QString());
}

TEST_F(Tables, CountryTableWithoutLanguagesOrAlpha3) {
    QString text = QStringLiteral("Code;Name\n");
    // The 600 lines repeat the codes A0 to A9. The language asked for is not in the header, so the
    // names have to come from the column that is there.
    for (int i = 0; i < 600; ++i) text += QStringLiteral("A%1;Land %1\n").arg(i % 10);
    write(QStringLiteral("laender.csv"), text);
    zk::adr::CountryTable t;
    t.load(path(QStringLiteral("laender.csv")), QStringLiteral("Russland"), QString());
    ASSERT_EQ(t.size(), 600);
    EXPECT_EQ(t.row(1).name, QStringLiteral("Land 0"));
    EXPECT_EQ(t.row(1).id3, QStringLiteral("A0 "));
    // Rows count from 1, so row 501 belongs to i = 500 and the line has the code A0. The lookup
    // gives an empty code all the same, while size() counts the 600 lines.
    EXPECT_EQ(t.row(501).code, QString());
    zk::adr::CountryTable empty;
    empty.load(path(QStringLiteral("fehlt.csv")), QString(), QString());
    // With no rows loaded the code comes back as it was passed in, without the blank that a loaded
    // row adds.
    EXPECT_EQ(empty.id3(QStringLiteral("XY")), QStringLiteral("XY"));
    EXPECT_EQ(empty.table(1).size(), 1);
}

TEST_F(Tables, StoreLoadsTheCountryTableOfTheProgramFolder) {
    write(QStringLiteral("ADR_Laendercodes.csv"), QStringLiteral("Code;Austria\nAT;Österreich\n"));
    // No address file is opened here: the country lookups load their table without one.
    ADRV3Cls s;
    EXPECT_EQ(s.GetLänderCodeID3(QStringLiteral("AT")), QStringLiteral("AT "));
    EXPECT_EQ(s.GetLänderIDName(QStringLiteral("ÖSTERREICH")), QStringLiteral("AT"));
}

TEST_F(Tables, OldCountryPrefixesMoveIntoTheCountryCode) {
    ADRV3Cls s;
    Opened o(s);
    // A1: a known prefix moves into the empty country code. A2: NL- is cut off but the code stays
    // empty. A3: a code that is already set keeps the postcode as it is. A4: without a prefix
    // nothing changes.
    const struct {
        const char* match;
        const char* lk;
        const char* plz;
        const char* lkAfter;
        const char* plzAfter;
    } cases[] = {
        {"A1", "", "A-1010", "AT", "1010"},
        {"A2", "", "NL-1234", "", "1234"},
        {"A3", "DE", "D-80331", "DE", "D-80331"},
        {"A4", "", "4020", "", "4020"},
    };
    for (const auto& c : cases) {
        Add(s, QString::fromLatin1(c.match));
        ASSERT_TRUE(Load(s, QString::fromLatin1(c.match)));
        s.LndKen(QString::fromLatin1(c.lk));
        s.PLZ(QString::fromLatin1(c.plz));
        ASSERT_TRUE(s.PutADR());
    }
    // One call converts the whole register, so the cases are written first and checked in a loop
    // of their own.
    s.KonvertLänderCode();
    for (const auto& c : cases) {
        ASSERT_TRUE(Load(s, QString::fromLatin1(c.match)));
        EXPECT_EQ(s.LndKen(), QString::fromLatin1(c.lkAfter)) << c.match;
        EXPECT_EQ(s.PLZ(), QString::fromLatin1(c.plzAfter)) << c.match;
    }
}

TEST_F(Tables, AssignmentCaptionsAndChoices) {
    const QString ini = path(QStringLiteral("ADRZuOd.INI"));
    QStringList none;
    // A missing file gives -1, while a file without the section gives 0, as checked further down.
    EXPECT_EQ(ADRZuordnung::GetZuordBez(ini, QStringLiteral("ADRESSEN"), none), -1);
    write(QStringLiteral("ADRZuOd.INI"),
          QStringLiteral("[ADRESSEN]\r\nAnzahlzeilen=3\r\nZ02=Kundenart|Privat| Firma \r\n"
                         "[ANSPRECHPERSONEN]\r\nAnzahlzeilen=12\r\n"));
    QStringList bez;
    EXPECT_EQ(ADRZuordnung::GetZuordBez(ini, QStringLiteral("ADRESSEN"), bez), 3);
    // The caption is the part before the first bar, and its place in the list is the number in the
    // key: Z02 goes to index 2. Z01 is not in the file and stays empty.
    EXPECT_EQ(bez.value(2), QStringLiteral("Kundenart"));
    EXPECT_EQ(bez.value(1), QString());
    QStringList wahl{QStringLiteral("alt")};
    ADRZuordnung::GetZuordWahl(ini, QStringLiteral("ADRESSEN"), QStringLiteral("kundenart"), wahl);
    // Captions are compared with their case. Without a match the list passed in is left alone, so
    // the old entry survives.
    EXPECT_EQ(wahl, QStringList{QStringLiteral("alt")});
    ADRZuordnung::GetZuordWahl(ini, QStringLiteral("ADRESSEN"), QStringLiteral("Kundenart"), wahl);
    // The choices start with an empty one. Of " Firma " the blank in front stays and the one at
    // the end goes.
    EXPECT_EQ(wahl, (QStringList{QString(), QStringLiteral("Privat"), QStringLiteral(" Firma")}));
    const auto tab = ADRZuordnung::GetZuordTab(ini, QStringLiteral("ADRESSEN"));
    ASSERT_EQ(tab.size(), 3);
    // This table counts from 0, so Z02 is at index 1, and it holds the two choices without the
    // empty one.
    EXPECT_EQ(tab[1].choices.size(), 2);
    EXPECT_TRUE(tab[0].choices.isEmpty());
    EXPECT_EQ(ADRZuordnung::GetZuordBez(ini, QStringLiteral("FEHLT"), bez), 0);
    // The section asks for 12 lines, but 10 is the most that is returned, and the user is told.
    // The message has to be announced before the call that shows it.
    ui().expectMessage(zk::Txt(40535));
    EXPECT_EQ(ADRZuordnung::Zeilenzahl(ini, QStringLiteral("ANSPRECHPERSONEN")), 10);
}

TEST_F(Tables, FreePrintVariables) {
    QList<ADRDruckVars::FeldV3> vars;
    ADRV3Cls::InitFreieDruckVars(vars);
    // Index 0 is a filler: the 19 variables stand at 1 to 19, which is the number
    // AnzFreieDruckVars gives.
    ASSERT_EQ(vars.size(), 20);
    EXPECT_EQ(vars[1].Id, 2000);
    EXPECT_EQ(vars[1].Platzhalter, QStringLiteral("{Matchcode}"));
    // The ids have gaps: counting on from 2000 would give 2018 at index 19, so an id cannot be
    // worked out from the index.
    EXPECT_EQ(vars[19].Id, 2025);
    EXPECT_EQ(vars[19].Platzhalter, QStringLiteral("{Ländercode}"));
    EXPECT_EQ(vars[6].Name, QStringLiteral("Straße"));
    EXPECT_EQ(vars[6].Typ, 16);
    EXPECT_EQ(vars[6].Gruppen, 32);
    EXPECT_EQ(ADRV3Cls::AnzFreieDruckVars(), 19);
}

}  // namespace ADRTablesTest
