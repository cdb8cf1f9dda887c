// Copying an address with its related data, debtor numbers, and the text
// search over the master file.
#include "addresses/core/ADRTextSuche.h"
#include "addresses/core/tests/AdrTestSupport.h"

namespace ADRCopySearchTest {

using AdrTest::Add;
using AdrTest::Load;
using AdrTest::Opened;

class CopySearch : public AdrTest::AdrFixture {};

// Gives the source one kind of related data after another, copies it, and checks the copy through
// a second store, so that the values come from the files and not from the first store's memory.
TEST_F(CopySearch, CopyTakesAllRelatedDataIntoChainsOfItsOwn) {
    ADRV3Cls s;
    Opened o(s);
    Add(s, QStringLiteral("QUELLE"), QStringLiteral("Quelle GmbH"), QStringLiteral("Wien"));
    Add(s, QStringLiteral("ZIEL"));
    ASSERT_TRUE(Load(s, QStringLiteral("QUELLE")));
    s.DeBiKtn(QStringLiteral("20001"));
    s.KdNr(QStringLiteral("K-1"));
    s.Iban(QStringLiteral("AT611904300234573201"));
    s.DimAnmTxtPtr();
    ASSERT_TRUE(s.AnmTxt(QStringLiteral("Notiz der Quelle")));
    s.DimAnspPers();
    for (int i = 1; i <= 3; ++i) {
        s.apNam2(i, QStringLiteral("Person %1").arg(i));
        qint32 head = 0;
        QString note;
        // Mode 1 reads a note and mode 2 writes it, updating head. The head must then be stored
        // with the person, or the note could not be found from there.
        ASSERT_TRUE(s.apAnmTxt(1, head, note));  // a new person's note: an empty block list
        note = QStringLiteral("Notiz %1").arg(i);
        ASSERT_TRUE(s.apAnmTxt(2, head, note));
        s.apzAnm(i, head);
    }
    // Comes after the loop because the heads of the notes are part of the persons' data.
    ASSERT_TRUE(s.PutAnspPers());
    qint16 anz = 0;
    s.GetKont(anz);
    s.koThem(1, QStringLiteral("Anruf"));
    ASSERT_TRUE(s.PutKont());
    QList<zk::adr::WeitereAdresse> w(51);
    for (int i = 1; i <= 20; ++i) w[i] = {QStringLiteral("W%1").arg(i), QStringLiteral("weitere %1").arg(i)};
    s.GetwAdr(w);
    ASSERT_TRUE(s.PutwAdr(w));
    QString ids = QStringLiteral("crm");
    ASSERT_TRUE(s.CRMId(2, ids));
    // Written last, so that the record carries what the calls above have set in it.
    ASSERT_TRUE(s.PutADR());

    QString quelle = QStringLiteral("QUELLE"), ziel = QStringLiteral("ZIEL");
    const qint32 n = s.CopyADR(quelle, ziel);
    // CopyADR changes its arguments: the match code comes back padded with blanks to ten
    // characters.
    EXPECT_EQ(quelle, QStringLiteral("QUELLE    "));
    ASSERT_GT(n, 0);

    ADRV3Cls r;
    Opened o2(r, 102);
    ASSERT_TRUE(Load(r, QStringLiteral("ZIEL")));
    EXPECT_EQ(r.Nam1(), QStringLiteral("Quelle GmbH"));
    EXPECT_EQ(r.Iban(), QStringLiteral("AT611904300234573201"));
    EXPECT_EQ(r.DeBiKtn(), QString());  // a debtor number is never copied
    EXPECT_EQ(r.KdNr(), QString());     // nor a customer number
    // The second argument is the record to leave out. Asked for the copy, the number belongs to
    // QUELLE, with the blanks around it ignored; asked for QUELLE itself, nobody else has it.
    EXPECT_EQ(r.KundenNrVergeben(QStringLiteral(" K-1 "), r.SucheADR(ziel, false)), QStringLiteral("QUELLE"));
    EXPECT_EQ(r.KundenNrVergeben(QStringLiteral("K-1"), r.SucheADR(quelle, false)), QString());
    EXPECT_EQ(r.Satz().zCRM, 0);
    EXPECT_EQ(r.AnmTxt(), QStringLiteral("Notiz der Quelle"));
    r.GetAnspPers(anz);
    ASSERT_EQ(anz, 3);
    // The second of three persons shows that each note stayed with its own person.
    qint32 head = r.apzAnm(2);
    QString note;
    ASSERT_TRUE(r.apAnmTxt(1, head, note));
    EXPECT_EQ(note, QStringLiteral("Notiz 2"));
    r.GetKont(anz);
    EXPECT_EQ(r.koThem(1), QStringLiteral("Anruf"));
    QList<zk::adr::WeitereAdresse> rw(51);
    r.GetwAdr(rw);
    // Entry 20 is the last one filled, so the list was copied to its end.
    EXPECT_EQ(rw[20].bez.trimmed(), QStringLiteral("weitere 20"));

    // The copy's chains are its own: changing its note leaves the source's.
    ASSERT_TRUE(Load(s, QStringLiteral("ZIEL")));
    s.AnmTxt();
    ASSERT_TRUE(s.AnmTxt(QStringLiteral("geändert")));
    ASSERT_TRUE(s.PutADR());
    // Loaded again from the file, so a note shared by both addresses would show the changed text
    // here.
    ASSERT_TRUE(Load(s, QStringLiteral("QUELLE")));
    EXPECT_EQ(s.AnmTxt(), QStringLiteral("Notiz der Quelle"));
}

// Debtor numbers are compared by value, both when the next one is chosen and when one is checked
// for being taken.
TEST_F(CopySearch, DebtorNumbersCompareAsValues) {
    ADRV3Cls s;
    Opened o(s);
    // Without any address the numbering starts at 1.
    EXPECT_EQ(s.CreateNewDebitNr(), QStringLiteral("1"));
    const char* numbers[] = {"100", "20", "ABC"};
    int i = 0;
    for (const char* d : numbers) {
        Add(s, QStringLiteral("D%1").arg(i++));
        // i was already raised in the line above, so i - 1 names the address just added.
        ASSERT_TRUE(Load(s, QStringLiteral("D%1").arg(i - 1)));
        s.DeBiKtn(QString::fromLatin1(d));
        ASSERT_TRUE(s.PutADR());
    }
    // The highest value is 100, hence 101. Compared as text, "20" would stand above "100" and lead
    // to 21; "ABC" does not count as a number.
    EXPECT_EQ(s.CreateNewDebitNr(), QStringLiteral("101"));
    QString m = QStringLiteral("D0");
    const qint32 own = s.SucheADR(m);
    // "0100" has the value 100, which D0 holds, so it is refused. With D0's own record number, as
    // in the next line, it is allowed, because an address may keep its number.
    EXPECT_FALSE(s.CheckDebitNr(QStringLiteral("0100"), 0));
    EXPECT_TRUE(s.CheckDebitNr(QStringLiteral("0100"), own));
    EXPECT_TRUE(s.CheckDebitNr(QStringLiteral("555"), 0));
}

// Adds four addresses whose match codes all begin with "BAU" and whose names and towns differ, so
// each search can be traced to particular ones.
class TextSearch : public CopySearch {
protected:
    void fill(ADRV3Cls& s) {
        Add(s, QStringLiteral("BAU1"), QStringLiteral("Maurer Huber"), QStringLiteral("Wien"));
        Add(s, QStringLiteral("BAU2"), QStringLiteral("Tischlerei Berger"), QStringLiteral("Linz"));
        Add(s, QStringLiteral("BAU3"), QString(40, QLatin1Char('X')) + QStringLiteral("ABC"),
            QStringLiteral("Graz"));
        Add(s, QStringLiteral("BAU4"), QStringLiteral("Frage?zeichen"), QStringLiteral("Wels"));
        ASSERT_TRUE(Load(s, QStringLiteral("BAU3")));
        s.Nam2(QStringLiteral("YZ"));  // "XYZ" spans name lines 1 and 2
        s.DimAnspPers();
        s.apNam1(1, QStringLiteral("Erika"));
        s.apNam2(1, QStringLiteral("Musterfrau"));
        ASSERT_TRUE(s.PutAnspPers());
        ASSERT_TRUE(s.PutADR());
    }
};

TEST_F(TextSearch, WordsInAnyOrderAndCaseAcrossTheChosenFields) {
    ADRV3Cls s;
    Opened o(s, 100);
    fill(s);
    ADRTextSuche::Bereiche in = ADRTextSuche::kBereicheStart;
    // Area 3 is the town. The search needs it because "wien" stands only there, while "huber"
    // stands in the name.
    in[3] = true;
    auto hits = ADRTextSuche::NeueSuche(s, QStringLiteral("wien huber"), in);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].match, QStringLiteral("BAU1      "));
    // The first address added lies in record 3; record 2 belongs to the branch directory.
    EXPECT_EQ(hits[0].satzNr, 3);
    // The quick test folds case and knows "?" like the word test.
    hits = ADRTextSuche::NeueSuche(s, QStringLiteral("tischl?rei"), ADRTextSuche::kBereicheStart);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].match.trimmed(), QStringLiteral("BAU2"));
    hits = ADRTextSuche::NeueSuche(s, QStringLiteral("XXXYZ"), ADRTextSuche::kBereicheStart);
    ASSERT_EQ(hits.size(), 1);
    hits = ADRTextSuche::NeueSuche(s, QStringLiteral("nirgends"), ADRTextSuche::kBereicheStart);
    EXPECT_TRUE(hits.isEmpty());
}

// The text and the search words are folded to capitals before they are compared, including the
// umlauts.
TEST_F(TextSearch, CapitalsOnlyForLettersWithAndWithoutUmlauts) {
    ADRV3Cls s;
    Opened o(s, 100);
    Add(s, QStringLiteral("BAU5"), QStringLiteral("Bäckerei müller"));
    ASSERT_TRUE(Load(s, QStringLiteral("BAU5")));
    s.Nam2(QStringLiteral("gesellschaft"));
    // In the character table "`" and "{" lie directly beside a and z, "@" and "[" directly beside
    // A and Z, so a range one too wide would catch them.
    s.Nam3(QStringLiteral("a{z}`@[~"));  // signs beside the letters stay as they are
    ASSERT_TRUE(s.PutADR());
    const auto find = [&](const char* text) {
        return ADRTextSuche::NeueSuche(s, QString::fromUtf8(text), ADRTextSuche::kBereicheStart).size();
    };
    EXPECT_EQ(find("GESELLSCHAFT bäckerei MÜLLER"), 1);
    EXPECT_EQ(find("A{Z}`@[~"), 1);
}

TEST_F(TextSearch, ContactPersonsAndRefinement) {
    ADRV3Cls s;
    Opened o(s, 100);
    fill(s);
    // All areas start switched off; area 5 alone searches the contact persons, where only BAU3 has
    // this surname.
    ADRTextSuche::Bereiche in{};
    in[5] = true;
    auto hits = ADRTextSuche::NeueSuche(s, QStringLiteral("musterfrau"), in);
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits[0].match.trimmed(), QStringLiteral("BAU3"));

    // Area 0 is the match code, which alone contains "bau" in all four addresses.
    hits = ADRTextSuche::NeueSuche(s, QStringLiteral("bau"), {true, false, false, false, false, false});
    ASSERT_EQ(hits.size(), 4);
    in = {false, false, false, true, false, false};
    // The result is the position of the first hit still visible, not their number. Wien at 0 has
    // no "l", Linz at 1 has one, so it is 1 although two hits remain.
    EXPECT_EQ(ADRTextSuche::Verfeinern(hits, QStringLiteral("l"), in), 1);  // Linz, Wels
    EXPECT_FALSE(hits[0].sichtbar);
    EXPECT_TRUE(hits[3].sichtbar);
    // BAU1 is in Wien, but the first refinement has hidden it. Only visible hits are searched, so
    // none is left and the result is -1.
    EXPECT_EQ(ADRTextSuche::Verfeinern(hits, QStringLiteral("wien"), in), -1);
    EXPECT_FALSE(hits[0].sichtbar);  // hidden once, hidden for good
}

// The store is opened without fill, so the search has no address to look through.
TEST_F(TextSearch, EmptyFileFindsNothing) {
    ADRV3Cls s;
    Opened o(s, 100);
    EXPECT_TRUE(ADRTextSuche::NeueSuche(s, QStringLiteral("x"), ADRTextSuche::kBereicheStart).isEmpty());
}

}  // namespace ADRCopySearchTest
