// The quote list's rows, menu and column rules and toolbar table.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/DateUtil.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/Positionen.h"
#include "documents/core/tests/ListenZeilenFaelle.h"
#include "documents/core/tests/PositionenTestSupport.h"
#include "grid/core/GridModel.h"
#include "quotes/core/Zk4AnbotsListeLogik.h"
#include "quotes/core/tests/AnboteTestprojekt.h"
#include "quotes/core/tests/ListenKopfTestSupport.h"
#include "testsupport/Fixture.h"

namespace Zk4AnbotsListeLogikTestDetail {

using Logik = Zk4AnbotsListeLogik;

class Zk4AnbotsListeLogikTest : public zk::test::Fixture {};

GLTyp::AnbotKopf Voll() {
    GLTyp::AnbotKopf k = zk::quotes::test::VollerListenKopf<GLTyp::AnbotKopf>(8);
    k.ZusNr = QStringLiteral("MK");
    k.ZusDat = BIBModul01::DateToNum(QStringLiteral("02.01.2026"));
    k.EriDat = 0;
    return k;
}

// Each column of a full row, and the record number in column 15.
TEST_F(Zk4AnbotsListeLogikTest, FullRowShowsEveryColumn) {
    EXPECT_EQ(zk::test::ZeileVerbunden(Logik::ZeileVon(Voll(), 17)),
              QStringLiteral("0007 | Dachsanierung | BV-12 | HUBER | Huber Bau GmbH | AT-1010 | Wien | "
                             "12345,50 | 14.03.2026 | HB | Versandt | MK | 02.01.2026 |  | 17"));
}

// The cells whose content depends on a rule, one field changed at a time.
TEST_F(Zk4AnbotsListeLogikTest, CellRules) {
    zk::test::ZellRegelnPruefen<Logik>(Voll(), zk::test::BetragsFaelle<GLTyp::AnbotKopf>(8));
    zk::test::ZellRegelnPruefen<Logik>(
        Voll(),
        std::vector<zk::test::ZellFall<GLTyp::AnbotKopf>>{
            {"no country code", [](GLTyp::AnbotKopf& k) { k.LandID = QStringLiteral("  "); }, 6, "1010"},
            {"country code without postcode", [](GLTyp::AnbotKopf& k) { k.Plz.clear(); }, 6, "AT-"},
            {"date 0", [](GLTyp::AnbotKopf& k) { k.Dat = 0; }, 9, ""},
            {"last date kept", [](GLTyp::AnbotKopf& k) { k.Dat = BIBModul01::kLetzterTag; }, 9, "31.12.2099"},
            {"date out of range", [](GLTyp::AnbotKopf& k) { k.Dat = BIBModul01::kLetzterTag + 1; }, 9, ""},
            {"status -1", [](GLTyp::AnbotKopf& k) { k.Stat = -1; }, 11, "Offen"},
            {"status 0", [](GLTyp::AnbotKopf& k) { k.Stat = 0; }, 11, "Offen"},
            {"status 11", [](GLTyp::AnbotKopf& k) { k.Stat = 11; }, 11, "Nachgerufen"},
            {"status 12", [](GLTyp::AnbotKopf& k) { k.Stat = 12; }, 11, "12"},
            {"status 400", [](GLTyp::AnbotKopf& k) { k.Stat = 400; }, 11, "400"},
            {"trailing blanks", [](GLTyp::AnbotKopf& k) { k.Tit = QStringLiteral("Fassade   "); }, 2,
             "Fassade"},
        });
}

// Every status text, in its order.
TEST_F(Zk4AnbotsListeLogikTest, StatusTexts) {
    const QStringList texte{"Offen",   "Auftrag",  "Hoffnung 1", "Hoffnung 2", "Hoffnung 3",  "Fremdvergabe",
                            "Ersetzt", "Erledigt", "Versandt",   "Verloren",   "Freigegeben", "Nachgerufen"};
    for (int s = 0; s < texte.size(); ++s) EXPECT_EQ(Logik::StatusText(qint16(s)), texte[s]);
}

// Dates read as every date of the program, none as an empty cell, and
// their columns are date columns (the grid sorts them by the day).
TEST_F(Zk4AnbotsListeLogikTest, DatesReadDayFirstInDateColumns) {
    EXPECT_EQ(Logik::DatumText(BIBModul01::DateToNum(QStringLiteral("01.02.2026"))),
              QStringLiteral("01.02.2026"));
    EXPECT_EQ(Logik::DatumText(0), QString());
    QStringList datumsSpalten;
    for (const Logik::Spalte& s : Logik::Spalten())
        if (s.datum) datumsSpalten << QString::fromUtf8(s.titel);
    EXPECT_EQ(datumsSpalten, (QStringList{"Datum", "Freige. am", "E-Datum"}));
}

// Headers read from the file where they stand, in the order of the file.
TEST_F(Zk4AnbotsListeLogikTest, HeadersReadFromTheQuoteFile) {
    const QString prefix = path(QStringLiteral("P"));
    ASSERT_TRUE(zk::quotes::test::AnboteSchreiben(
        prefix, {zk::quotes::test::Anbot("0003", "Drei"), zk::quotes::test::Anbot("0001", "Eins", 10),
                 zk::quotes::test::Anbot("0002", "Zwei", 0, 12)}));
    QString datei = prefix + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 102, kanal, letzter, offen));
    ASSERT_EQ(letzter, 8);
    QStringList gelesen;
    for (qint32 r = 6; r <= letzter; ++r) {
        GLTyp::AnbotKopf k;
        EXPECT_TRUE(Logik::KopfLesen(kanal, r, k));
        const Logik::Zeile z = Logik::ZeileVon(k, r);
        gelesen << z[0] + QLatin1Char('|') + z[7] + QLatin1Char('|') + z[10] + QLatin1Char('|') + z[14];
    }
    BIBModul01::DB_Close(kanal, offen);
    EXPECT_EQ(gelesen, (QStringList{"0001|10,00|Offen|6", "0002||12|7", "0003||Offen|8"}));
}

// Write protection on and off offered by the locks of the marked quotes.
TEST_F(Zk4AnbotsListeLogikTest, ProtectionEntriesFollowTheMarkedQuotes) {
    const QString prefix = path(QStringLiteral("P"));
    GLTyp::AnbotKopf geschuetzt = zk::quotes::test::Anbot("0002");
    geschuetzt.Lock = QStringLiteral("******");
    GLTyp::AnbotKopf fremd = zk::quotes::test::Anbot("0003");
    fremd.Lock = QStringLiteral("XY");
    ASSERT_TRUE(
        zk::quotes::test::AnboteSchreiben(prefix, {zk::quotes::test::Anbot("0001"), geschuetzt, fremd}));
    QString datei = prefix + QStringLiteral(".Z5A");
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
    zk::grid::GridModel g;
    g.setMaxCols(15);
    g.setMaxRows(4);
    const QStringList nummern{"0001", "0002", "0003", "0009"};  // "0009" is not in the file
    for (int r = 1; r <= 4; ++r) g.setText(1, r, nummern[r - 1]);
    struct Fall {
        std::vector<int> markiert;
        std::vector<int> versteckt;
        bool ein, aus;
    };
    const std::vector<Fall> faelle{
        {{}, {}, false, false},     {{1}, {}, true, false},  {{2}, {}, true, true},    {{3}, {}, true, true},
        {{1, 2}, {2}, true, false}, {{4}, {}, false, false}, {{2, 4}, {}, true, true},
    };
    for (const Fall& f : faelle) {
        for (int r = 1; r <= 4; ++r) {
            g.setMarked(r, std::find(f.markiert.begin(), f.markiert.end(), r) != f.markiert.end());
            g.setRowHidden(r, std::find(f.versteckt.begin(), f.versteckt.end(), r) != f.versteckt.end());
        }
        const Logik::Schutz s = Logik::SchutzDerZeilen(g, kanal, letzter);
        EXPECT_EQ(s.ein, f.ein) << f.markiert.size() << " marked";
        EXPECT_EQ(s.aus, f.aus) << f.markiert.size() << " marked";
    }
    // With each row's record number in a column: rows 1 and 2 point at their
    // headers, row 3 at another quote's (found again by its number), row 4 at
    // the protected quote although its number is in no header. The answers
    // stay those of the search.
    const QStringList saetze{"6", "7", "6", "7"};
    for (int r = 1; r <= 4; ++r) g.setText(Logik::kSpalteSatzNr, r, saetze[r - 1]);
    const auto lesen = [](qint16 k, qint32 satz) {
        GLTyp::AnbotKopf kopf;
        Logik::KopfZustand z;
        z.gelesen = Logik::KopfLesen(k, satz, kopf);
        z.nummer = kopf.Nr;
        z.gesperrt = z.gelesen && !kopf.Lock.trimmed().isEmpty();
        return z;
    };
    for (const Fall& f : faelle) {
        for (int r = 1; r <= 4; ++r) {
            g.setMarked(r, std::find(f.markiert.begin(), f.markiert.end(), r) != f.markiert.end());
            g.setRowHidden(r, std::find(f.versteckt.begin(), f.versteckt.end(), r) != f.versteckt.end());
        }
        const Logik::Schutz s = Logik::SchutzDerZeilen(g, kanal, letzter, 100, Logik::kSpalteSatzNr, lesen);
        EXPECT_EQ(s.ein, f.ein) << f.markiert.size() << " marked, by record number";
        EXPECT_EQ(s.aus, f.aus) << f.markiert.size() << " marked, by record number";
    }
    BIBModul01::DB_Close(kanal, offen);
}

// The menu items shown by the settings.
TEST_F(Zk4AnbotsListeLogikTest, MenuRules) {
    struct Fall {
        QString schrift;
        bool dokuSys, crm, intern;
        bool langtext, austausch, crmExport, seriendruck;
    };
    const std::vector<Fall> faelle{
        {"", false, false, false, false, false, false, false},
        {"Arial", false, false, false, true, false, false, false},
        {"", true, false, false, false, true, false, false},
        {"", true, false, true, false, true, false, true},
        {"", false, false, true, false, false, false, false},
        {"", false, true, false, false, false, true, false},
    };
    for (const Fall& f : faelle) {
        const Logik::Menueregeln m = Logik::MenueregelnVon(f.schrift, f.dokuSys, f.crm, f.intern);
        EXPECT_EQ(m.langtextSchrift, f.langtext);
        EXPECT_EQ(m.dokuSys, f.austausch);
        EXPECT_EQ(m.crmExport, f.crmExport);
        EXPECT_EQ(m.seriendruck, f.seriendruck);
    }
    EXPECT_EQ(Logik::MenueregelnVon(QStringLiteral("Verdana"), false, false, false).langtextCaption,
              QStringLiteral("Schriftart der Langtexte auf ´Verdana´ &ändern"));
}

// Columns 12 to 14 after the saved layout: shown in the maker-internal mode
// (a width of 0 takes the default), 12 and 13 hidden outside it even when
// the layout showed them.
TEST_F(Zk4AnbotsListeLogikTest, ReleaseColumnsByMode) {
    using S = Logik::SpaltenZustand;
    struct Fall {
        bool intern;
        std::array<S, 3> vorher, nachher;
    };
    const std::vector<Fall> faelle{
        {true, {S{0, true}, S{0, true}, S{0, true}}, {S{10, false}, S{11, false}, S{11, false}}},
        {true, {S{14, false}, S{0, true}, S{12, false}}, {S{14, false}, S{11, false}, S{12, false}}},
        {false, {S{10, false}, S{9, false}, S{9, false}}, {S{10, true}, S{9, true}, S{9, false}}},
        {false, {S{10, false}, S{9, false}, S{0, true}}, {S{10, true}, S{9, true}, S{0, true}}},
    };
    for (const Fall& f : faelle) {
        std::array<S, 3> s = f.vorher;
        Logik::FreigabeSpalten(f.intern, s);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(s[i].breite, f.nachher[i].breite) << "column " << 12 + i << (f.intern ? " intern" : "");
            EXPECT_EQ(s[i].versteckt, f.nachher[i].versteckt)
                << "column " << 12 + i << (f.intern ? " intern" : "");
        }
    }
}

// 19 entries, 21 with the CRM link; the commands' keys at their places.
TEST_F(Zk4AnbotsListeLogikTest, ToolbarTable) {
    const auto ohne = Logik::Symbole(false);
    const auto mit = Logik::Symbole(true);
    ASSERT_EQ(ohne.size(), 19u);
    ASSERT_EQ(mit.size(), 21u);
    QStringList keys;
    for (const auto& s : mit) keys << QString::fromLatin1(s.key);
    EXPECT_EQ(keys, (QStringList{
                        "ID_NEW", "ID_COPY", "ID_DEL",  "",      "ID_HOME", "ID_PGUP",      "ID_PGDN",
                        "ID_END", "",        "ID_AK",   "ID_AL", "",        "ID_PRN",       "",
                        "ID_ADR", "",        "ID_PRJW", "",      "ID_Help", "ID_CRMUpload", "ID_CRMInfo"}));
    for (size_t i = 0; i < mit.size(); ++i) EXPECT_EQ(mit[i].nr, int(i + 1));
}

// The amount column of a quote not printed yet is its total from its
// positions (net 2 x 200 - 10 % + 1 x 40, with 20 % VAT); once a printout
// wrote the header's total, that one.
TEST_F(Zk4AnbotsListeLogikTest, TheAmountOfAQuoteNotPrintedYetIsItsTotal) {
    zk::currentProject().gProjekt = path(QStringLiteral("P"));
    GLTyp::AnbotKopf k = Voll();
    k.Nr = QStringLiteral("0007      ");
    k.Mwst = 20;
    k.Bet = 0;
    k.PtrPos = PositionenTest::PositionenSchreiben(
        QStringLiteral("A"), k.Nr,
        {PositionenTest::Position(QStringLiteral("A1"), QStringLiteral("Ziegel"), 2, 200, 10),
         PositionenTest::Position(QStringLiteral("A1"), QStringLiteral("Ziegel"), 1, 40, 0),
         PositionenTest::Zwischensumme()});
    ASSERT_GT(k.PtrPos, 0);
    k.PtrDrOpt = 0;
    EXPECT_EQ(Logik::ZeileVon(k, 6)[7], QStringLiteral("480,00"));
    k.Bet = 1234.5;
    EXPECT_EQ(Logik::ZeileVon(k, 6)[7], QStringLiteral("1234,50"));
    k.Bet = 0;
    k.PtrPos = 0;  // no positions: nothing to show
    EXPECT_EQ(Logik::ZeileVon(k, 6)[7], QString());
}

}  // namespace Zk4AnbotsListeLogikTestDetail
