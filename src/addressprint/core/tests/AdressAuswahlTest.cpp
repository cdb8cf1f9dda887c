// The wizard's selection run over a small register: the match-code range
// (also bounds that name no address), the criteria one by one, the branch
// patterns, the contact-person rows of serial-letter recipients and the
// assignments.
#include <optional>

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "addresses/core/ADRV3Cls.h"
#include "addressprint/core/AdressAuswahl.h"

namespace AdressAuswahlTestDetail {

using zk::adressdruck::AdressenSelektieren;
using zk::adressdruck::AuswahlKriterien;
using zk::adressdruck::AuswahlZeile;

struct Adresse {
    const char* match;
    const char* nam1;
    const char* plz;
    const char* land;
    QStringList branchen;
    int personen;  // contact persons "Vor<i>" "Nach<i>", assignment line 1 value i
    qint16 bon = 0;
    qint16 zuo1 = 0;
    const char* tel1 = "";
    const char* nam2 = "";
};

// Fixture with five addresses that the tests only read. They are written and closed through a
// local object before adr_ is opened for the selection.
class Auswahl : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        // The values are picked to separate near misses: 1999 against 19990, Meier in the first
        // name line against the second, a rating of 5 against 10, and addresses with and without
        // country, branches or persons.
        const QList<Adresse> adressen = {
            {"B", "Baumeier GmbH", "1010", "AT", {"12", "31"}, 0, 5, 1, "0664 1"},
            {"D", "Dach KG", "19990", "CA", {"125"}, 5, 0, 2, "", "Meier Zweig"},
            {"F", "Fenster", "1999", "", {"3"}, 1},
            {"H", "Holz", "2000", "DE", {"412", "312"}, 2, 10},
            {"K", "Keller", "1000", "", {}, 0, 0, 0, "", ""},
        };
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        for (const Adresse& a : adressen) {
            AdrEditorTest::Neu(s, QString::fromLatin1(a.match));
            s.Nam1(QString::fromUtf8(a.nam1));
            s.Nam2(QString::fromUtf8(a.nam2));
            s.PLZ(QString::fromLatin1(a.plz));
            s.LndKen(QString::fromLatin1(a.land));
            s.Tel1(QString::fromLatin1(a.tel1));
            s.Bon(a.bon);
            ASSERT_TRUE(s.Zuo(1, a.zuo1));
            // The list begins with an empty entry, so the first branch number stands at index 1.
            QStringList bra{QString()};
            bra << a.branchen;
            s.DimAdrBraPtr();
            ASSERT_TRUE(s.PutAdrBra(bra));
            s.DimAnspPers();
            // Persons count from 1 as well. D gets five, more than any row limit used below, so
            // that the limit can be seen to cut.
            for (int i = 1; i <= a.personen; ++i) {
                s.apAnr(i, QStringLiteral("Herr"));
                s.apNam1(i, QStringLiteral("Vor%1").arg(i));
                s.apNam2(i, QStringLiteral("Nach%1").arg(i));
                s.apZuo(i, 1, static_cast<qint16>(i));
            }
            if (a.personen > 0) {
                ASSERT_TRUE(s.PutAnspPers());
            }
            ASSERT_TRUE(s.PutADR());
        }
        s.CloseADR();
        adr_.emplace();
        ASSERT_TRUE(adr_->OpenADR(102));
    }
    void TearDown() override {
        if (adr_) adr_->CloseADR();
    }

    // Folds the result into one string, so a single comparison covers both the hits and their
    // order. A row with a contact person gets the number appended: D with person 2 reads "D2", B
    // without one reads "B". Rows must arrive marked.
    QString Treffer(const AuswahlKriterien& k, int aktion = 0) {
        QStringList out;
        for (const AuswahlZeile& z : AdressenSelektieren(*adr_, k, aktion)) {
            EXPECT_TRUE(z.markiert);
            out << (z.anspNr > 0 ? z.match + QString::number(z.anspNr) : z.match);
        }
        return out.join(QLatin1Char(' '));
    }
    std::optional<ADRV3Cls> adr_;
};

TEST_F(Auswahl, MatchRangeListsOnlyTheCodesWithinItsBounds) {
    struct Fall {
        const char* von;
        const char* bis;
        const char* erwartet;
    };
    // An empty bound is open on its side. C to E names no address at either end and still finds D;
    // H to D gives the same as D to H; C to C finds nothing, as no address has that code. Z alone
    // starts behind the last code.
    const Fall faelle[] = {
        {"", "", "B D F H K"}, {"D", "H", "D F H"}, {"C", "E", "D"},    {"A", "C", "B"},
        {"Z", "", ""},         {"Z", "ZZ", ""},     {"", "A", ""},      {"H", "D", "D F H"},
        {"D", "D", "D"},       {"E", "", "F H K"},  {"", "G", "B D F"}, {"C", "C", ""},
    };
    for (const Fall& f : faelle) {
        // Fresh criteria for each case, so that no bound is carried over from the one before.
        AuswahlKriterien k;
        k.matchVon = QString::fromLatin1(f.von);
        k.matchBis = QString::fromLatin1(f.bis);
        EXPECT_EQ(Treffer(k), QString::fromLatin1(f.erwartet)) << f.von << ".." << f.bis;
    }
}

TEST_F(Auswahl, EachCriterionRestrictsItsField) {
    struct Fall {
        const char* was;
        // A plain function pointer, which the lambdas in the table convert to only as long as they
        // capture nothing.
        void (*setzen)(AuswahlKriterien&);
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"plz 1000-1999", [](AuswahlKriterien& k) { k.plzVon = "1000", k.plzBis = "1999"; }, "B F K"},
        {"plz from only", [](AuswahlKriterien& k) { k.plzVon = "1999"; }, "D F H"},
        {"plz swapped", [](AuswahlKriterien& k) { k.plzVon = "1999", k.plzBis = "1000"; }, "B F K"},
        {"country A", [](AuswahlKriterien& k) { k.land = "a"; }, "B D"},
        {"name line 1 only", [](AuswahlKriterien& k) { k.name = "meier"; }, "B"},
        {"phone", [](AuswahlKriterien& k) { k.telefon = "0664"; }, "B"},
        {"contact no blank", [](AuswahlKriterien& k) { k.anspName = "vor2nach"; }, "D H"},
        {"contact with blank", [](AuswahlKriterien& k) { k.anspName = "vor2 nach"; }, ""},
        {"rating 5-9", [](AuswahlKriterien& k) { k.bonVon = "5", k.bonBis = "9"; }, "B"},
        {"rating from 6", [](AuswahlKriterien& k) { k.bonVon = "6"; }, "H"},
        {"rating text", [](AuswahlKriterien& k) { k.bonVon = "x", k.bonBis = "y"; }, "B D F H K"},
        {"assignment value 1", [](AuswahlKriterien& k) { k.zuordAdrZeile = 1, k.zuordAdrWert = 0; }, "B"},
        {"assignment value 2", [](AuswahlKriterien& k) { k.zuordAdrZeile = 1, k.zuordAdrWert = 1; }, "D"},
        {"negative line", [](AuswahlKriterien& k) { k.zuordAdrZeile = -1, k.zuordAdrWert = 4; }, "B D F H K"},
    };
    for (const Fall& f : faelle) {
        AuswahlKriterien k;
        // Ratings compare as numbers: 10 counts as above 6, which it would not as text, and bounds
        // that are no numbers do not restrict. The assignment value is an index from 0, so index 0
        // finds B with the stored value 1 and index 1 finds D with 2. A negative line switches the
        // criterion off.
        f.setzen(k);
        EXPECT_EQ(Treffer(k), QString::fromLatin1(f.erwartet)) << f.was;
    }
}

TEST_F(Auswahl, BranchPatternsMatchNumbersOnly) {
    struct Fall {
        const char* muster;
        const char* erwartet;
    };
    // An item must fit the whole number: "12" finds B but not D's 125, "12*" finds both. Any one
    // item of a comma list is enough. Wildcards work in items that hold a * or ?; "#" and "1[0-3]"
    // have neither and find nothing, although 3 and 12 would fit them as patterns. A list of
    // blanks alone still restricts and lets no address through.
    const Fall faelle[] = {
        {"12", "B"},  {"12*", "B D"}, {"12*,3?", "B D"},  {",12", "B"},    {"3", "F"},      {"3?", "B"},
        {"#", ""},    {"?1?", "H"},   {"[34]1?", "H"},    {"[!4]1?", "H"}, {"[!34]1?", ""}, {"*2", "B H"},
        {" , ,", ""}, {"99", ""},     {"1[0-3]*", "B D"}, {"1[0-3]", ""},  {"?#", "B"},
    };
    for (const Fall& f : faelle) {
        AuswahlKriterien k;
        k.branchen = QString::fromLatin1(f.muster);
        EXPECT_EQ(Treffer(k), QString::fromLatin1(f.erwartet)) << f.muster;
    }
}

TEST_F(Auswahl, MoreThanFiftyBranchItemsAreAllTaken) {
    QStringList items;
    // 59 single letters that fit no branch number go in front, so F is found only if the last item
    // is read too.
    for (int i = 0; i < 59; ++i) items << QString(QChar(u'a' + i % 26));
    items << QStringLiteral("3");  // the 60th item
    AuswahlKriterien k;
    k.branchen = items.join(QLatin1Char(','));
    EXPECT_EQ(Treffer(k), QStringLiteral("F"));
}

// In action 2 an address gives one row per contact person up to the limit, and one row without a
// person if it has none, as B and K do.
TEST_F(Auswahl, SerialLetterRowsCarryTheContactPersons) {
    AuswahlKriterien k;
    k.anzahlAnsp = 1;
    EXPECT_EQ(Treffer(k, 2), QStringLiteral("B D1 F1 H1 K"));
    k.anzahlAnsp = 3;
    // With a limit of 3, D shows three of its five persons, F its one and H its two; with B and K
    // that makes eight rows.
    EXPECT_EQ(Treffer(k, 2), QStringLiteral("B D1 D2 D3 F1 H1 H2 K"));
    const QList<AuswahlZeile> z = AdressenSelektieren(*adr_, k, 2);
    // Stops the test on a wrong count, since the rows are indexed below.
    ASSERT_EQ(z.size(), 8);
    EXPECT_EQ(z[1].name1, QStringLiteral("Dach KG"));
    // The country code goes in front of the postal code with a hyphen; F has no country and shows
    // the bare 1999.
    EXPECT_EQ(z[1].plz, QStringLiteral("CA-19990"));
    EXPECT_EQ(z[1].ansp, QStringLiteral("Herr Vor1 Nach1"));
    // Further rows of the same address leave name, postal code and the other address texts empty
    // and share the record number with the first row.
    EXPECT_EQ(z[2], (AuswahlZeile{true, "D", {}, {}, {}, "Herr Vor2 Nach2", 2, z[1].satzNr}));
    EXPECT_TRUE(z[0].ansp.isEmpty());
    EXPECT_EQ(z[0].anspNr, 0);
    EXPECT_EQ(z[4].plz, QStringLiteral("1999"));
    // Outside mode 2 the contact-person options do not restrict.
    k.zuordPerZeile = 1;
    // Index 1 again means the stored value 2. Person i carries value i, so only second persons
    // fit: D and H have one, while F with a single person and B and K with none drop out entirely.
    k.zuordPerWert = 1;
    EXPECT_EQ(Treffer(k, 0), QStringLiteral("B D F H K"));
    // Only the contact persons carrying value 2 on line 1.
    EXPECT_EQ(Treffer(k, 2), QStringLiteral("D2 H2"));
}

TEST_F(Auswahl, AnEmptyRegisterGivesNoRows) {
    // The register of SetUp is closed and dropped first; TearDown then finds adr_ empty and skips
    // it.
    adr_->CloseADR();
    adr_.reset();
    const QString leer = folder() + QStringLiteral("/leer/");
    ASSERT_TRUE(QDir().mkpath(leer));
    // The folder setting is switched before the new object opens, so it works on an empty folder,
    // where opening still has to succeed.
    zk::folderSettings().glAdrPf = leer;
    ADRV3Cls s;
    ASSERT_TRUE(s.OpenADR(100));
    EXPECT_TRUE(AdressenSelektieren(s, AuswahlKriterien{}, 0).isEmpty());
    // Criteria must not change the outcome: with no record to start from, the run ends without a
    // row here too.
    EXPECT_TRUE(AdressenSelektieren(s, AuswahlKriterien{"A", "C"}, 0).isEmpty());
    s.CloseADR();
}

// Like is tried here without the comma list around it, so # and bracket patterns count on their
// own.
TEST(AuswahlLike, PatternsByCharacterCodes) {
    using zk::adressdruck::Like;
    EXPECT_TRUE(Like("125", "12*"));
    EXPECT_TRUE(Like("12", "12*"));
    // The pattern is tied to both ends of the text: 312 contains 12 but does not begin with it.
    EXPECT_FALSE(Like("312", "12*"));
    EXPECT_TRUE(Like("a1", "?#"));
    EXPECT_FALSE(Like("ab", "?#"));
    // A * also stands for no character at all, whereas ? needs exactly one.
    EXPECT_TRUE(Like("", "*"));
    EXPECT_FALSE(Like("", "?"));
    EXPECT_TRUE(Like("b", "[a-c]"));
    EXPECT_FALSE(Like("b", "[!a-c]"));
    // Within brackets the * loses its special meaning and stands for itself.
    EXPECT_TRUE(Like("x*y", "x[*]y"));
}

}  // namespace AdressAuswahlTestDetail
