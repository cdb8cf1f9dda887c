// The purchase-order list's columns and group captions, the texts of a row,
// the menu rules and the toolbar table.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/QuickPak.h"
#include "documents/core/tests/ListenZeilenFaelle.h"
#include "purchaseorders/core/Zk4BestListeLogik.h"
#include "testsupport/Fixture.h"

namespace Zk4BestListeLogikTestDetail {

using Logik = Zk4BestListeLogik;

class Zk4BestListeLogikTest : public zk::test::Fixture {};

// Builds the row the tests start from, with text fields padded by trailing blanks so that trimming
// shows. The delivery country is blank on purpose while the main country is "AT", so one row
// covers a postcode with a country prefix and one without.
GLTyp::BestellungKopf Voll() {
    GLTyp::BestellungKopf k;
    k.Nr = QStringLiteral("B-001     ");
    k.Tit = QStringLiteral("Fenster Obergeschoß   ");
    k.KdNr = QStringLiteral("HOLZ      ");
    k.Adr1 = QStringLiteral("Holzbau Maier  ");
    k.LandID = QStringLiteral("AT");
    k.Plz = QStringLiteral("1010   ");
    k.Ort1 = QStringLiteral("Wien  ");
    k.Bet = 12345.5;
    // The date goes in as a number made from its text; a case further down uses 0 for a row
    // without an order date.
    k.Dat = zk::EDate2Num(QStringLiteral("14.03.2026"));
    k.Ort0 = QStringLiteral("KW 12  ");
    k.LKdNr = QStringLiteral("BAU1");
    k.LAdr1 = QStringLiteral("Baustelle Gartenweg");
    k.LLandID = QStringLiteral("  ");
    k.LPlz = QStringLiteral("4020");
    k.LOrt1 = QStringLiteral("Linz");
    return k;
}

TEST_F(Zk4BestListeLogikTest, TheFourteenColumnsUnderTheirGroupCaptions) {
    const char* titel[] = {"Bestellnr.",  "Bestelltitel", "Nummer", "Name", "PLZ", "Ort", "Betrag",
                           "Bestelldat.", "Lieferterm.",  "Nummer", "Name", "PLZ", "Ort", " SaNr."};
    // An assertion that ends the test, since the loop below indexes the columns and must not run
    // past a shorter table.
    ASSERT_EQ(Logik::Spalten().size(), 14u);
    // The loop counts from 0 but columns are numbered from 1, so column 7 is c == 6; hence the c +
    // 1 in the comparisons with the logic's column constants.
    for (int c = 0; c < Logik::kSpalten; ++c) {
        SCOPED_TRACE(c + 1);
        const Logik::Spalte& s = Logik::Spalten()[size_t(c)];
        EXPECT_STREQ(s.titel, titel[c]);
        // Solid lines after columns 2, 6 and 9.
        EXPECT_EQ(s.linie, c == 1 || c == 5 || c == 8);
        EXPECT_EQ(s.betrag, c + 1 == Logik::kSpalteBetrag);
        EXPECT_EQ(s.satzNr, c + 1 == Logik::kSpalteSatzNr);
    }
    // The groups cover columns 1 to 13 once each, in order; 14 stands alone.
    int naechste = 1;
    // Each group has to begin where the one before it ended, so a gap and an overlap both fail at
    // von. The widths add up to 13, which takes naechste from 1 to 14.
    for (const Logik::Gruppe& g : Logik::Gruppen()) {
        EXPECT_EQ(g.von, naechste);
        naechste = g.von + g.breite;
    }
    EXPECT_EQ(naechste, 14);
    EXPECT_STREQ(Logik::Gruppen()[0].titel, "Bestellung");
    EXPECT_STREQ(Logik::Gruppen()[1].titel, "Bestelladresse");
    EXPECT_STREQ(Logik::Gruppen()[2].titel, "");
    EXPECT_STREQ(Logik::Gruppen()[3].titel, "Lieferadresse");
    // Only the column captions sort.
    EXPECT_FALSE(Logik::SortiertNachKlick(0));
    EXPECT_TRUE(Logik::SortiertNachKlick(1));
}

TEST_F(Zk4BestListeLogikTest, AFullRowShowsEveryColumnTrimmed) {
    // The record number 17 is passed beside the record and comes back in the last cell; the amount
    // 12345.5 is shown with a comma and two decimals.
    EXPECT_EQ(zk::test::ZeileVerbunden(Logik::ZeileVon(Voll(), 17)),
              QStringLiteral("B-001 | Fenster Obergeschoß | HOLZ | Holzbau Maier | AT-1010 | Wien | 12345,50 "
                             "| 14.03.2026 | KW 12 | BAU1 | Baustelle Gartenweg | 4020 | Linz | 17"));
}

TEST_F(Zk4BestListeLogikTest, CellsThatFollowARule) {
    // The shared amount cases are aimed at column 7, "Betrag", counted from 1.
    zk::test::ZellRegelnPruefen<Logik>(Voll(), zk::test::BetragsFaelle<GLTyp::BestellungKopf>(7));
    // Each case names the change made to the full record, the column counted from 1 and the text
    // expected there. The hyphen in the postcode column hangs on the country code alone: without a
    // country the cell is "1010", without a postcode it is still "AT-".
    zk::test::ZellRegelnPruefen<Logik>(
        Voll(),
        std::vector<zk::test::ZellFall<GLTyp::BestellungKopf>>{
            {"no order date", [](GLTyp::BestellungKopf& k) { k.Dat = 0; }, 8, ""},
            {"blank country code", [](GLTyp::BestellungKopf& k) { k.LandID = QStringLiteral("  "); }, 5,
             "1010"},
            {"delivery country code", [](GLTyp::BestellungKopf& k) { k.LLandID = QStringLiteral("DE"); }, 12,
             "DE-4020"},
            {"code without postcode", [](GLTyp::BestellungKopf& k) { k.Plz = QString(); }, 5, "AT-"},
            {"blank number", [](GLTyp::BestellungKopf& k) { k.KdNr = QString(10, QLatin1Char(' ')); }, 3, ""},
        });
}

TEST_F(Zk4BestListeLogikTest, TheLongTextFontItemShowsOnlyWithAFontSet) {
    EXPECT_FALSE(Logik::MenueregelnVon(QString()).langtextSchrift);
    const Logik::Menueregeln m = Logik::MenueregelnVon(QStringLiteral("Arial"));
    EXPECT_TRUE(m.langtextSchrift);
    EXPECT_EQ(m.langtextCaption, QStringLiteral("Schriftart der Langtexte auf ´Arial´ &ändern"));
}

TEST_F(Zk4BestListeLogikTest, TheToolbarTable) {
    const std::vector<Logik::Symbol> s = Logik::Symbole();
    // The checks below index up to entry 14, so a table of another size ends the test here.
    ASSERT_EQ(s.size(), 17u);
    QStringList keys;
    for (const Logik::Symbol& x : s) keys << QString::fromLatin1(x.key);
    // Comparing the whole list fixes the order and the places of the entries with an empty key as
    // well. They count as positions: "ID_BK" is entry 9, "ID_PRN" entry 12 and "ID_ADR" entry 14.
    EXPECT_EQ(keys, (QStringList{"ID_NEW", "ID_COPY", "ID_DEL", "", "ID_HOME", "ID_PGUP", "ID_PGDN", "ID_END",
                                 "", "ID_BK", "ID_BL", "", "ID_PRN", "", "ID_ADR", "", "ID_Help"}));
    EXPECT_STREQ(s[9].tip, "Bestellungskopfdaten bearbeiten");
    EXPECT_EQ(s[9].bild, 18);
    EXPECT_STREQ(s[12].tip, "Bestellung drucken");
    EXPECT_EQ(s[14].bild, 43);
}

}  // namespace Zk4BestListeLogikTestDetail
