// The print engine's operations and their effects on the display list.
#include <gtest/gtest.h>

#include <QPicture>

#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintFonts.h"

namespace zk::print {
namespace {

// The pointer leads into page.items, so it holds only while that page's list stays unchanged. It
// is null when the page has no item of the kind; check it before use where a missing item is a
// possible result.
const PrintItem* FirstOfKind(const PrintPage& page, ItemKind kind) {
    for (const PrintItem& item : page.items)
        if (item.kind == kind) return &item;
    return nullptr;
}

// Keeps the display list's order, which the tests rely on when they index the result. The pointers
// refer to items of the page itself, so collect them once the document is complete and do not keep
// them past the engine.
std::vector<const PrintItem*> Texts(const PrintPage& page) {
    std::vector<const PrintItem*> texts;
    for (const PrintItem& item : page.items)
        if (item.kind == ItemKind::Text) texts.push_back(&item);
    return texts;
}

TEST(PrintFontsTest, NamesResolveToAllowedFamiliesOrTheFallback) {
    const struct {
        const char* requested;
        const char* family;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Keine Solche Schrift", "Liberation Sans"},
        {"", "Liberation Sans"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintFonts::ResolveFamily(QString::fromUtf8(c.requested)), QString::fromLatin1(c.family))
            << c.requested;
}

TEST(PrintFontsTest, WidthsAreDesignWidthsAt254Dpi) {
    // Liberation Mono advances 0.6 em; 10 pt are 35.28 tenths of a mm.
    const PrintFontSpec mono = PrintFonts::Resolved({.requested = "Courier New", .size = 10.0});
    // Ten glyphs of 0.6 x 35.28 units make about 211.7. Rounding each advance to whole units would
    // give 10 x 21 = 210, which misses the 0.5 tolerance.
    EXPECT_NEAR(PrintFonts::TextWidth(mono, "MMMMMMMMMM"), 10 * 0.6 * PointsToUnits(10.0), 0.5);

    // Unhinted widths scale with the size (hinting would round per glyph).
    const PrintFontSpec small = PrintFonts::Resolved({.requested = "Arial", .size = 7.0});
    // Copying the resolved spec and changing the size alone keeps family and style equal, so the
    // widths may differ only by the factor 21 / 7 = 3.
    PrintFontSpec large = small;
    large.size = 21.0;
    const QString text = QStringLiteral("Summe Leistungen inkl. Nachträge");
    EXPECT_NEAR(PrintFonts::TextWidth(large, text), 3 * PrintFonts::TextWidth(small, text), 0.5);
}

// A text with a character the font lacks is set in the fallback family,
// measured and drawn alike; one the font has stays in its font.
TEST(PrintFontsTest, CharactersTheFontLacksComeFromTheFallbackFamily) {
    const PrintFontSpec arial = PrintFonts::Resolved({.requested = "Arial", .size = 10.0});
    const QGlyphRun plain = PrintFonts::GlyphRun(arial, QStringLiteral("Maße"));
    EXPECT_EQ(plain.rawFont().familyName(), "Liberation Sans");
    // One glyph run carries one raw font. The single telephone sign therefore moves the whole
    // text, "Tel. " included, to the fallback family.
    const QString phone = QStringLiteral("Tel. \u260E");
    const QGlyphRun run = PrintFonts::GlyphRun(arial, phone);
    EXPECT_EQ(run.rawFont().familyName(), "DejaVu Sans");
    // Glyph index 0 is a font's missing-glyph box, so its absence shows that the fallback really
    // has all the characters.
    EXPECT_FALSE(run.glyphIndexes().contains(0u));
    // Measuring has to use the same run as drawing. If TextWidth kept to the requested font here,
    // right-aligned and centred texts would sit off their x.
    EXPECT_NEAR(PrintFonts::TextWidth(arial, phone), run.boundingRect().width(), 1e-9);
}

TEST(PrintEngineTest, TextWidthHeightAndFitTextFollowTheCurrentFont) {
    PrintEngine pp;
    pp.SetFont(QString("Courier New"), 10.0);
    // In a fixed-pitch font the width of one letter holds for all letters, so the cases below can
    // be written as multiples of it.
    const double charWidth = pp.TextWidth("M");
    const double line = pp.TextHeight(QStringLiteral("Äg"));
    // At 10 points the line height has to lie between 35.28 and 45.86 units.
    EXPECT_GT(line, PointsToUnits(10.0));
    EXPECT_LT(line, 1.3 * PointsToUnits(10.0));
    EXPECT_DOUBLE_EQ(pp.TextHeight("a\nb"), 2 * line);
    EXPECT_DOUBLE_EQ(pp.TextHeight(""), 0.0);

    const QString text = QStringLiteral("Fliesenleger");
    // The 0.01 on either side of five character widths pins the limit without depending on the
    // last bits of a floating-point sum.
    const struct {
        double width;
        QString fits;
    } cases[] = {
        {100 * charWidth, text},          // everything fits
        {5 * charWidth + 0.01, "Flies"},  // exactly five characters
        {5 * charWidth - 0.01, "Flie"},   // a hair less: four
        {0.5 * charWidth, ""},            // not even one
        {0, ""},
        {-10, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(pp.FitText(text, c.width), c.fits) << c.width;
    EXPECT_EQ(pp.FitText("", 100), "");

    // Proportional font: the part fits, one more character would not.
    pp.SetFont(QString("Arial"), 9.0, true);
    // The width has to be smaller than the whole word. If the word fitted, left(size + 1) would
    // return the same text again and the last check would fail.
    const QString cut = pp.FitText(QStringLiteral("Wärmedämmverbundsystem"), 200);
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_LE(pp.TextWidth(cut), 200);
    EXPECT_GT(pp.TextWidth(QStringLiteral("Wärmedämmverbundsystem").left(cut.size() + 1)), 200);
}

TEST(PrintEngineTest, SetFontChangesOnlyTheGivenValues) {
    PrintEngine pp;
    pp.SetFont(QString("Times New Roman"), 12.0, true, true, true);
    // Arguments left as nullopt keep their value; only the underline is given here. Code that
    // changes the font for a moment can thus touch a single property.
    pp.SetFont(std::nullopt, std::nullopt, std::nullopt, std::nullopt, false);
    const PrintFontSpec& font = pp.CurrentFont();
    // The spec keeps the requested name beside the family it resolved to, and the later call must
    // lose neither.
    EXPECT_EQ(font.requested, "Times New Roman");
    EXPECT_EQ(font.family, "Liberation Serif");
    EXPECT_EQ(font.size, 12.0);
    EXPECT_TRUE(font.bold);
    EXPECT_TRUE(font.italic);
    EXPECT_FALSE(font.underline);
}

TEST(PrintEngineTest, AlignmentPlacesTheRunAtItsX) {
    PrintEngine pp;
    ASSERT_TRUE(pp.StartDoc(0, 1, "Liste", "H"));
    // Without the fourth argument a text does not end its line, which is why all four runs share
    // one top edge below.
    pp.PrintText(1000, "Links", 1);
    pp.PrintText(1000, "Rechts", 2);
    pp.PrintText(1000, "Mitte", 3);
    pp.PrintText(1000, "Sonst", 7);
    pp.EndDoc();
    const auto texts = Texts(pp.Document().pages.at(0));
    ASSERT_EQ(texts.size(), 4u);
    const double anchor = 200 + 1000;  // x 0 lies 20 mm from the paper's edge
    EXPECT_DOUBLE_EQ(texts[0]->box.left(), anchor);
    EXPECT_EQ(texts[0]->align, TextAlign::Left);
    EXPECT_NEAR(texts[1]->box.right(), anchor, 1e-9);
    EXPECT_EQ(texts[1]->align, TextAlign::Right);
    EXPECT_NEAR(texts[2]->box.center().x(), anchor, 1e-9);
    EXPECT_EQ(texts[2]->align, TextAlign::Centre);
    EXPECT_DOUBLE_EQ(texts[3]->box.left(), anchor);  // unknown alignments print left-aligned
    for (const PrintItem* t : texts) {
        EXPECT_DOUBLE_EQ(t->box.top(), texts[0]->box.top());  // all on the same line
        EXPECT_EQ(t->font.family, "Liberation Sans");
        EXPECT_GT(t->baseline, t->box.top());
        EXPECT_LT(t->baseline, t->box.bottom());
    }
}

TEST(PrintEngineTest, LineEndAdvancesByTheTallestTextOfTheLine) {
    PrintEngine pp;
    pp.StartDoc(0, 1, "Liste", "H");
    pp.SetFont(QString("Arial"), 8.0);
    // Both heights are measured up front, because TextHeight goes by the font that is current at
    // the call.
    const double small = pp.TextHeight("Äg");
    pp.SetFont(std::nullopt, 16.0);
    const double large = pp.TextHeight("Äg");
    const double y0 = pp.GetY(4);
    pp.PrintText(0, "Gross", 1, false);
    // The smaller font closes the line, but the 16 point text already on it decides the advance.
    // Going by the last text alone would let the next line run into the large one.
    pp.SetFont(std::nullopt, 8.0);
    pp.PrintText(500, "klein", 1, true);
    EXPECT_DOUBLE_EQ(pp.GetY(4), y0 + large);
    pp.PrintText(0, "klein", 1, true);
    EXPECT_DOUBLE_EQ(pp.GetY(4), y0 + large + small);
    pp.NewLine(2.5);
    // NewLine counts in lines of the current 8 point font: the one line before plus 2.5 gives 3.5.
    // MoveDown below takes units instead, so its 30 is added as it stands.
    EXPECT_DOUBLE_EQ(pp.GetY(4), y0 + large + 3.5 * small);
    pp.MoveDown(30);
    EXPECT_DOUBLE_EQ(pp.GetY(4), y0 + large + 3.5 * small + 30);
}

TEST(PrintEngineTest, ReferencesOfGetYAndSetYAndThePageGeometry) {
    PrintEngine pp;
    EXPECT_EQ(pp.GetPageWidth(), 1700);  // A4 less 20 mm each side
    // The areas are set before StartDoc and stack down the paper: header from 160 to 460, legend
    // to 510, gap to 520, body to 2660, gap to 2670, then the footer.
    pp.HeaderHeight(300);
    pp.FooterHeight(200);
    pp.SetLegendHeight(50);
    pp.BodyGap(10);
    pp.StartDoc(0, 1, "Liste", "H");
    // Header, legend, gap, body, gap, footer.
    EXPECT_DOUBLE_EQ(pp.GetY(4), 0);
    // The position is still the body's top at 520. GetY only changes the edge it is counted from:
    // 520 - 160 = 360 from the header's top and 520 - 460 = 60 from the legend's.
    EXPECT_DOUBLE_EQ(pp.GetY(1), 300 + 50 + 10);
    EXPECT_DOUBLE_EQ(pp.GetY(2), 50 + 10);
    EXPECT_DOUBLE_EQ(pp.ReferenceTop(1), 160);
    EXPECT_DOUBLE_EQ(pp.ReferenceTop(3), 2970 - 100 - 200);
    EXPECT_DOUBLE_EQ(pp.BodyBottom(), pp.ReferenceTop(3) - 10);
    // Column rules of the legends run from the legend's top to the footer's.
    EXPECT_DOUBLE_EQ(pp.ReferenceTop(2) + pp.LegendHeight() + pp.GetPageHeight() + 2 * pp.BodyGap(),
                     pp.ReferenceTop(3));
    // With 460 for the legend's top and 20 for both gaps, GetBodyTop() and GetBodyHeight() must
    // add up to 2190. That is the 2140 of GetPageHeight() plus the legend's 50, so GetBodyTop() is
    // not interchangeable with BodyTop().
    EXPECT_DOUBLE_EQ(pp.ReferenceTop(2) + pp.GetBodyTop() + pp.GetBodyHeight() + 2 * pp.GetBodyGap(),
                     pp.ReferenceTop(3));
    // Counted from the header's top, not from the paper's edge, where the legend ends at 510.
    EXPECT_DOUBLE_EQ(pp.GetLegendBottom(), 300 + 50);
    // Ten units below the legend's top is 470 on the paper, which reads as 310 from the header's
    // top at 160.
    pp.SetY(10, 2);
    EXPECT_DOUBLE_EQ(pp.GetY(2), 10);
    EXPECT_DOUBLE_EQ(pp.GetY(1), 300 + 10);
    // This is 2695 on the paper, below the body's end at 2660. SetY keeps such a position, so
    // footers can be placed with it.
    pp.SetY(25, 3);
    EXPECT_DOUBLE_EQ(pp.GetY(3), 25);
    pp.EndDoc();

    PrintEngine landscape;
    // The left margin comes on top of the fixed 200 units: x 0 lies at 200 + 50 = 250, and the
    // rule ends at 250 + 2550 = 2800.
    landscape.LeftMargin(50);
    landscape.BodyWidth(2550);
    landscape.StartDoc(0, 1, "Liste", "Q");
    EXPECT_EQ(landscape.GetPageWidth(), 2550);
    landscape.PrintText(0, "a");
    landscape.DrawHLine(1, 0, 0, 0, 4);
    landscape.EndDoc();
    const PrintPage& page = landscape.Document().pages.at(0);
    EXPECT_EQ(page.paper, QSizeF(2970, 2100));
    EXPECT_DOUBLE_EQ(FirstOfKind(page, ItemKind::Text)->box.left(), 250);
    const PrintItem* rule = FirstOfKind(page, ItemKind::Line);
    ASSERT_TRUE(rule);
    // The line's own y1 stands in for both ends, so this checks the x range and that the rule is
    // level, not its height on the page.
    EXPECT_EQ(rule->line, QLineF(250, rule->line.y1(), 250 + 2550, rule->line.y1()));
}

TEST(PrintEngineTest, DrawHLineRunsAtTheCurrentLine) {
    PrintEngine pp;
    pp.StartDoc(0, 1, "Liste", "H");
    pp.MoveDown(100);
    // The two x values count from x 0 at 200, so 300 and 900 become 500 and 1100 on the paper. The
    // right edge of the second rule is 200 + 1700 = 1900.
    pp.DrawHLine(3, 0, 300, 900, 4);
    pp.DrawHLine(1, 0, 400, 0, 4);  // to x 0: the right edge
    pp.EndDoc();
    const PrintPage& page = pp.Document().pages.at(0);
    ASSERT_EQ(page.items.size(), 2u);
    const double y = pp.ReferenceTop(4) + 100;
    EXPECT_EQ(page.items[0].line, QLineF(500, y, 1100, y));
    EXPECT_EQ(page.items[0].penWidth, 3);
    EXPECT_EQ(page.items[1].line, QLineF(600, y, 1900, y));
    EXPECT_EQ(page.items[1].penWidth, 1);
}

// Records page events with the page number the engine reports while the handler runs. That shows
// the number has already advanced in a NewPage handler and is still the old one in an EndPage
// handler.
struct EventLog {
    std::vector<std::string> events;
    // The handlers hold references to this log and to the engine, so both must stay in place while
    // pages are opened and closed. Attaching replaces page handlers set earlier.
    void attach(PrintEngine& pp) {
        pp.OnNewPage([this, &pp](int kind) {
            events.push_back("NewPage " + std::to_string(kind) + " p" + std::to_string(pp.PageNumber()));
        });
        pp.OnEndPage([this, &pp](int kind) {
            events.push_back("EndPage " + std::to_string(kind) + " p" + std::to_string(pp.PageNumber()));
        });
    }
};

TEST(PrintEngineTest, PageEventsComeInOrderWithTheirPageKinds) {
    PrintEngine pp;
    EventLog log;
    log.attach(pp);
    // The first argument is the kind of the first page, the second its number: the log starts with
    // kind 0 on page 5.
    ASSERT_TRUE(pp.StartDoc(0, 5, "Liste", "H"));
    pp.PageBreak(3);
    pp.MoveDown(2000);
    // 2000 units are used and 1000 more cannot fit on paper 2970 high. The page opened by this
    // break has kind 0 and does not inherit the 3 of the page before.
    EXPECT_TRUE(pp.NeedSpace(1000));
    EXPECT_TRUE(pp.EndDoc());
    EXPECT_EQ(log.events, (std::vector<std::string>{"NewPage 0 p5", "EndPage 0 p5", "NewPage 3 p6",
                                                    "EndPage 3 p6", "NewPage 0 p7", "EndPage 0 p7"}));
    const PrintDocument& doc = pp.Document();
    ASSERT_EQ(doc.pages.size(), 3u);
    EXPECT_EQ(doc.pages[1].kind, 3);
    EXPECT_EQ(doc.pages[2].number, 7);
    EXPECT_FALSE(pp.EndDoc());  // no second end
}

// A document printout and its legend painter both receive the page events,
// in the order their handlers were added; OnNewPage replaces them all.
TEST(PrintEngineTest, AddedPageHandlersRunInTheOrderAdded) {
    PrintEngine pp;
    std::vector<std::string> events;
    pp.OnNewPage([&](int) { events.push_back("engine new"); });
    pp.AddNewPageHandler([&](int) { events.push_back("legend new"); });
    pp.OnEndPage([&](int) { events.push_back("engine end"); });
    pp.AddEndPageHandler([&](int) { events.push_back("legend end"); });
    pp.AddEndPageHandler({});  // no handler: nothing added
    ASSERT_TRUE(pp.StartDoc(3, 1, "Liste", "H"));
    pp.PageBreak(0);
    EXPECT_EQ(events, (std::vector<std::string>{"engine new", "legend new", "engine end", "legend end",
                                                "engine new", "legend new"}));
    events.clear();
    // Replaces both new-page handlers, the added one included, but leaves the two end-page
    // handlers in place, as the last expectation shows.
    pp.OnNewPage([&](int) { events.push_back("only"); });
    pp.PageBreak(0);
    EXPECT_EQ(events, (std::vector<std::string>{"engine end", "legend end", "only"}));
}

// Footer texts without a footer of their own: kept, but nothing drawn.
TEST(PrintEngineTest, FooterTextsCanBeKeptWithoutDrawingAFooter) {
    for (bool zeichnen : {true, false}) {
        PrintEngine pp;
        pp.FooterProgram(QStringLiteral("Programm"));
        pp.DrawFooterTexts(zeichnen);
        ASSERT_TRUE(pp.StartDoc(3, 1, "Liste", "H"));
        pp.EndDoc();
        // Joining the lines makes the search independent of where on the page the footer text
        // stands.
        EXPECT_EQ(pp.Document().pages.at(0).textLines().join(' ').contains(QStringLiteral("Programm")),
                  zeichnen);
    }
}

TEST(PrintEngineTest, NeedSpaceBreaksOnlyWhenTheBodyHasNoRoomLeft) {
    PrintEngine pp;
    EventLog log;
    log.attach(pp);
    pp.StartDoc(0, 1, "Liste", "H");
    const double room = pp.BodyBottom() - pp.BodyTop();
    // The request is larger than a whole body. Breaking at the body's top would only give another
    // page that is just as small, so the engine stays where it is.
    EXPECT_FALSE(pp.NeedSpace(room + 500));  // a fresh page is never broken again
    // Leaves exactly 300 units, so the next two requests test both sides of the limit, 300 and
    // 300.5.
    pp.MoveDown(room - 300);
    EXPECT_FALSE(pp.NeedSpace(300));  // exactly the room left
    EXPECT_EQ(pp.Document().pages.size(), 1u);
    EXPECT_TRUE(pp.NeedSpace(300.5));
    EXPECT_EQ(pp.Document().pages.size(), 2u);
    EXPECT_DOUBLE_EQ(pp.GetY(4), 0);  // the new page's body top
    pp.EndDoc();
    // Two pages give two NewPage and two EndPage events; a refused request must not raise one.
    EXPECT_EQ(log.events.size(), 4u);
}

TEST(PrintEngineTest, BreaksInsidePageHandlersAreIgnored) {
    PrintEngine pp;
    int newPages = 0;
    // The handler tries all the ways to leave the page it is still setting up. If a break took
    // effect here, it would call this handler again without end.
    pp.OnNewPage([&](int) {
        ++newPages;
        pp.PageBreak(0);
        pp.MoveDown(5000);
        EXPECT_FALSE(pp.NeedSpace(10));
    });
    pp.OnEndPage([&](int) { pp.PageBreak(0); });
    pp.StartDoc(0, 1, "Liste", "H");
    pp.EndDoc();
    EXPECT_EQ(newPages, 1);
    EXPECT_EQ(pp.Document().pages.size(), 1u);
}

TEST(PrintEngineTest, TextsBelowTheBodyGoOnANewPageBelowTheHandlersHeader) {
    PrintEngine pp;
    pp.FooterHeight(150);
    pp.OnNewPage([&](int) {
        pp.SetFont(std::nullopt, 12.0, true);
        pp.PrintText(0, "Seite " + QString::number(pp.PageNumber()), 1, true);
        // The font is shared engine state and the handler can run in the middle of the list, when
        // a text no longer fits. Without this reset the following lines would go on in the
        // header's 12 point bold.
        pp.SetFont(std::nullopt, 10.0, false);
        pp.MoveDown(20);
    });
    pp.StartDoc(0, 1, "Liste", "H");
    // There is no NeedSpace call here: PrintText itself has to start the next page.
    for (int i = 1; i <= 150; ++i) pp.PrintText(0, "Zeile " + QString::number(i), 1, true);
    pp.EndDoc();

    const PrintDocument& doc = pp.Document();
    ASSERT_GE(doc.pages.size(), 3u);
    int lines = 0;
    for (const PrintPage& page : doc.pages) {
        const auto texts = Texts(page);
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0]->text, "Seite " + QString::number(page.number));
        EXPECT_DOUBLE_EQ(texts[0]->box.top(), pp.BodyTop());
        EXPECT_GT(texts[1]->box.top(), texts[0]->box.bottom());  // below the header
        for (const PrintItem* t : texts) EXPECT_LE(t->box.bottom(), pp.BodyBottom() + 1e-9);
        // The header is the first text of each page and does not count. A sum of 150 shows that no
        // line was lost or printed twice at a page break.
        lines += int(texts.size()) - 1;
    }
    EXPECT_EQ(lines, 150);
    EXPECT_EQ(Texts(doc.pages.back()).back()->text, "Zeile 150");
}

TEST(PrintEngineTest, PageDcRecordsInPaperCoordinatesInDrawingOrder) {
    PrintEngine pp;
    pp.StartDoc(0, 1, "Brief", "H");
    QPainter* dc = pp.GetPageDC();
    ASSERT_TRUE(dc);
    // At 254 dpi one painter unit is a tenth of a millimetre, the same unit as the display list,
    // so no scaling is needed between them.
    EXPECT_EQ(dc->device()->logicalDpiY(), 254);
    // x 100 lies inside the left margin on purpose: the page DC counts from the paper's edge,
    // while PrintText adds 200 to its x.
    dc->drawRect(QRectF(100, 120, 500, 300));
    EXPECT_EQ(pp.GetPageDC(), dc);  // the same recording until the next item
    pp.PrintText(0, "Text");
    // The text closed the first recording, so the painter has to be fetched again. Drawing through
    // the old pointer is not covered by the engine.
    dc = pp.GetPageDC();
    dc->drawLine(QPointF(0, 0), QPointF(10, 10));
    pp.EndDoc();
    const PrintPage& page = pp.Document().pages.at(0);
    ASSERT_EQ(page.items.size(), 3u);
    EXPECT_EQ(page.items[0].kind, ItemKind::Picture);
    EXPECT_EQ(page.items[1].kind, ItemKind::Text);
    EXPECT_EQ(page.items[2].kind, ItemKind::Picture);
    // QPicture reports whole-number bounds, hence the tolerances of one or two units.
    const QRect bounds = page.items[0].picture->boundingRect();
    EXPECT_NEAR(bounds.left(), 100, 1);
    EXPECT_NEAR(bounds.top(), 120, 1);
    EXPECT_NEAR(bounds.width(), 500, 2);
    EXPECT_NEAR(bounds.height(), 300, 2);
}

TEST(PrintEngineTest, OperationsOutsideADocumentChangeNothing) {
    PrintEngine pp;
    pp.PrintText(0, "verloren", 1, true);
    pp.DrawHLine();
    EXPECT_EQ(pp.GetPageDC(), nullptr);
    EXPECT_FALSE(pp.NeedSpace(100000));
    EXPECT_FALSE(pp.EndDoc());
    EXPECT_TRUE(pp.Document().pages.empty());

    ASSERT_TRUE(pp.StartDoc(0, 1, "Liste", "H"));
    // Refused while a document is open, and the first one stays as it is.
    EXPECT_FALSE(pp.StartDoc(0, 1, "Zweite", "H"));
    EXPECT_FALSE(pp.SaveDocument("/tmp/unused.pdf"));  // not complete yet
    // Quit ends the open document and the engine for good: a later StartDoc fails as well.
    pp.Quit();
    EXPECT_FALSE(pp.IsDocumentOpen());
    EXPECT_FALSE(pp.StartDoc(0, 1, "Liste", "H"));
    // Starting from -1 makes a value that was not written show up in the sum.
    double left = -1, right = -1, top = -1, bottom = -1;
    pp.PrinterMargins(&left, &right, &top, &bottom, 1);
    EXPECT_EQ(left + right + top + bottom, 0);
}

// Plain text on the page DC becomes a text run of the display list at its
// baseline; text a run cannot show (turned, coloured) and the underline stay
// painter operations, all in drawing order.
TEST(PrintEngineTest, PageDcTextBecomesARunAndOtherTextStaysPainted) {
    PrintEngine pp;
    pp.StartDoc(0, 1, "Brief", "H");
    QPainter* dc = pp.GetPageDC();
    dc->drawRect(QRectF(100, 100, 400, 50));
    QFont font("Times New Roman", 12);
    font.setBold(true);
    font.setUnderline(true);
    dc->setFont(font);
    // A shift can still be expressed by a run: its offset is added to the position, so x 250
    // becomes 300 and, further down, x 0 becomes 50.
    dc->translate(50, 0);
    dc->drawText(QPointF(250, 400), QStringLiteral("Müller"));
    QFont pixels("Arial");
    pixels.setPixelSize(127);  // half an inch at 254 dpi: 36 points
    dc->setFont(pixels);
    dc->drawText(QPointF(0, 800), QStringLiteral("Groß"));
    dc->setPen(Qt::red);
    dc->drawText(QPointF(0, 1000), QStringLiteral("rot"));
    // Back to black, so that only the rotation keeps the next text from becoming a run.
    dc->setPen(Qt::black);
    dc->rotate(90);
    // Turned by 90 degrees, (1200, -300) becomes (300, 1200), and the shift makes it (350, 1200).
    // The text runs down the page from there, which the check for a bottom edge beyond 1300 relies
    // on.
    dc->drawText(QPointF(1200, -300), QStringLiteral("gedreht"));
    pp.EndDoc();

    const std::vector<PrintItem>& items = pp.Document().pages.at(0).items;
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].kind, ItemKind::Picture);  // the frame
    ASSERT_EQ(items[1].kind, ItemKind::Text);
    EXPECT_EQ(items[1].text, QStringLiteral("Müller"));
    EXPECT_DOUBLE_EQ(items[1].box.left(), 300.0);
    EXPECT_DOUBLE_EQ(items[1].baseline, 400.0);
    EXPECT_EQ(items[1].font.family, QStringLiteral("Liberation Serif"));
    EXPECT_DOUBLE_EQ(items[1].font.size, 12.0);
    EXPECT_TRUE(items[1].font.bold);
    EXPECT_FALSE(items[1].font.underline);  // drawn as a rule of its own
    // The run is measured with the display list's own font, so the box matches what PrintText
    // would produce for the same text.
    EXPECT_NEAR(items[1].box.width(), PrintFonts::TextWidth(items[1].font, QStringLiteral("Müller")), 1e-9);
    EXPECT_EQ(items[2].kind, ItemKind::Picture);  // the underline
    EXPECT_NEAR(items[2].picture->boundingRect().top(), 400, 10);
    ASSERT_EQ(items[3].kind, ItemKind::Text);
    EXPECT_EQ(items[3].text, QStringLiteral("Groß"));
    EXPECT_DOUBLE_EQ(items[3].font.size, 36.0);
    EXPECT_DOUBLE_EQ(items[3].box.left(), 50.0);
    EXPECT_EQ(items[4].kind, ItemKind::Picture);  // red and turned text as outlines
    // Red and turned text share one picture, as no run comes between them: its top belongs to the
    // red text above baseline 1000, its bottom to the turned one.
    const QRect outlines = items[4].picture->boundingRect();
    EXPECT_LT(outlines.top(), 1000);
    EXPECT_GT(outlines.bottom(), 1300);
    // Only runs count as text lines; the red and the turned text are missing here although they
    // are drawn.
    EXPECT_EQ(pp.Document().pages[0].textLines(),
              QStringList({QStringLiteral("Müller"), QStringLiteral("Groß")}));
}

}  // namespace
}  // namespace zk::print
