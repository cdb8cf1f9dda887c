// The price-list print run on the display list: the dialog's option rules,
// columns and alignments of the three layouts, the legend on every page,
// range bounds, group headings and page breaks, the blocks of layout 1, and
// a refused start and a cancel.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDruck.h"
#include "pricelist/core/Zk4PrLiDruckenLogik.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "printengine/core/PrintEngine.h"

namespace {

using namespace zk::pricelist;

// Checks the option rules of the print dialog, then prints small price lists into the engine's
// document and reads the result back from its pages. The print tests share one fixture: a test
// changes the articles, the print order or the decimals, and drucken() writes the files anew,
// opens them and runs the print. Results are looked up by their exact text, either as joined lines
// or as single items with position, alignment and font. A test that prints more than once calls
// neu() in between, so that each run has a document of its own.
TEST(Zk4PrLiDruckenLogik, LayoutDefaultsAndTheDiscountRule) {
    struct Fall {
        // Counts from 0 here, so 0 is what the comments below call layout 1; the print order's own
        // layout field counts from 1.
        int layout;
        const char* aktiv;  // per option: 1 enabled
        const char* an;     // per option: 1 checked
    } const faelle[] = {
        {0, "1111101111", "0001101000"},
        {1, "0011000000", "0001000000"},
        {2, "0010010000", "0000010000"},
    };
    for (const Fall& f : faelle) {
        Zk4PrLiDruckenLogik l;
        l.layoutWaehlen(2 - f.layout);  // from another layout first
        l.layoutWaehlen(f.layout);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(l.option(i).aktiv, f.aktiv[i] == '1') << f.layout << " option " << i;
            EXPECT_EQ(l.option(i).an, f.an[i] == '1') << f.layout << " option " << i;
        }
    }
    // A new object stands on layout 1 with its defaults, where option 3 is checked and the
    // discount text therefore names the net price.
    Zk4PrLiDruckenLogik l;
    EXPECT_EQ(l.rabattText(), QStringLiteral("&Rabatt (Nettopreis)"));
    // Option 3 governs option 6 in layout 1: switching it off changes the text to the list price
    // and both disables and unchecks option 6.
    l.optionSetzen(3, false);
    EXPECT_EQ(l.rabattText(), QStringLiteral("&Rabatt (Listenpreis)"));
    EXPECT_FALSE(l.option(6).aktiv);
    EXPECT_FALSE(l.option(6).an);
    l.optionSetzen(3, true);
    EXPECT_TRUE(l.option(6).aktiv);
    EXPECT_FALSE(l.option(6).an);  // enabled again, not checked again
    l.optionSetzen(5, true);       // disabled in layout 1
    EXPECT_FALSE(l.option(5).an);
    l.layoutWaehlen(1);
    l.optionSetzen(3, false);  // no rule outside layout 1
    EXPECT_EQ(l.rabattText(), QStringLiteral("&Rabatt (Nettopreis)"));
}

// Holds the articles and the print order as members which a test changes before it calls
// drucken(). Positions are measured from the left edge of the page body, so the expected values do
// not depend on the margins.
class PreislisteDruck : public PlTest::ListeTest {
protected:
    void SetUp() override {
        PlTest::ListeTest::SetUp();
        artikel = PlTest::StandardArtikel();
        // Day 0 is 1 January 1980: 31 + 29 + 31 = 91 days lead to 1 April, and 9 more to the 10th.
        artikel[0].Datum = 100;  // 10.04.1980
        // These values fill columns of layout 1 with numbers that can be told apart, so that each
        // can be found by its text.
        artikel[2].KoA = 7;
        artikel[2].WGr = 12;
        artikel[2].LiPrLief = 40;
        artikel[2].EKPreis = 25;
    }
    // The groups are written after the article file, because their chain is reached through a
    // pointer in that file's header. The formats are set by hand, since the tests open the files
    // with DB_Open and not through the price-list opener that would set them.
    void schreiben(qint16 nk = 3) {
        zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, nk));
        PlTest::RabattGruppen(prefix(), {{1, 10.0}, {2, 20.0}, {5, -10.0}});
        PreisFormateSetzen(nk);
    }
    bool drucken() {
        // Passes the member nk, so a test changes the decimals by setting it before the call. Both
        // files are rewritten on each run, which is how changes to the articles take effect.
        schreiben(nk);
        zk::currentProject().gPreisliste = prefix();
        QString zmp = prefix() + QStringLiteral(".ZMP"), zmf = prefix() + QStringLiteral(".ZMF");
        PreislisteKanaele k;
        bool w1 = false, w2 = false;
        BIBModul01::DB_Open(zmp, 101, k.zmp, k.zmpLetzter, w1);
        BIBModul01::DB_Open(zmf, 201, k.zmf, k.zmfHoechster, w2);
        // The result is kept until both channels are closed, so a refused print leaves no file
        // open for the next run.
        const bool ok = PreislisteDrucken(pp(), auftrag, k);
        BIBModul01::DB_Close(k.zmf, w2);
        BIBModul01::DB_Close(k.zmp, w1);
        return ok;
    }
    QStringList zeilen() {
        // The lines of all pages are joined, so a match does not tell on which page it stands;
        // tests that care about the page read it directly.
        QStringList z;
        for (const auto& s : pp().Document().pages) z += s.textLines();
        return z;
    }
    // x (from the body's left) and alignment of the first text `t`; x -1 when absent.
    std::pair<double, zk::print::TextAlign> x(const QString& t, int seite = -1) {
        const auto& pages = pp().Document().pages;
        for (size_t p = 0; p < pages.size(); ++p) {
            // Pages count from 0 here, and -1 searches them all. The first exact match wins, so a
            // text that is printed several times yields the position of its first item.
            if (seite >= 0 && int(p) != seite) continue;
            for (const auto& i : pages[p].items)
                if (i.kind == zk::print::ItemKind::Text && i.text == t)
                    return {i.anchorX - pp().PageMarginLeft() - pp().LeftMargin(), i.align};
        }
        return {-1, zk::print::TextAlign::Left};
    }
    double xPos(const QString& t) { return x(t).first; }

    QList<GLTyp::PLSatz> artikel;
    // The same options are on as in the dialog's defaults for layout 1: 3, 4 and 6. The two empty
    // bounds take in the whole list.
    PreislisteDruckAuftrag auftrag{
        1, {false, false, false, true, true, false, true, false, false, false}, {}, {}, 3};
    qint16 nk = 3;
    // A fresh engine for the next run of the same test.
    void neu() { engine = std::make_unique<zk::print::PrintEngine>(); }
    std::unique_ptr<zk::print::PrintEngine> engine = std::make_unique<zk::print::PrintEngine>();
    zk::print::PrintEngine& pp() { return *engine; }
};

// No text of a page is printed over another: the column heads of the legend
// and the columns of an article line each keep their own room, in every
// layout with every column it can show.
TEST_F(PreislisteDruck, NoTextOfAPageOverlapsAnother) {
    for (int layout = 1; layout <= 3; ++layout) {
        neu();
        auftrag.layout = layout;
        // Option 5 adds the list price and percent in layout 3, and option 9 the legend of the
        // supplier price in layout 1, so that the fullest lines are tested.
        auftrag.option = {false, false, false, true, true, true, true, false, false, true};
        ASSERT_TRUE(drucken());
        for (const auto& seite : pp().Document().pages) {
            std::vector<const zk::print::PrintItem*> texte;
            // Blank texts are left out, as their boxes may lie over others without anything to be
            // seen.
            for (const auto& i : seite.items)
                if (i.kind == zk::print::ItemKind::Text && !i.text.trimmed().isEmpty()) texte.push_back(&i);
            // b starts after a, so each pair is tested once and no text against itself.
            for (size_t a = 0; a < texte.size(); ++a)
                for (size_t b = a + 1; b < texte.size(); ++b) {
                    const QRectF r = texte[a]->box.intersected(texte[b]->box);
                    // Both directions must exceed 0.5: neighbouring columns share height and lines
                    // below one another share width without overlapping, and a box may touch the
                    // next by a rounding remainder.
                    EXPECT_FALSE(r.width() > 0.5 && r.height() > 0.5)
                        << "layout " << layout << ": \"" << texte[a]->text.toStdString() << "\" over \""
                        << texte[b]->text.toStdString() << "\"";
                }
        }
    }
}

TEST_F(PreislisteDruck, LayoutOneColumnsAndLegend) {
    ASSERT_TRUE(drucken());
    // Most columns are placed from the right edge, so their expected positions are given relative
    // to the page width.
    const double w = pp().GetPageWidth();
    using A = zk::print::TextAlign;
    struct Spalte {
        const char* text;
        double x;
        A al;
    } const spalten[] = {
        {"1020", 0, A::Left},
        {"STAHLROHR", 300, A::Left},
        {"STK", w - 300, A::Left},
        {"10.04.1980", w, A::Right},
        {"33,000", w, A::Right},
        {"5", w - 420, A::Right},
        {"-10,00 %", w - 230, A::Right},
        {"33,000", w, A::Right},
        {"12", 800, A::Right},
        {"7", 1100, A::Right},
        {"40,000", w - 230, A::Right},
        {"25,000", w, A::Right},
        {"Art. Nr.", 0, A::Left},
        {"Datum", w, A::Right},
        {"VK-Preis", w, A::Right},
        {"EK-Preis", w, A::Right},
        {"Warengruppennummer", 800, A::Right},
    };
    for (const Spalte& s : spalten) {
        const auto [xx, al] = x(QString::fromUtf8(s.text));
        EXPECT_EQ(xx, s.x) << s.text;
        EXPECT_EQ(al, s.al) << s.text;
    }
    EXPECT_EQ(xPos(QStringLiteral("Lieferantenpreis")),
              -1);  // option 9 off: no legend, the price all the same
    EXPECT_EQ(pp().Document().title, QString());
    const QStringList z = zeilen();
    // Group 0: blank group column, no percent, sales price the list price; a
    // group not in the table: 0 %, which prints blank.
    EXPECT_TRUE(z.contains(QStringLiteral("100,000 50,000 150,000   150,000"))) << z.join(u'|').toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("1,235   1,235 3   % 1,235")));
    // 10 + 5 gives the list price 15; group 1 takes off 10 percent, which leaves 13.5.
    EXPECT_TRUE(z.contains(QStringLiteral("10,000 5,000 15,000 1 10,00 % 13,500")));
    EXPECT_EQ(zk::printSettings().gLegende, QStringLiteral("Leg_Zk4PR_01"));
}

TEST_F(PreislisteDruck, LayoutOneWithoutDiscountLeavesOutItsColumnsAndLegend) {
    auftrag.option = {};
    ASSERT_TRUE(drucken());
    const QStringList z = zeilen();
    // The line must end after the list price; with the discount columns still printed, group,
    // percent and sales price would follow and the text would not match.
    EXPECT_TRUE(z.contains(QStringLiteral("10,000 5,000 15,000"))) << z.join(u'|').toStdString();
    EXPECT_EQ(xPos(QStringLiteral("RGr")), -1);
    EXPECT_EQ(xPos(QStringLiteral("VK-Preis")), -1);
    EXPECT_EQ(xPos(QStringLiteral("Rabatt in %")), -1);
}

TEST_F(PreislisteDruck, LayoutTwoTitleNetAndGrossAndTheLegendOnEveryPage) {
    // Enough articles to fill more than one page, without which the check of the repeated legend
    // would prove nothing.
    for (int i = 0; i < 80; ++i)
        artikel << PlTest::Artikel(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')),
                                   QStringLiteral("Posten"), 100);
    auftrag.layout = 2;
    auftrag.option = {};
    // In layout 2 option 3 chooses between net and list prices, and with them the column head and
    // the title.
    auftrag.option[3] = true;
    nk = 2;
    ASSERT_TRUE(drucken());
    EXPECT_EQ(zk::printSettings().gLegende, QStringLiteral("Leg_Zk4PR_02"));
    const auto& pages = pp().Document().pages;
    ASSERT_GE(pages.size(), 2u);
    for (const auto& p : pages) {
        const QStringList z = p.textLines();
        EXPECT_TRUE(z.contains(QStringLiteral("Art. Nr. Artikelbezeichnung EH Nettopreis Bruttopreis")))
            << p.number << z.join(u'|').toStdString();
    }
    // The gross price is 1.2 times the net: 100.00 gives 120.00. The next line is discounted
    // first: 15 less 10 percent is 13.50, and 13.50 x 1.2 = 16.20.
    EXPECT_TRUE(zeilen().contains(QStringLiteral("X000 Posten STK 100,00 120,00")));
    EXPECT_TRUE(zeilen().contains(QStringLiteral("1000 KUPFERROHR 1/2 ZOLL STK 13,50 16,20")));
    EXPECT_EQ(PreislisteDruckTitel(auftrag), QStringLiteral("Nettopreisliste"));
    auftrag.option[3] = false;
    EXPECT_EQ(PreislisteDruckTitel(auftrag), QStringLiteral("Listenpreisliste"));
}

TEST_F(PreislisteDruck, LayoutTwoListPricesAndAGrossFromTheUnroundedNet) {
    artikel = {PlTest::Artikel(QStringLiteral("K1"), QStringLiteral("Klein"), 0.125, 0, 1)};
    auftrag.layout = 2;
    // With option 3 off the article's group 1 must not count: its 10 percent would make 0.1125,
    // printed as 0,11 and not as 0,13.
    auftrag.option = {};
    nk = 2;
    ASSERT_TRUE(drucken());
    // 0.125 prints as 0,13; its gross 0.15 (not 0.13 x 1.2 = 0.156).
    EXPECT_TRUE(zeilen().contains(QStringLiteral("K1 Klein STK 0,13 0,15")))
        << zeilen().join(u'|').toStdString();
    EXPECT_TRUE(zeilen().contains(QStringLiteral("Art. Nr. Artikelbezeichnung EH Listenpreis Bruttopreis")));
    EXPECT_EQ(pp().Document().pages.at(0).textLines().value(0), QStringLiteral("Listenpreisliste"));
}

TEST_F(PreislisteDruck, LayoutThreeWithAndWithoutListPrice) {
    auftrag.layout = 3;
    auftrag.option = {};
    // Option 5 shows how the price comes about: 20 less 20 percent is 16. With it off the line
    // goes straight from the unit to the 16,000.
    auftrag.option[5] = true;
    ASSERT_TRUE(drucken());
    EXPECT_TRUE(zeilen().contains(QStringLiteral("1010 Rohr Kupfer 1 2 STK 20,000 20,00 % 16,000")))
        << zeilen().join(u'|').toStdString();
    EXPECT_EQ(xPos(QStringLiteral("Rabatt in %")), pp().GetPageWidth() - 210);
    auftrag.option[5] = false;
    neu();
    ASSERT_TRUE(drucken());
    EXPECT_TRUE(zeilen().contains(QStringLiteral("1010 Rohr Kupfer 1 2 STK 16,000")));
    EXPECT_EQ(xPos(QStringLiteral("Listenpreis")), -1);
}

TEST_F(PreislisteDruck, RangeBounds) {
    artikel << PlTest::Artikel(QStringLiteral("€10"), QStringLiteral("Euro"), 1);
    // Both bounds belong to the range and an empty one leaves that end open. Bounds in the wrong
    // order are swapped: "2010" to "1010" prints 1010 up to 2010.
    struct Fall {
        const char* von;
        const char* bis;
        QStringList nummern;
    } const faelle[] = {
        {"", "", {"1000", "1010", "1020", "2000", "2010", "AB10", "€10"}},
        {"2000", "", {"2000", "2010", "AB10", "€10"}},
        {"2010", "1010", {"1010", "1020", "2000", "2010"}},
        // "€" is 0x80 in the file: above "Z", below the open end's "ÿ"
        {"ZZ", "", {"€10"}},
        {"ZZ", "ZZZ", {}},
    };
    for (const Fall& f : faelle) {
        neu();
        auftrag.layout = 3;
        auftrag.von = QString::fromUtf8(f.von);
        auftrag.bis = QString::fromUtf8(f.bis);
        // A range without any article still counts as a successful print; the case "ZZ" to "ZZZ"
        // depends on that.
        ASSERT_TRUE(drucken());
        QStringList gefunden;
        // A number counts as printed when it stands at 0, in the article column; one that is
        // absent gives -1.
        for (const QString& n : QStringList{"1000", "1010", "1020", "2000", "2010", "AB10", "€10"})
            if (xPos(n) == 0) gefunden << n;
        EXPECT_EQ(gefunden, f.nummern) << f.von << "-" << f.bis;
    }
}

TEST_F(PreislisteDruck, GroupHeadingsBreakPagesOnlyAfterTheFirstRecord) {
    // The "--" makes this article a group heading. Its number puts it before all others, so it is
    // the first record, where a break would leave page 1 empty.
    artikel << PlTest::Artikel(QStringLiteral("0900"), QStringLiteral("Erste Gruppe"), 0, 0, 0,
                               QStringLiteral("--"));
    auftrag.layout = 3;
    // Option 2 starts a new page at each group heading; the second run switches it off, and the
    // headings then stay on a single page.
    auftrag.option[2] = true;
    ASSERT_TRUE(drucken());
    const auto& pages = pp().Document().pages;
    ASSERT_EQ(pages.size(), 2u);  // "0900" on page 1, "2000" begins page 2
    EXPECT_EQ(x(QStringLiteral("Erste Gruppe"), 0).first, 300);
    EXPECT_EQ(x(QStringLiteral("Überschrift"), 1).first, 300);
    for (const auto& i : pages[0].items)
        if (i.text == u"Erste Gruppe") {
            EXPECT_TRUE(i.font.bold && i.font.size == 11);
        }

    neu();
    auftrag.option[2] = false;
    ASSERT_TRUE(drucken());
    EXPECT_EQ(pp().Document().pages.size(), 1u);
}

TEST_F(PreislisteDruck, LayoutOneBlocks) {
    // Lays down the files first, because the chains below are added to an existing .ZMF.
    schreiben();
    qint32 lt = 0, anm1 = 0, anm2 = 0, hb = 0;
    {
        PlTest::Zmf zmf(prefix());
        lt = zmf.Text(QStringLiteral("T"), QStringLiteral("1000"),
                      QStringLiteral("{\\rtf1\\ansi Langer Text}"));
        anm1 = zmf.Text(QStringLiteral("A"), QStringLiteral("1000"), QStringLiteral("Notiz eins"));
        anm2 = zmf.Text(QStringLiteral("A"), QStringLiteral("1010"), QStringLiteral("Notiz zwei"));
        // A calculation line holds the formula in 52 characters and then its result as the 8 bytes
        // of a double, 60 in all. The printed 6,00 comes with the formula "2*3" from this line.
        QString z = QStringLiteral("2*3").leftJustified(52, u' ') + zk::FromAnsi(zk::MKD(6.0));
        hb = zmf.Kette(QStringLiteral("L"), KettenSchluessel(QStringLiteral("1010")), kTextZeile, {z});
    }
    // The chains are found through these pointers in the articles, so the article file has to be
    // written once more after the chains have given their block numbers.
    artikel[0].PtrTx = lt;
    artikel[0].PtrAnm = anm1;
    artikel[1].PtrAnm = anm2;
    artikel[1].PtrHbLo = hb;
    // the article file again, keeping the chains just written
    zk::test::WriteFile(prefix() + QStringLiteral(".ZMP"), PlTest::ZmpBytes(artikel, 3));
    auftrag.option[0] = auftrag.option[1] = auftrag.option[7] = true;
    // drucken() writes the files again: keep the chain file as it is now
    const QByteArray zmf = zk::test::ReadFile(prefix() + QStringLiteral(".ZMF"));
    // The same steps as in drucken() but without its writing, which would put the plain test files
    // in place of those prepared here.
    zk::currentProject().gPreisliste = prefix();
    QString zmp = prefix() + QStringLiteral(".ZMP"), zmfPfad = prefix() + QStringLiteral(".ZMF");
    PreislisteKanaele k;
    bool w1 = false, w2 = false;
    BIBModul01::DB_Open(zmp, 101, k.zmp, k.zmpLetzter, w1);
    BIBModul01::DB_Open(zmfPfad, 201, k.zmf, k.zmfHoechster, w2);
    ASSERT_TRUE(PreislisteDrucken(pp(), auftrag, k));
    BIBModul01::DB_Close(k.zmf, w2);
    BIBModul01::DB_Close(k.zmp, w1);
    // Printing may read the chains but must not change a byte of them.
    EXPECT_EQ(zmf, zk::test::ReadFile(prefix() + QStringLiteral(".ZMF")));

    const auto& items = pp().Document().pages.at(0).items;
    // Gives the first text item of page 1 with exactly this text, or null; the check below
    // therefore has to come before the pointers are used.
    auto item = [&](const QString& t) -> const zk::print::PrintItem* {
        for (const auto& i : items)
            if (i.kind == zk::print::ItemKind::Text && i.text == t) return &i;
        return nullptr;
    };
    bool rich = false;
    for (const auto& i : items) rich = rich || i.kind == zk::print::ItemKind::RichText;
    EXPECT_TRUE(rich);
    ASSERT_TRUE(item(QStringLiteral("Langtext")) && item(QStringLiteral("Notiz eins")) &&
                item(QStringLiteral("Notiz zwei")) && item(QStringLiteral("1010")));
    // After a long text the note follows it; without one it is one line below line 1.
    EXPECT_GT(item(QStringLiteral("Notiz eins"))->box.top(), item(QStringLiteral("Langtext"))->box.top());
    const auto* zeile1 = item(QStringLiteral("Rohr Kupfer 1 2"));
    const auto* notiz2 = item(QStringLiteral("Notiz zwei"));
    EXPECT_GT(notiz2->box.top(), zeile1->box.top());
    // The top edge grows downwards, and a distance below two line heights means that no blank line
    // lies between the article and its note.
    EXPECT_LT(notiz2->box.top() - zeile1->box.top(), 2 * zeile1->box.height());
    EXPECT_EQ(item(QStringLiteral("Anmerkung"))->font.size, 8);
    EXPECT_TRUE(item(QStringLiteral("Anmerkung"))->font.underline);
    EXPECT_TRUE(zeilen().contains(QStringLiteral("Hilfsberechnung L 2*3 = 6,00")))
        << zeilen().join(u'|').toStdString();
}

TEST_F(PreislisteDruck, RefusedStartPrintsNothingAndACancelStopsTheWalk) {
    // An engine that has been told to quit refuses to start a document; the print reports this as
    // false and adds no page.
    pp().Quit();
    EXPECT_FALSE(drucken());
    EXPECT_TRUE(pp().Document().pages.empty());

    neu();
    // Well over one page of articles, so that the cancel comes while there are still records left
    // to print.
    for (int i = 0; i < 200; ++i)
        artikel << PlTest::Artikel(QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0')),
                                   QStringLiteral("Posten"), 100);
    auftrag.layout = 3;
    // The handler belongs to the present engine, so it has to be added after neu() and before the
    // print.
    pp().AddEndPageHandler([this](int) { pp().Cancel(); });  // the user cancels once page 1 is done
    // A cancelled run still returns true: the result tells whether the print could start, not
    // whether it reached the end.
    ASSERT_TRUE(drucken());
    // The record that broke the page still prints on page 2, the walk stops before the next.
    ASSERT_EQ(pp().Document().pages.size(), 2u);
    int zeilen2 = 0;
    // All articles added here begin with X, so this counts the article lines on page 2.
    for (const QString& z : pp().Document().pages[1].textLines()) zeilen2 += z.startsWith(u'X') ? 1 : 0;
    EXPECT_EQ(zeilen2, 1);
    // The document must be closed after a cancel too, or the engine would be left in the middle of
    // a print.
    EXPECT_FALSE(pp().IsDocumentOpen());
}

}  // namespace
