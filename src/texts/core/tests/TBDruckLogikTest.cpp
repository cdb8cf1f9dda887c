// The printout of the library: the range of numbers, the module lines with
// their columns and flag letters, the texts below them, the legend of every
// page, a cancelled run, and the printer getting the screen's pages.
#include <gtest/gtest.h>

#include "base/core/DateUtil.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintOutput.h"
#include "testsupport/Fixture.h"
#include "texts/core/TBDruckLogik.h"
#include "texts/core/TextbausteinDateien.h"
#include "texts/core/tests/TextbausteinTestSupport.h"

namespace TBDruckLogikTestDetail {

using Modul = TextbausteinTest::Modul;
using zk::print::PrintDocument;
using zk::print::PrintItem;
using zk::texts::TextbausteinDateien;

// Keeps what the viewer and the printer were given.
class Ausgabe : public zk::print::PrintOutput {
public:
    // Stores a copy of the document and reports success. The request and the bool pointer are left
    // untouched, since no test here depends on them.
    bool ShowViewer(const PrintDocument& doc, const zk::print::ViewerRequest&, bool*) override {
        gezeigt.push_back(doc);
        return true;
    }
    bool Print(const PrintDocument& doc, const zk::print::PrintJob&) override {
        gedruckt.push_back(doc);
        return true;
    }
    // With 0 a run is never cancelled. With 2, page 1 is still allowed and every page from 2 on
    // answers true, so the answer does not flip back if the engine asks again later.
    bool RunCancelled(int page) override { return abbrechenAbSeite > 0 && page >= abbrechenAbSeite; }
    // Both lists grow over the whole test: a test that prints several times finds its latest run
    // at the back.
    std::vector<PrintDocument> gezeigt, gedruckt;
    int abbrechenAbSeite = 0;
};

// Sets up a library path and a print font and catches the output. drucken makes a screen run and
// returns its document; nummern and zeile then pick items out of that document by font size, text
// and position, as the items carry no mark of the module they belong to.
class Druck : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().gTextbausteinPf = path(QStringLiteral("Textbausteine"));
        zk::printSettings().glPPFont = QStringLiteral("Arial");
    }
    // Prints the range to the screen and gives the document shown.
    PrintDocument drucken(const QString& von, const QString& bis, bool langtexte) {
        // The library and the engine are opened anew for each run, so no state of an earlier run
        // can reach the next one.
        TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
        zk::print::PrintEngine pp;
        // The last argument picks the target: -1 shows the document in the viewer, 0 in the last
        // test sends it to the printer.
        EXPECT_TRUE(TBDruckLogik::Drucken(pp, d, TBDruckLogik::BereichVorbelegen(von, bis), langtexte, -1));
        // The ASSERT macros need a function returning void, so this one can only note the failure
        // and go on. The line below therefore gives an empty document instead of calling back() on
        // an empty list.
        EXPECT_FALSE(ausgabe_->gezeigt.empty());
        return ausgabe_->gezeigt.empty() ? PrintDocument() : ausgabe_->gezeigt.back();
    }
    // The module numbers printed (the texts at x 0 in 10 pt).
    static QStringList nummern(const PrintDocument& doc) {
        // A number is recognised by its form: 10 pt and exactly ten characters, the padded width.
        // A date as dd.mm.yyyy has ten characters in the same size, so this helper suits modules
        // without a date only.
        QStringList n;
        for (const auto& page : doc.pages)
            for (const PrintItem& i : page.items)
                if (i.kind == zk::print::ItemKind::Text && i.font.size == 10 && i.text.size() == 10)
                    n << i.text.trimmed();
        return n;
    }
    static std::vector<const PrintItem*> zeile(const PrintDocument& doc, const QString& nr) {
        // nr has to be padded to ten characters, since the text is compared whole. The result
        // points into doc, so the document must outlive it; do not pass a temporary.
        std::vector<const PrintItem*> z;
        for (const auto& page : doc.pages) {
            // -1 stands for "not on this page". The position is found in a first pass and the
            // items are gathered in a second, so items placed before the number in the list are
            // found too. A top within 1 unit counts as the same line.
            double top = -1;
            for (const PrintItem& i : page.items)
                if (i.kind == zk::print::ItemKind::Text && i.text == nr) top = i.box.top();
            for (const PrintItem& i : page.items)
                if (top >= 0 && i.kind == zk::print::ItemKind::Text && qAbs(i.box.top() - top) < 1 &&
                    i.font.size == 10)
                    z.push_back(&i);
        }
        return z;
    }
    zk::print::PrintOutputSlot::Scope<Ausgabe> ausgabe_;
};

// The numbers compare character by character, not by value: "1" to "2" includes "10", "15" and
// "199" but not "20", which sorts after "2". An empty end leaves the range open, and BETA to ALPHA
// is turned round into ALPHA to BETA.
TEST_F(Druck, TheRangeRules) {
    TextbausteinTest::Anlegen({Modul(QStringLiteral("1"), QStringLiteral("eins")),
                               Modul(QStringLiteral("10"), QStringLiteral("zehn")),
                               Modul(QStringLiteral("15"), QStringLiteral("fünfzehn")),
                               Modul(QStringLiteral("199"), QStringLiteral("x")),
                               Modul(QStringLiteral("2"), QStringLiteral("zwei")),
                               Modul(QStringLiteral("20"), QStringLiteral("zwanzig")),
                               Modul(QStringLiteral("ALPHA"), QStringLiteral("a")),
                               Modul(QStringLiteral("BETA"), QStringLiteral("b")),
                               Modul(QStringLiteral("GAMMA"), QStringLiteral("c"))});
    struct Fall {
        const char* von;
        const char* bis;
        QStringList nummern;
    } const faelle[] = {
        {"", "", {"1", "10", "15", "199", "2", "20", "ALPHA", "BETA", "GAMMA"}},
        {"ALPHA", "", {"ALPHA", "BETA", "GAMMA"}},
        {"BETA", "ALPHA", {"ALPHA", "BETA"}},
        {"1", "2", {"1", "10", "15", "199", "2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.von) + " - " + f.bis);
        EXPECT_EQ(nummern(drucken(QString::fromLatin1(f.von), QString::fromLatin1(f.bis), false)), f.nummern);
    }
}

// Uses wide content in every column: ten W as number, thirty W as name, all seven flags, a date
// and a text. A column that fits with ordinary words could still run over the margin with these.
TEST_F(Druck, EveryItemStaysInsideThePagesMargins) {
    TextbausteinTest::Anlegen({
        Modul(QStringLiteral("WWWWWWWWWW"), QString(30, QLatin1Char('W')), QStringLiteral("XXXXXXX"),
              QStringLiteral("{\\rtf1\\ansi Der Text des Bausteins\\par}"), 9131),
    });
    for (const bool langtexte : {false, true}) {
        TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
        zk::print::PrintEngine pp;
        ASSERT_TRUE(TBDruckLogik::Drucken(pp, d, TBDruckLogik::BereichVorbelegen({}, {}), langtexte, -1));
        ASSERT_FALSE(ausgabe_->gezeigt.empty());
        const PrintDocument doc = ausgabe_->gezeigt.back();
        for (const auto& page : doc.pages) {
            const double rechts = page.paper.width() - pp.PageMarginRight();
            for (const PrintItem& i : page.items) {
                // A line item may be drawn in either direction, so its right end is the greater of
                // the two x values; for other items it is the right edge of the box.
                const double ende =
                    i.kind == zk::print::ItemKind::Line ? std::max(i.line.x1(), i.line.x2()) : i.box.right();
                // Half a unit is allowed for rounding.
                EXPECT_LE(ende, rechts + 0.5)
                    << "'" << i.text.toStdString() << "' ends at " << ende << ", the margin is at " << rechts;
            }
        }
    }
}

// Module 0001 has no flags, no text and day 0; module 0002 has the first and the last flag, a text
// and a date. Comparing the two lines shows which items depend on the data.
TEST_F(Druck, ModuleLinesColumnsAndTexts) {
    TextbausteinTest::Anlegen({
        Modul(QStringLiteral("0001"), QStringLiteral("Ohne Flags"), QStringLiteral("       "), QString(), 0),
        Modul(QStringLiteral("0002"), QStringLiteral("A und M"), QStringLiteral("X     X"),
              QStringLiteral("{\\rtf1\\ansi Der Text des Bausteins\\par}"), 9131),
    });
    const PrintDocument doc = drucken(QString(), QString(), true);
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto eins = zeile(doc, QStringLiteral("0001      "));
    ASSERT_FALSE(eins.empty());
    // Column positions are measured from the number's anchor, so the test does not depend on the
    // left margin.
    const double x0 = eins.front()->anchorX;
    EXPECT_TRUE(eins.front()->font.bold) << "number bold when texts are printed";
    for (const PrintItem* i : eins) {
        EXPECT_FALSE(i->text.trimmed().size() == 1) << "no flag letters: " << i->text.toStdString();
        // 900 separates the name from the date: the name is designed at 300 and the date at 1200,
        // and with a scale from 0.8 to 1.0 they lie at 240 to 300 and at 960 to 1200.
        if (i->anchorX - x0 > 900) {
            EXPECT_TRUE(i->text.trimmed().isEmpty()) << "no date";
        }
    }
    const auto zwei = zeile(doc, QStringLiteral("0002      "));
    // The columns keep their designed proportions (300, 1200, 1450 + 50 per
    // flag), moved closer together where the page is narrower than designed.
    double massstab = 0;
    // The name is printed padded to 30 characters: 7 for "A und M" and 23 spaces. Its distance
    // from the number, divided by the designed 300, gives the scale for the other columns.
    for (const PrintItem* i : zwei)
        if (i->text == QLatin1String("A und M") + QString(23, QLatin1Char(' ')))
            massstab = (i->anchorX - x0) / 300;
    // Also fails if the name was not found, because the scale is then still 0; the positions below
    // would mean nothing.
    ASSERT_GT(massstab, 0.8);
    ASSERT_LE(massstab, 1.0);
    QStringList buchstaben;
    bool datum = false;
    for (const PrintItem* i : zwei) {
        if (qAbs(i->anchorX - x0 - 1200 * massstab) < 0.5) datum = i->text == BIBModul01::NumToDate(9131);
        if (i->text == QLatin1String("A") || i->text == QLatin1String("M")) {
            buchstaben << i->text;
            // The flags stand 50 apart from 1450 on. A is flag 0 at 1450, M is flag 6 at 1450 + 6
            // * 50 = 1750, both times the scale.
            EXPECT_NEAR(i->anchorX - x0, (i->text == QLatin1String("A") ? 1450 : 1750) * massstab, 0.5);
            EXPECT_FALSE(i->font.bold);
        }
    }
    EXPECT_EQ(buchstaben, (QStringList{"A", "M"}));
    EXPECT_TRUE(datum) << "the date as dd.mm.yyyy in its column";
    // The text below its line, and only the module with a chain has one.
    int bloecke = 0;
    for (const PrintItem& i : doc.pages[0].items)
        if (i.kind == zk::print::ItemKind::RichText) {
            ++bloecke;
            EXPECT_TRUE(i.text.contains(QStringLiteral("Der Text des Bausteins")));
            // y grows downwards on the page, so a greater top means further down.
            EXPECT_GT(i.box.top(), zwei.front()->box.top());
        }
    EXPECT_EQ(bloecke, 1);
}

// The zero-padded numbers 0001 to 0080 sort the same by character and by value. The cancel check
// at the end relies on this, as it compares the last number with a count.
TEST_F(Druck, EveryPageHasTheLegendAndACancelEndsTheDocument) {
    std::vector<Modul> viele;
    for (int i = 1; i <= 80; ++i)
        viele.emplace_back(QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("Baustein"),
                           QStringLiteral("XXXXXXX"), QStringLiteral("Text %1").arg(i));
    TextbausteinTest::Anlegen(viele);
    for (bool langtexte : {false, true}) {
        SCOPED_TRACE(langtexte);
        const PrintDocument doc = drucken(QString(), QString(), langtexte);
        // With one page only, the loop below would say nothing about the pages that follow the
        // first.
        ASSERT_GE(doc.pages.size(), 2u);
        for (const auto& page : doc.pages) {
            const QStringList zeilen = page.textLines();
            // The legend is put together from the text catalogue, so the test holds for whatever
            // wording the catalogue has. Text 4960 must appear on each page exactly when the long
            // texts are printed.
            EXPECT_TRUE(zeilen.contains(zk::Txt(470) + u' ' + zk::Txt(475) + u' ' + zk::Txt(180)))
                << zeilen.join(u'|').toStdString();
            EXPECT_EQ(zeilen.contains(zk::Txt(4960)), langtexte);
        }
        // 80 numbers over all pages: the count would differ if a page break dropped or repeated a
        // module.
        EXPECT_EQ(nummern(doc).size(), 80);
    }

    // Set only after the full runs, because the value applies to every later run of this test.
    ausgabe_->abbrechenAbSeite = 2;
    const PrintDocument kurz = drucken(QString(), QString(), true);
    EXPECT_LT(nummern(kurz).size(), 80);
    EXPECT_GT(nummern(kurz).size(), 0);
    // The cancelled document must be an unbroken beginning of the list: if 37 numbers were
    // printed, the last one has to be 0037.
    EXPECT_EQ(nummern(kurz).last(), QStringLiteral("%1").arg(nummern(kurz).size(), 4, 10, QLatin1Char('0')));
}

TEST_F(Druck, ThePrinterGetsTheScreensPages) {
    TextbausteinTest::Anlegen({Modul(QStringLiteral("1"), QStringLiteral("eins"), QStringLiteral("X      "),
                                     QStringLiteral("Text"))});
    const PrintDocument schirm = drucken(QString(), QString(), true);
    TextbausteinDateien d(TextbausteinDateien::Zugriff::Teilen);
    zk::print::PrintEngine pp;
    // Same range and texts as the screen run, but with 0 as the last argument, so the document
    // arrives in gedruckt and not in gezeigt.
    ASSERT_TRUE(TBDruckLogik::Drucken(pp, d, TBDruckLogik::BereichVorbelegen({}, {}), true, 0));
    ASSERT_EQ(ausgabe_->gedruckt.size(), 1u);
    const PrintDocument drucker = ausgabe_->gedruckt.front();
    // Has to stop the test on a difference, since the loop uses one index for both page lists.
    ASSERT_EQ(drucker.pages.size(), schirm.pages.size());
    for (size_t p = 0; p < schirm.pages.size(); ++p) {
        EXPECT_EQ(drucker.pages[p].textLines(), schirm.pages[p].textLines());
        EXPECT_EQ(drucker.pages[p].items.size(), schirm.pages[p].items.size());
    }
}

}  // namespace TBDruckLogikTestDetail
