// The grid quick print: pages through the print engine, paging, orientation
// and printing.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "grid/ui/GridPrint.h"
#include "grid/ui/SSQuickPrintFrm.h"
#include "grid/ui/ToolbarBuilder.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

// Checks the quick print at three levels: the page document GridPrint::Seiten builds from a grid,
// the page arithmetic of QuickPrintZielseite, and the preview window that joins both. The fixture
// fills firm, project and a 120-row grid, which the page and window tests read back as header,
// footer and cell lines. The window test puts lambdas in place of printer and print dialog, so
// print jobs arrive as page ranges. Its checks run while ShowPreview is showing the window, so
// handlers and lambdas must be set before that call.
class QuickPrintTest : public test::Fixture {
protected:
    QuickPrintTest() {
        programIdentity().gFirma = QStringLiteral("Baumeister Huber");
        currentProject().gProjekt = QStringLiteral("/daten/projekte/Schule");
        grid.setMaxCols(3);
        grid.setMaxRows(120);
        grid.setText(1, 0, QStringLiteral("Nummer"));
        grid.setText(2, 0, QStringLiteral("Name"));
        grid.setText(3, 0, QStringLiteral("intern"));
        // The hidden column and row 2 below hold text like the others, so a page that ignores the
        // hidden flag shows "geheim" or "N2 Zeile 2" and fails.
        grid.setColHidden(3, true);
        for (int r = 1; r <= 120; ++r) {
            grid.setText(1, r, QStringLiteral("N%1").arg(r));
            grid.setText(2, r, QStringLiteral("Zeile %1").arg(r));
            grid.setText(3, r, QStringLiteral("geheim"));
        }
        grid.setRowHidden(2, true);
    }
    GridModel grid;
};

TEST_F(QuickPrintTest, PagesCarryHeaderFooterAndTheShownCells) {
    // The last argument is the orientation: 1 is portrait, 2 is landscape. At least two pages are
    // needed so that first and last footer differ.
    const print::PrintDocument doc = GridPrint::Seiten(grid, QStringLiteral("Variablendefinition"), 1);
    ASSERT_GE(doc.pages.size(), 2u);
    const int n = static_cast<int>(doc.pages.size());
    const QStringList first = doc.pages[0].textLines();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.front(), QStringLiteral("Variablendefinition Baumeister Huber"));
    EXPECT_EQ(first.at(1), QStringLiteral("Nummer Name"));
    EXPECT_TRUE(first.contains(QStringLiteral("N1 Zeile 1")));
    EXPECT_FALSE(first.contains(QStringLiteral("N2 Zeile 2")));         // hidden row
    EXPECT_FALSE(first.join(u' ').contains(QStringLiteral("geheim")));  // hidden column
    EXPECT_EQ(first.back(), QStringLiteral("/daten/projekte/Schule ") + GridPrint::SeitenText(1, n));
    EXPECT_EQ(doc.pages.back().textLines().back(),
              QStringLiteral("/daten/projekte/Schule ") + GridPrint::SeitenText(n, n));
    // The title is 14 pt bold in the list print font, the firm 10 pt.
    const auto& items = doc.pages[0].items;
    // Title and firm share one text line but are separate print items, so the title is found by
    // its exact text to check its own font.
    const auto titel = std::find_if(items.begin(), items.end(), [](const print::PrintItem& i) {
        return i.text == QStringLiteral("Variablendefinition");
    });
    ASSERT_NE(titel, items.end());
    EXPECT_TRUE(titel->font.bold);
    EXPECT_DOUBLE_EQ(titel->font.size, 14.0);
    EXPECT_EQ(titel->font.requested, QStringLiteral("Arial"));
    EXPECT_GE(titel->box.left(), GridPrint::kRandLinks - 1);
    // Landscape holds fewer rows a page.
    EXPECT_GT(GridPrint::Seitenzahl(grid, QString(), 2), n);
}

TEST_F(QuickPrintTest, PagingCommands) {
    struct Case {
        const char* key;
        int seite, seiten, erwartet;
    };
    // The X commands move ten pages and are clamped to the document: XTOSTART from 12 gives 2,
    // from 11 gives 1, and from 10 also 1 instead of 0. XTOEND from 5 gives 15, while from 12 it
    // stops at 20.
    const Case cases[] = {
        {"TOSTART", 7, 20, 1},  {"XTOSTART", 10, 20, 1}, {"XTOSTART", 11, 20, 1}, {"XTOSTART", 12, 20, 2},
        {"PREV", 1, 20, 1},     {"PREV", 5, 20, 4},      {"NEXT", 20, 20, 20},    {"NEXT", 19, 20, 20},
        {"XTOEND", 12, 20, 20}, {"XTOEND", 5, 20, 15},   {"TOEND", 3, 20, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuickPrintZielseite(QString::fromLatin1(c.key), c.seite, c.seiten, 1), c.erwartet)
            << c.key << " " << c.seite;
}

TEST_F(QuickPrintTest, WindowShowsPagesSwitchesOrientationAndPrints) {
    SSQuickPrintFrm frm;
    std::vector<std::array<int, 2>> gedruckt;
    std::vector<DruckAnfrage> antworten;
    // Called once per copy with the first and last page, so the number of entries in gedruckt also
    // counts the copies.
    frm.drucker = [&](const print::PrintDocument&, int von, int bis) { gedruckt.push_back({von, bis}); };
    frm.druckDialog = [&](DruckAnfrage& a) {
        EXPECT_TRUE(a.querformat);  // orientation 0 opens the dialog in landscape
        EXPECT_EQ(a.maxSeite, frm.seiten());
        // An empty queue acts as a cancelled dialog. Otherwise the oldest answer is used up, so
        // the order of push_back decides which PRINT gets which answer.
        if (antworten.empty()) return false;
        const DruckAnfrage antwort = antworten.front();
        antworten.erase(antworten.begin());
        // Only the user's choices are copied; orientation and maxSeite stay as the window filled
        // them in.
        a.seitenbereich = antwort.seitenbereich;
        a.vonSeite = antwort.vonSeite;
        a.bisSeite = antwort.bisSeite;
        a.kopien = antwort.kopien;
        return true;
    };
    ui().expectWindow(QStringLiteral("SSQuickPrintFrm"), [&](QObject& w) {
        auto& f = static_cast<SSQuickPrintFrm&>(w);
        EXPECT_EQ(f.windowTitle(), Txt(22005) + QStringLiteral(" - Liste"));
        EXPECT_TRUE(f.hochformat()->isChecked());
        const int hoch = f.seiten();
        EXPECT_EQ(f.SmartToolbar().itemByKey(QStringLiteral("PAGE_N_OF_X"))->caption,
                  QStringLiteral("1 ") + Txt(5840) + u' ' + QString::number(hoch));
        f.command(QStringLiteral("TOEND"));
        EXPECT_EQ(f.aktuelleSeite(), hoch);
        f.command(QStringLiteral("PRINT"));  // cancelled
        EXPECT_TRUE(gedruckt.empty());
        // A default request has no page range and prints the whole document once, giving the
        // single entry {1, hoch}.
        antworten.push_back(DruckAnfrage{});
        DruckAnfrage bereich;
        bereich.seitenbereich = true;
        bereich.vonSeite = 2;
        bereich.bisSeite = 3;
        // Three copies of pages 2 to 3 come out as three separate calls with {2, 3}. With the
        // whole-document job before them that makes the four entries checked after ShowPreview.
        bereich.kopien = 3;
        antworten.push_back(bereich);
        f.command(QStringLiteral("PRINT"));
        f.command(QStringLiteral("PRINT"));
        // Switching pages the grid anew, so seiten() grows without reopening the window. The
        // choice is also stored in the grid, where printOrientation() is 2 afterwards.
        f.querformat()->trigger();
        EXPECT_GT(f.seiten(), hoch);
        EXPECT_TRUE(f.querformat()->isChecked());
        EXPECT_FALSE(f.hochformat()->isChecked());
        return 1;
    });
    frm.ShowPreview(grid, QStringLiteral("Liste"));
    ASSERT_EQ(gedruckt.size(), 4u);
    EXPECT_EQ(gedruckt[0],
              (std::array<int, 2>{1, static_cast<int>(GridPrint::Seitenzahl(grid, QString(), 1))}));
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(gedruckt[i], (std::array<int, 2>{2, 3}));
    EXPECT_EQ(grid.printOrientation(), 2);
}

TEST_F(QuickPrintTest, EmptyNameGivesTheTitleAlone) {
    SSQuickPrintFrm frm;
    ui().expectWindow(QStringLiteral("SSQuickPrintFrm"), [&](QObject& w) {
        EXPECT_EQ(static_cast<SSQuickPrintFrm&>(w).windowTitle(), Txt(22005));
        // With no list name the header line holds the firm alone, without a leading space.
        EXPECT_EQ(static_cast<SSQuickPrintFrm&>(w).dokument().pages[0].textLines().front(),
                  QStringLiteral("Baumeister Huber"));
        return 1;
    });
    frm.ShowPreview(grid, QString());
}

}  // namespace
}  // namespace zk::grid
