// The order list's rows, menu rules and toolbar table.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "documents/core/tests/ListenZeilenFaelle.h"
#include "quotes/core/Zk4AuftragsListeLogik.h"
#include "quotes/core/tests/ListenKopfTestSupport.h"
#include "testsupport/Fixture.h"

namespace Zk4AuftragsListeLogikTestDetail {

using Logik = Zk4AuftragsListeLogik;

// Checks the order list's rule functions by calling them directly, without a window or a file. One
// sample header from Voll() runs through ZeileVon, whose joined cells must match a fixed text, and
// the rule cases then vary single fields of that same header. The column, menu and toolbar tables
// are compared entry by entry with literal expectations. A changed caption, column position or key
// therefore has to be changed here too.
class Zk4AuftragsListeLogikTest : public zk::test::Fixture {};

// The argument 1 is the status of the sample order: the full row below reads "Beauftragt" for it,
// while 0 gives "Offen" and 12 its bare number.
GLTyp::AuftragKopf Voll() { return zk::quotes::test::VollerListenKopf<GLTyp::AuftragKopf>(1); }

TEST_F(Zk4AuftragsListeLogikTest, TheTwelveColumnsAndTheirCaptions) {
    const char* titel[] = {"Auftragnr.", "Auftragtitel", "Bauvorh.", "Kundennr.", "Name",   "PLZ",
                           "Ort",        "Betrag",       "Datum",    "Zeichen",   "Status", " SaNr"};
    ASSERT_EQ(Logik::Spalten().size(), 12u);
    // c counts from 0 while the failure text and the cell cases count from 1, so c == 7 is column
    // 8, the amount, and c == 11 is column 12, the record number.
    for (int c = 0; c < Logik::kSpalten; ++c) {
        const Logik::Spalte& s = Logik::Spalten()[size_t(c)];
        EXPECT_STREQ(s.titel, titel[c]) << "column " << c + 1;
        // Lines on the right edge of columns 2, 3, 7 and 9.
        EXPECT_EQ(s.linie, c == 1 || c == 2 || c == 6 || c == 8) << "column " << c + 1;
        EXPECT_EQ(s.betrag, c == 7) << "column " << c + 1;
        EXPECT_EQ(s.satzNr, c == 11) << "column " << c + 1;
    }
}

// A full row: the postcode without the country code, the date as
// "dd.mm.yyyy", the record number in column 12.
TEST_F(Zk4AuftragsListeLogikTest, FullRowShowsEveryColumn) {
    EXPECT_EQ(zk::test::ZeileVerbunden(Logik::ZeileVon(Voll(), 17)),
              QStringLiteral("0007 | Dachsanierung | BV-12 | HUBER | Huber Bau GmbH | 1010 | Wien | 12345,50 "
                             "| 14.03.2026 | HB | Beauftragt | 17"));
}

// The cells whose content depends on a rule, one field changed at a time.
TEST_F(Zk4AuftragsListeLogikTest, CellsThatFollowARule) {
    // The 8 is the amount's column, counted from 1 like the column numbers of the cases below.
    zk::test::ZellRegelnPruefen<Logik>(Voll(), zk::test::BetragsFaelle<GLTyp::AuftragKopf>(8));
    zk::test::ZellRegelnPruefen<Logik>(
        Voll(),
        std::vector<zk::test::ZellFall<GLTyp::AuftragKopf>>{
            {"day 0 is no date", [](GLTyp::AuftragKopf& k) { k.Dat = 0; }, 9, ""},
            {"status 0", [](GLTyp::AuftragKopf& k) { k.Stat = 0; }, 11, "Offen"},
            {"status below 0", [](GLTyp::AuftragKopf& k) { k.Stat = -1; }, 11, "Offen"},
            {"status above 1", [](GLTyp::AuftragKopf& k) { k.Stat = 12; }, 11, "12"},
            {"no country code", [](GLTyp::AuftragKopf& k) { k.LandID = QString(); }, 6, "1010"},
            {"blanks cut", [](GLTyp::AuftragKopf& k) { k.Nr = QStringLiteral("A-1       "); }, 1, "A-1"},
        });
}

TEST_F(Zk4AuftragsListeLogikTest, MenuRules) {
    // The mail-merge item needs both dokuSys and intern: each alone gives false, together true.
    // The long-text item depends on a font name being set, here "Arial".
    const struct {
        const char* schrift;
        bool dokuSys, intern;
        bool langtext, serien;
    } faelle[] = {
        {"", false, false, false, false}, {"Arial", false, false, true, false},
        {"", true, false, false, false},  {"", false, true, false, false},
        {"", true, true, false, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.schrift) + (f.dokuSys ? " doku" : "") + (f.intern ? " intern" : ""));
        const Logik::Menueregeln m =
            Logik::MenueregelnVon(QString::fromLatin1(f.schrift), f.dokuSys, f.intern);
        EXPECT_EQ(m.langtextSchrift, f.langtext);
        EXPECT_EQ(m.seriendruck, f.serien);
        // The caption names the font of the case. "Arial" can stand in it as a literal because no
        // other case here expects the item.
        if (f.langtext) {
            EXPECT_EQ(m.langtextCaption, QStringLiteral("Schriftart der Langtexte auf ´Arial´ &ändern"));
        }
    }
}

// 17 entries without the CRM link, 19 with it; no project change.
TEST_F(Zk4AuftragsListeLogikTest, ToolbarTable) {
    for (const bool crm : {false, true}) {
        SCOPED_TRACE(crm);
        const std::vector<Logik::Symbol> t = Logik::Symbole(crm);
        // ASSERT leaves the test on a wrong size, so the fixed indexes below stay inside the
        // table: 16 is the last entry of 17, and 18 the last of 19.
        ASSERT_EQ(t.size(), crm ? 19u : 17u);
        for (size_t i = 0; i < t.size(); ++i) EXPECT_EQ(t[i].nr, int(i + 1));
        EXPECT_STREQ(t[0].key, "ID_NEW");
        EXPECT_STREQ(t[0].tip, "Auftrag anlegen");
        EXPECT_STREQ(t[9].key, "ID_AK");
        EXPECT_STREQ(t[9].tip, "Auftragskopfdaten bearbeiten");
        EXPECT_STREQ(t[12].key, "ID_PRN");
        EXPECT_STREQ(t[16].key, "ID_Help");
        // Searches the whole table, with and without the CRM link, since a project-change entry
        // must not appear at any place.
        for (const Logik::Symbol& s : t) EXPECT_STRNE(s.key, "ID_PRJW");
        if (crm) {
            EXPECT_STREQ(t[18].key, "ID_CRMInfo");
        }
    }
}

}  // namespace Zk4AuftragsListeLogikTestDetail
