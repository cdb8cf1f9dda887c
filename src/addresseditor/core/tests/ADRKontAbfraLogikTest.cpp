// The contact query over a small register: the date bounds, the match-code
// range, the filters on who, status, next contact person and next kind, the
// rows and their columns, a grid growing past the addresses' count, and the
// editor's store left on its own address.
#include <memory>

#include <gtest/gtest.h>

#include "addresseditor/core/ADRKontAbfraLogik.h"
#include "addresseditor/core/tests/AdrEditorFixture.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"

namespace ADRKontAbfraLogikTest {

using AdrEditorTest::Neu;

// One contact of the register: date, who, status, next date, next person, next kind.
struct Kontakt {
    // Dates are text in the form dd.mm.yyyy; an empty text means that the contact has no date.
    const char* dat;
    const char* wer;
    qint16 stat;
    const char* nxtD;
    const char* nxtAnsp;
    qint16 nxtArt;
    // Stands last with a default so that most entries can leave it out. The one contact that sets
    // it has kind 3 and next kind 2, which lets a test tell the two fields apart.
    qint16 art = 0;
};

// The register holds four contacts in three addresses: one in AAA, two in BBB, one in DDD. There
// is no CCC, so a range can name a code that is not in the file.
class Abfrage : public AdrEditorTest::Fixture {
protected:
    void SetUp() override {
        AdrEditorTest::Fixture::SetUp();
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        Adresse(s, QStringLiteral("AAA"), {{"03.04.2020", "MAIER", 1, "", "", 0}});
        // The first contact has no date of its own but a next date; the second is dated before
        // 1980 and has no next date. They cover the edge cases of the date filters.
        Adresse(s, QStringLiteral("BBB"),
                {{"", "Maier", 0, "10.05.2020", "Frau Huber", 2, 3}, {"15.12.1979", "Huber", 2, "", "", 0}});
        Adresse(s, QStringLiteral("DDD"), {{"01.06.2021", "Maier", 1, "20.06.2021", "Herr Berger", 1}});
        s.CloseADR();
        // The query's store takes its folder when it is made.
        l_ = std::make_unique<ADRKontAbfraLogik>();
    }
    // Neu makes the new address the current record, and the setters that follow work on that
    // record until PutKont and PutADR write it. Contacts count from 1.
    void Adresse(ADRV3Cls& s, const QString& match, std::initializer_list<Kontakt> kontakte) {
        Neu(s, match);
        qint16 anzahl = 0;
        s.GetKont(anzahl);  // the new address's own (empty) contacts and blocks
        s.Nam1(QStringLiteral("Name ") + match);
        int i = 0;
        for (const Kontakt& k : kontakte) {
            ++i;
            s.koDat(i, QString::fromLatin1(k.dat));
            s.koZeit(i, QStringLiteral("09:15"));
            s.koWer(i, QString::fromLatin1(k.wer));
            s.koThem(i, QStringLiteral("Thema ") + QString::number(i));
            s.koStat(i, k.stat);
            s.konxtD(i, QString::fromLatin1(k.nxtD));
            s.konxtAnsp(i, QString::fromLatin1(k.nxtAnsp));
            s.konxtArt(i, k.nxtArt);
            s.koArt(i, k.art);
        }
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
    }
    // The match codes and who fields of the rows.
    QStringList Zeilen(const KontaktFilter& f) {
        // The return value is not needed here; the rows are read from the grid that the query has
        // filled.
        l().KontakteAbfragen(f);
        QStringList z;
        // text takes the column before the row: column 1 is the match code, column 11 the who
        // field. With no rows the loop does not run and the list is empty.
        for (int r = 1; r <= l().SS.maxRows(); ++r) z << l().SS.text(1, r) + u'/' + l().SS.text(11, r);
        return z;
    }
    ADRKontAbfraLogik& l() { return *l_; }
    std::unique_ptr<ADRKontAbfraLogik> l_;
};

TEST(KontAbfraGrenzen, BoundsAndTheDateTest) {
    using L = ADRKontAbfraLogik;
    // Day numbers count from 01.01.1980 as day 0, as the table below shows, so earlier dates are
    // negative.
    const int tag = zk::EDate2Num(QStringLiteral("10.05.2020"));
    struct Fall {
        const char* von;
        const char* bis;
        qint32 erwVon, erwBis;
    } faelle[] = {
        {"", "", L::kKeinDatum, L::kOffen},          {"  ", "kein", L::kKeinDatum, L::kOffen},
        {"10.05.2020", "", tag, L::kOffen},          {"", "10.05.2020", L::kKeinDatum, tag},
        {"01.01.1980", "01.01.1980", 0, L::kOffen},   // a to date on 01.01.1980 is open
        {"10.06.2020", "10.05.2020", tag, tag + 31},  // swapped
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + " - " + f.bis);
        // For the swapped pair, 10.06.2020 lies 31 days after 10.05.2020, so the bounds come out
        // as tag and tag + 31. A text that is no date, such as "kein", counts like an empty one.
        const L::Grenzen g = L::Datumsgrenzen(QString::fromLatin1(f.von), QString::fromLatin1(f.bis));
        EXPECT_EQ(g.von, f.erwVon);
        EXPECT_EQ(g.bis, f.erwBis);
    }
    // No date passes only fully open bounds; bounds include their days.
    EXPECT_TRUE(L::DatumImBereich(L::kKeinDatum, {}));
    // A bound on either side is enough to shut out a contact without a date; this line sets the
    // upper one, the next line the lower one.
    EXPECT_FALSE(L::DatumImBereich(L::kKeinDatum, {L::kKeinDatum, tag}));
    EXPECT_FALSE(L::DatumImBereich(L::kKeinDatum, {tag, L::kOffen}));
    EXPECT_TRUE(L::DatumImBereich(tag, {tag, tag}));
    EXPECT_FALSE(L::DatumImBereich(tag + 1, {tag, tag}));
    // With no lower bound a negative day number must pass, so kKeinDatum has to be told apart from
    // a real early date.
    EXPECT_TRUE(L::DatumImBereich(-100, {L::kKeinDatum, tag}));  // before 01.01.1980
}

TEST_F(Abfrage, FiltersAndRangesOverTheRegister) {
    ASSERT_TRUE(l().Oeffnen());
    struct Fall {
        const char* name;
        // Fields that a case does not name keep their defaults and do not filter.
        KontaktFilter f;
        QStringList zeilen;
    } faelle[] = {
        {"all empty: every contact, with and without dates",
         {},
         {"AAA/MAIER", "BBB/Maier", "BBB/Huber", "DDD/Maier"}},
        {"from date only: no undated contacts", {.vonDatum = "01.01.2020"}, {"AAA/MAIER", "DDD/Maier"}},
        {"to date only: also before 1980", {.bisDatum = "31.12.2020"}, {"AAA/MAIER", "BBB/Huber"}},
        {"swapped dates", {.vonDatum = "31.12.2021", .bisDatum = "01.01.2021"}, {"DDD/Maier"}},
        {"a to date on 01.01.1980 is open",
         {.vonDatum = "01.01.2021", .bisDatum = "01.01.1980"},
         {"DDD/Maier"}},
        {"who keeps the case", {.wer = "Maier"}, {"BBB/Maier", "DDD/Maier"}},
        {"status caption", {.status = zk::Txt(40510)}, {"AAA/MAIER", "DDD/Maier"}},
        {"next date bound excludes no next date", {.nxtVonDatum = "01.01.2020"}, {"BBB/Maier", "DDD/Maier"}},
        {"next contact person", {.nxtAnsp = "Huber"}, {"BBB/Maier"}},
        {"next kind, not the contact's own kind", {.nxtArt = zk::Txt(5210)}, {"BBB/Maier"}},
        {"match range", {.vonMatch = "BBB", .bisMatch = "BBB"}, {"BBB/Maier", "BBB/Huber"}},
        {"to code not in the file takes the next greater",
         {.bisMatch = "CCC"},
         {"AAA/MAIER", "BBB/Maier", "BBB/Huber", "DDD/Maier"}},
        {"from code empty, to code before the first", {.bisMatch = "A"}, {"AAA/MAIER"}},
        {"swapped codes", {.vonMatch = "DDD", .bisMatch = "BBB"}, {"BBB/Maier", "BBB/Huber", "DDD/Maier"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The order counts too: rows follow the match code, then the contact's number within the
        // address. Some cases traced: the to code "A" is not in the file, so the range ends at the
        // next greater one, AAA; "CCC" ends at DDD in the same way. The person "Huber" finds "Frau
        // Huber", so a part of the text is enough.
        EXPECT_EQ(Zeilen(fall.f), fall.zeilen);
    }
    KontaktFilter nichts;
    nichts.wer = QStringLiteral("niemand");
    EXPECT_EQ(l().KontakteAbfragen(nichts), QString());
    // The last case above left three rows in the grid, so 0 shows that an empty result clears
    // them.
    EXPECT_EQ(l().SS.maxRows(), 0);
}

TEST_F(Abfrage, TheRowHoldsTheAddressTheContactAndItsNote) {
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("BBB")));
        qint16 n = 0;
        s.GetKont(n);
        // Starts at 0 and is filled by KoAnmTxt with the place of the note's text. KozAnm then
        // ties it to contact 1, and this link is saved by PutKont, so the calls must keep this
        // order.
        qint32 kopf = 0;
        QString notiz = QStringLiteral("Rückruf erbeten");
        ASSERT_TRUE(s.KoAnmTxt(2, kopf, notiz));
        s.KozAnm(1, kopf);
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    ASSERT_TRUE(l().Oeffnen());
    KontaktFilter f;
    f.vonMatch = QStringLiteral("BBB");
    f.bisMatch = QStringLiteral("BBB");
    EXPECT_EQ(l().KontakteAbfragen(f), QStringLiteral("BBB"));
    ASSERT_EQ(l().SS.maxRows(), 2);
    QStringList zeile;
    // Reads the whole first row, so a column that moves or is left out shows up. Column 7, the
    // contact's own date, is empty for this contact, while column 14 holds its next date.
    for (int c = 1; c <= ADRKontAbfraLogik::kSpalten; ++c) zeile << l().SS.text(c, 1);
    EXPECT_EQ(zeile, (QStringList{"BBB", "Name BBB", "", "", "", "", "", "09:15", "Thema 1", "", "Maier",
                                  zk::Txt(3800), zk::Txt(40485), "10.05.2020", "", "Frau Huber",
                                  zk::Txt(5210), "Rückruf erbeten"}));
    // The captions: groups over their columns, the column titles, the sort glyph.
    EXPECT_EQ(l().SS.colHeaderRows(), 3);
    // Any column inside a group gives the group's span: column 3 lies in the group of columns 1 to
    // 6, column 10 in the one that starts at 7, column 18 in the one that starts at 14.
    EXPECT_EQ(l().SS.headerSpan(0, 3).cols, 6);
    EXPECT_EQ(l().SS.headerSpan(0, 10).col, 7);
    EXPECT_EQ(l().SS.headerSpan(0, 18).col, 14);
    EXPECT_EQ(l().SS.text(14, zk::grid::kHeaderRow + 1), QStringLiteral("_") + zk::Txt(1245));
    EXPECT_EQ(l().SS.text(5, zk::grid::kHeaderRow + 2), QStringLiteral("\u2195"));
    EXPECT_EQ(l().SS.cellTip(16, 1), QStringLiteral("Frau Huber"));
}

TEST_F(Abfrage, HundredMatchingContactsGrowTheGridAndTheEditorsStoreStaysOnItsAddress) {
    ADRV3Cls editor;
    ASSERT_TRUE(editor.OpenADR(100));
    {
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        ASSERT_TRUE(AdrEditorTest::Laden(s, QStringLiteral("DDD")));
        // Fills every contact place of DDD and overwrites the contact from SetUp. One address then
        // gives 100 rows, far more than the register has addresses.
        for (int i = 1; i <= ADRV3Cls::pAnzKont(); ++i) {
            s.koDat(i, QStringLiteral("01.02.2022"));
            s.koWer(i, QStringLiteral("W") + QString::number(i));
        }
        ASSERT_TRUE(s.PutKont());
        ASSERT_TRUE(s.PutADR());
        s.CloseADR();
    }
    ASSERT_TRUE(AdrEditorTest::Laden(editor, QStringLiteral("AAA")));
    const QString vorher = editor.Nr();
    ASSERT_TRUE(l().Oeffnen());
    KontaktFilter f;
    // DDD is the last address, so a from code alone limits the result to it.
    f.vonMatch = QStringLiteral("DDD");
    EXPECT_EQ(l().KontakteAbfragen(f), QStringLiteral("DDD"));
    EXPECT_EQ(l().SS.maxRows(), 100);
    // The last row must hold the last contact, which shows that the rows added while the grid grew
    // were filled as well.
    EXPECT_EQ(l().SS.text(11, 100), QStringLiteral("W100"));
    // An empty result too leaves the editor's store where it was.
    f.wer = QStringLiteral("niemand");
    EXPECT_EQ(l().KontakteAbfragen(f), QString());
    // The number belongs to the editor's current record, AAA. The query has read through DDD in
    // the meantime and must not have moved it.
    EXPECT_EQ(editor.Nr(), vorher);
    editor.CloseADR();
}

}  // namespace ADRKontAbfraLogikTest
