// Article fields moved between a line and the price list, both ways:
// numbers, whole numbers, dates, long texts and the derived prices.
#include <QDateTime>
#include <QList>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/QuickPak.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChainTexts.h"
#include "office/core/ExImContrLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace ExImArtikelTestDetail {

using zk::office::ExImContrLogik;
using zk::office::UebernahmeOptionen;

// Works on the record held in memory: an import fills `ArtikelSatz` and `NeuerLangtext`, an export
// reads the same record back. Only the last test needs a price list on disk, so the others can
// call the field methods without preparing an exchange.
class ExImArtikelTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        neu.set(UebernahmeOptionen::kNeueImportieren, true);
        s.Aufsetzen(500, 0);
        // Each test starts from an emptied record, so a zero checked later comes from the import
        // or was never touched.
        GLTyp::ArtikelLLeeren(s.ArtikelSatz);
    }
    QString feld(int n) const { return s.FeldNamen.at(n); }
    // The import takes its value by reference, hence the copy that can be passed on. False means
    // that the value does not fit its field and the line must stop; `FeldFehler` then holds the
    // reason.
    bool importieren(int n, const QString& text) {
        QString wert = text;
        return s.ImportArticleRecord(feld(n), neu, wert);
    }

    ExImContrLogik s;
    // The rule for a new article: `kVorhanden` stays unset, so the fields are taken without being
    // chosen one by one through `setFeld`.
    UebernahmeOptionen neu;
};

// The text is checked, not converted: a number passes unchanged, with its blanks and thousands
// points, and anything else becomes "0". Exponents and "inf" count as no number. The result is
// both returned and written back into the argument.
TEST_F(ExImArtikelTest, NumericOrZero) {
    const std::pair<const char*, const char*> faelle[] = {
        {"", "0"},    {"   ", "0"}, {"abc", "0"}, {"12,5", "12,5"}, {" 1.234,50 ", " 1.234,50 "},
        {"-3", "-3"}, {"1e5", "0"}, {"inf", "0"}, {"12,5x", "0"},
    };
    for (const auto& [ein, aus] : faelle) {
        QString wert = QString::fromLatin1(ein);
        EXPECT_EQ(ExImContrLogik::NumericOrZero(wert), QString::fromLatin1(aus)) << ein;
        EXPECT_EQ(wert, QString::fromLatin1(aus));
    }
}

TEST_F(ExImArtikelTest, ImportOfEachKindOfField) {
    ASSERT_TRUE(importieren(0, QStringLiteral("ab-100")));
    ASSERT_TRUE(importieren(1, QStringLiteral("Kupferrohr")));
    ASSERT_TRUE(importieren(2, QStringLiteral("Meter")));
    ASSERT_TRUE(importieren(3, QStringLiteral("1.234,5")));
    // Text in a price field is no error: it becomes 0 and the line goes on.
    ASSERT_TRUE(importieren(4, QStringLiteral("Buchstaben")));
    ASSERT_TRUE(importieren(5, QStringLiteral("99")));  // derived: nothing
    ASSERT_TRUE(importieren(6, QStringLiteral("99")));
    // Halves go to the even neighbour: 2,5 is stored as 2, while 3,5 in the next field becomes 4.
    ASSERT_TRUE(importieren(7, QStringLiteral("2,5")));
    ASSERT_TRUE(importieren(8, QStringLiteral("3,5")));
    ASSERT_TRUE(importieren(9, QString()));
    // The lowest value a signed 16-bit field holds; it must pass unchanged.
    ASSERT_TRUE(importieren(10, QStringLiteral("-32768")));
    ASSERT_TRUE(importieren(11, QStringLiteral("0,125")));
    ASSERT_TRUE(importieren(14, QStringLiteral("Lang\r\ntext")));
    const GLTyp::PLSatz& a = s.ArtikelSatz;
    EXPECT_EQ(a.ArtNr, QStringLiteral("ab-100        ")) << "the save folds the key";
    EXPECT_EQ(a.ArtBez, QStringLiteral("Kupferrohr").leftJustified(40));
    EXPECT_EQ(a.EH, QStringLiteral("Mete"));
    EXPECT_DOUBLE_EQ(a.Lo, 1234.5);
    EXPECT_DOUBLE_EQ(a.So, 0.0);
    EXPECT_EQ(a.RGr, 2);
    EXPECT_EQ(a.WGr, 4);
    EXPECT_EQ(a.KoA, 0);
    EXPECT_EQ(a.UstGr, -32768);
    EXPECT_DOUBLE_EQ(a.EKPreis, 0.125);
    EXPECT_EQ(s.NeuerLangtext.value_or(QString()), QStringLiteral("Lang\r\ntext"));
    EXPECT_EQ(a.PtrTx, 0) << "no chain before the save";
}

// Rounding comes before the range check: 32767,4 becomes 32767 and fits, 32768 does not. Dates
// share the 16-bit limit, since 17.09.2069 is day 32767 and the day after it would be 32768.
TEST_F(ExImArtikelTest, WholeNumbersAndDatesOutsideTheirFieldsStopTheLine) {
    struct Fall {
        int position;
        const char* wert;
        bool ok;
    };
    const Fall faelle[] = {
        {7, "32767", true},    {7, "32768", false},      {8, "-32769", false},      {9, "100000", false},
        {10, "32767,4", true}, {13, "17.09.2069", true}, {13, "18.09.2069", false}, {13, "31.12.2200", false},
    };
    for (const Fall& f : faelle) {
        // Emptied for each case, so that a message left by an earlier one cannot satisfy the
        // checks below.
        s.FeldFehler.clear();
        EXPECT_EQ(importieren(f.position, QString::fromLatin1(f.wert)), f.ok) << f.wert;
        if (!f.ok) {
            EXPECT_TRUE(s.FeldFehler.contains(feld(f.position))) << f.wert;
            EXPECT_TRUE(s.FeldFehler.contains(QString::fromLatin1(f.wert)));
        }
    }
}

TEST_F(ExImArtikelTest, DatesAreStoredAsTheirDayNumbers) {
    // The clock is fixed because an empty or unreadable date is stored as today's day number.
    clock().set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    struct Fall {
        const char* text;
        int tag;
    };
    const Fall faelle[] = {
        {"02.01.1980", 1},
        {"01.01.1980", 0},
        {"31.12.1979", -1},
        {"17.09.2069", 32767},
        {"kein Datum", zk::Date2Num(QDate(2026, 12, 17))},
        {"", zk::Date2Num(QDate(2026, 12, 17))},
    };
    for (const Fall& f : faelle) {
        // A day that none of the cases expects, so a date import that left the field alone would
        // fail.
        s.ArtikelSatz.Datum = 500;
        ASSERT_TRUE(importieren(13, QString::fromLatin1(f.text))) << f.text;
        EXPECT_EQ(s.ArtikelSatz.Datum, f.tag) << f.text;
    }
    // Day 0 is an article without price date: it exports no date; another
    // day exports as a date.
    s.ArtikelSatz.Datum = 0;
    // The comparison covers the kind of value too: an empty text here, a real date rather than its
    // text for day 1.
    EXPECT_EQ(s.ExportArticleRecord(feld(13)), QVariant(QString()));
    s.ArtikelSatz.Datum = 1;
    EXPECT_EQ(s.ExportArticleRecord(feld(13)), QVariant(QDate(1980, 1, 2)));
}

// For an existing article only the chosen fields change: Lo goes from 1 to 10, while So keeps its
// 2 although the line brings 20. The article number is taken without being chosen.
TEST_F(ExImArtikelTest, TakeOverRuleForAnExistingArticle) {
    UebernahmeOptionen o;
    o.set(UebernahmeOptionen::kNeueImportieren, true);
    o.set(UebernahmeOptionen::kVorhanden, true);
    o.setFeld(3, true);
    s.ArtikelSatz.Lo = 1;
    s.ArtikelSatz.So = 2;
    QString lohn = QStringLiteral("10"), sonst = QStringLiteral("20"), nr = QStringLiteral("X1");
    ASSERT_TRUE(s.ImportArticleRecord(feld(0), o, nr));
    ASSERT_TRUE(s.ImportArticleRecord(feld(3), o, lohn));
    ASSERT_TRUE(s.ImportArticleRecord(feld(4), o, sonst));
    EXPECT_DOUBLE_EQ(s.ArtikelSatz.Lo, 10.0);
    EXPECT_DOUBLE_EQ(s.ArtikelSatz.So, 2.0);
    EXPECT_EQ(s.ArtikelSatz.ArtNr.trimmed(), QStringLiteral("X1"));
    // Too large for the 16-bit group field, and it would stop the line if position 7 were chosen.
    QString gross = QStringLiteral("999999");
    EXPECT_TRUE(s.ImportArticleRecord(feld(7), o, gross)) << "a field not taken is not checked";
}

TEST_F(ExImArtikelTest, ExportOfPricesGroupsAndTexts) {
    zk::currentProject().gPrLiNk = 2;
    const QString liste = path(QStringLiteral("Liste"));
    GLTyp::PLSatz art = PlTest::Artikel(QStringLiteral("AB-100"), QStringLiteral("Rohr"), 10.0, 5.005, 1);
    zk::test::WriteFile(liste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({art}));
    PlTest::RabattGruppen(liste, {{1, 10.0}});
    zk::currentProject().gPreisliste = liste;
    // The list's files and `gPreisliste` must be in place before this call; the long text below is
    // written through the channel it leaves in `Preisliste.zmf`.
    ASSERT_TRUE(s.PrepareExchange());
    qint32 n = 2;
    ASSERT_TRUE(s.LoadCurrentRecord(n));
    {
        // A long text with a line break, written as the price list writes it.
        QList<qint32> bloecke(1002, 0);
        QString text = QStringLiteral("Erste Zeile\r\nzweite Zeile");
        ASSERT_TRUE(BIBModul01::DB_TextLines(2, 102, QStringLiteral("T"),
                                             QStringLiteral("AB-100").leftJustified(15), s.Preisliste.zmf,
                                             s.Preisliste.zmfLetzter, bloecke, text, 32));
        // The export finds the long text through this pointer, so the loaded record must be given
        // the first block of the chain just written.
        s.ArtikelSatz.PtrTx = bloecke[1];
    }
    // Texts without the blanks that fill their fields in the record.
    EXPECT_EQ(s.ExportArticleRecord(feld(0)).toString(), QStringLiteral("AB-100"));
    EXPECT_EQ(s.ExportArticleRecord(feld(2)).toString(), QStringLiteral("STK"));
    EXPECT_DOUBLE_EQ(s.ExportArticleRecord(feld(3)).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(s.ExportArticleRecord(feld(6)).toDouble(), 10.0);
    // The discount applies to the unrounded sum: 10 + 5.005 = 15.005, less 10 % is 13.5045,
    // rounded to 13.50. Rounding the sum to 15.01 first would give 13.51.
    EXPECT_DOUBLE_EQ(s.ExportArticleRecord(feld(5)).toDouble(), 13.5);
    EXPECT_EQ(s.ExportArticleRecord(feld(7)).toInt(), 1);
    // The line break inside the long text comes out as a single blank.
    EXPECT_EQ(s.ExportArticleRecord(feld(14)).toString(), QStringLiteral("Erste Zeile zweite Zeile"));
    EXPECT_EQ(s.ExportArticleRecord(feld(15)).toString(), QString());
    // Without a discount group the rate is 0 and the price is the rounded sum, 15.005 to 15.01.
    // Both are worked out from the record in memory at each call, so no reload is needed.
    s.ArtikelSatz.RGr = 0;
    EXPECT_DOUBLE_EQ(s.ExportArticleRecord(feld(6)).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(s.ExportArticleRecord(feld(5)).toDouble(), 15.01);
    // An unknown caption gives an invalid value, which differs from the empty text of a field
    // without content.
    EXPECT_FALSE(s.ExportArticleRecord(QStringLiteral("kein Feld")).isValid());
    s.FinishExchange();
}

}  // namespace ExImArtikelTestDetail
