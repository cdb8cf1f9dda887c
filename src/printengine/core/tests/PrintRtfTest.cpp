// Rich-text blocks on the pages: placing between the indents, and a block
// that does not fit going on over the page break, in the display list and
// in the PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "printengine/core/PrintEngine.h"

namespace zk::print {
namespace {

std::vector<const PrintItem*> RichTexts(const PrintPage& page) {
    std::vector<const PrintItem*> items;
    for (const PrintItem& item : page.items)
        if (item.kind == ItemKind::RichText) items.push_back(&item);
    return items;
}

// Paragraphs of numbered words ("w1 w2 ..."), so that every word is unique.
QByteArray NumberedRtf(int paragraphs, int wordsEach) {
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    int n = 0;
    for (int p = 0; p < paragraphs; ++p) {
        if (p > 0) rtf += "\\par ";
        for (int w = 0; w < wordsEach; ++w) rtf += (w ? " w" : "w") + QByteArray::number(++n);
    }
    return rtf + "}";
}

QStringList Words(const QString& text) {
    return text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

TEST(PrintRtfTest, ABlockFitsBetweenTheIndentsAndTheLineGoesBelowIt) {
    PrintEngine pp;
    pp.LeftMargin(70);
    pp.StartDoc(3, 1, "Texte", "H");
    pp.IndentLeft(100);
    pp.IndentRight(200);
    pp.BlockStartX(10);
    const double y0 = pp.GetY(4);
    pp.PrintRTF(50,
                QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Estrich \\b schwimmend\\b0\\par "
                           "verlegt, St\\'e4rke 6 cm}"));
    pp.PrintText(0, "danach", 1, true);
    pp.EndDoc();

    const PrintPage& page = pp.Document().pages.at(0);
    const auto blocks = RichTexts(page);
    ASSERT_EQ(blocks.size(), 1u);
    const PrintItem& block = *blocks[0];
    EXPECT_DOUBLE_EQ(block.box.left(), 200 + 70 + 50 + 10 + 100);
    EXPECT_DOUBLE_EQ(block.box.right(), 200 + 70 + pp.BodyWidth() - 200);
    EXPECT_DOUBLE_EQ(block.box.top(), pp.BodyTop() + y0);
    EXPECT_EQ(block.text, QStringLiteral("Estrich schwimmend\nverlegt, Stärke 6 cm"));
    // Two lines of 10 pt, the text after the block right below it.
    EXPECT_GT(block.box.height(), 1.8 * PointsToUnits(10));
    EXPECT_LT(block.box.height(), 2.6 * PointsToUnits(10));
    const PrintItem& after = page.items.back();
    EXPECT_EQ(after.text, "danach");
    EXPECT_DOUBLE_EQ(after.box.top(), block.box.bottom());
    EXPECT_TRUE(pp.CanPrintRTF());
}

// Plain text (no RTF) prints as paragraphs in the current font.
TEST(PrintRtfTest, PlainTextPrintsInTheCurrentFont) {
    PrintEngine pp;
    pp.StartDoc(3, 1, "Texte", "H");
    pp.SetFont(QString("Courier New"), 12.0);
    pp.PrintRTF(0, QStringLiteral("Zeile eins\r\nZeile zwei"));
    pp.EndDoc();
    const auto blocks = RichTexts(pp.Document().pages.at(0));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->text, QStringLiteral("Zeile eins\nZeile zwei"));
    EXPECT_EQ(blocks[0]->richText->defaultFont().family(), QStringLiteral("Liberation Mono"));
    EXPECT_NEAR(blocks[0]->box.height(), 2 * 1.13 * PointsToUnits(12), 0.2 * PointsToUnits(12));
}

class PrintRtfBreakTest : public ::testing::Test {
protected:
    // A page header from the NewPage handler, then a block of many lines
    // that starts low on the first page.
    void Run(const QByteArray& rtf, double startBelowBodyTop) {
        pp.OnNewPage([this](int) {
            pp.SetFont(QString("Arial"), 12.0, true);
            pp.PrintText(0, QStringLiteral("Kopf %1").arg(pp.PageNumber()), 1, true);
            pp.MoveDown(20);
        });
        pp.StartDoc(3, 1, "Texte", "H");
        pp.SetFont(QString("Arial"), 10.0, false);
        pp.MoveDown(startBelowBodyTop);
        pp.PrintRTF(0, rtf);
        pp.PrintText(0, "Ende", 1, true);
        pp.EndDoc();
    }
    PrintEngine pp;
};

TEST_F(PrintRtfBreakTest, ABlockThatDoesNotFitGoesOnBelowTheNextPagesHeader) {
    const QByteArray rtf = NumberedRtf(6, 120);  // about 60 lines in 170 mm
    Run(rtf, 2000);
    const PrintDocument& doc = pp.Document();
    ASSERT_GE(doc.pages.size(), 2u);

    QStringList printed;
    const PrintItem* last = nullptr;
    for (const PrintPage& page : doc.pages) {
        const auto blocks = RichTexts(page);
        ASSERT_LE(blocks.size(), 1u);
        if (blocks.empty()) continue;
        const PrintItem& block = *blocks[0];
        EXPECT_LE(block.box.bottom(), pp.BodyBottom() + 1e-6) << "page " << page.number;
        if (&page != &doc.pages.front()) {
            // Below the header the handler printed, no gap.
            EXPECT_EQ(page.textLines().first(), QStringLiteral("Kopf %1").arg(page.number));
            EXPECT_NEAR(block.box.top(), pp.BodyTop() + page.items.front().box.height() + 20, 1e-6);
        }
        printed += Words(block.text);
        last = &block;
    }
    // Every word once, in order: cut between words, nothing lost or doubled.
    QStringList expected;
    for (int i = 1; i <= 6 * 120; ++i) expected << QStringLiteral("w%1").arg(i);
    EXPECT_EQ(printed, expected);
    // The first page's part fills the room: one more line would not have fitted.
    const PrintItem& first = *RichTexts(doc.pages.front()).at(0);
    EXPECT_GT(first.box.bottom(), pp.BodyBottom() - 2 * PointsToUnits(10) * 1.2);
    // The text after the block follows the last part.
    ASSERT_TRUE(last);
    EXPECT_DOUBLE_EQ(doc.pages.back().items.back().box.top(), last->box.bottom());
}

TEST_F(PrintRtfBreakTest, AParagraphCutInTwoLosesItsFirstLineIndentOnlyOnce) {
    const QByteArray rtf =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\\fi567 " +
        NumberedRtf(1, 400).mid(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ").size());
    Run(rtf, 2300);
    const auto firstPart = RichTexts(pp.Document().pages.at(0));
    const auto secondPart = RichTexts(pp.Document().pages.at(1));
    ASSERT_EQ(firstPart.size(), 1u);
    ASSERT_EQ(secondPart.size(), 1u);
    EXPECT_GT(firstPart[0]->richText->begin().blockFormat().textIndent(), 0);
    EXPECT_EQ(secondPart[0]->richText->begin().blockFormat().textIndent(), 0);
    const QStringList a = Words(firstPart[0]->text), b = Words(secondPart[0]->text);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(a.last().mid(1).toInt() + 1, b.first().mid(1).toInt());
}

// A page whose body has not moved takes the block even when not one line
// fits (no empty pages without end).
TEST(PrintRtfTest, ABodyTooShortForOneLineStillTakesTheBlock) {
    PrintEngine pp;
    pp.HeaderHeight(2970 - 160 - 100 - 20);  // leaves 2 mm of body
    pp.StartDoc(3, 1, "Texte", "H");
    pp.PrintRTF(0, NumberedRtf(1, 30));
    pp.EndDoc();
    EXPECT_EQ(pp.Document().pages.size(), 1u);
    EXPECT_EQ(RichTexts(pp.Document().pages.at(0)).size(), 1u);
}

TEST_F(PrintRtfBreakTest, ThePdfShowsEveryPartOnItsPage) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
    Run(NumberedRtf(3, 150), 2200);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("rtf.pdf");
    ASSERT_TRUE(pp.SaveDocument(pdf));
    QProcess tool;
    tool.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    const PrintDocument& doc = pp.Document();
    ASSERT_EQ(pages.size(), int(doc.pages.size()) + 1);
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        const auto blocks = RichTexts(doc.pages[i]);
        if (blocks.empty()) continue;
        const QStringList words = Words(blocks[0]->text);
        const QStringList onPage = Words(pages[int(i)]);
        EXPECT_TRUE(onPage.contains(words.first())) << "page " << i + 1;
        EXPECT_TRUE(onPage.contains(words.last())) << "page " << i + 1;
        if (i > 0) {
            EXPECT_FALSE(Words(pages[int(i) - 1]).contains(words.first()));
        }
    }
}

}  // namespace
}  // namespace zk::print

namespace zk::print {
namespace {

// A block at a place of its own (a letterhead): at its paper position, the
// current line untouched, cut at its bottom when it runs past it, and real
// text in the PDF.
TEST(PrintRtfPlacedTest, APlacedBlockStaysAtItsPlaceAndIsCutAtItsBottom) {
    PrintEngine pp;
    ASSERT_TRUE(pp.StartDoc(3, 1, "Brief", "H"));
    const double y = pp.GetY(4);
    auto kurz = std::make_shared<QTextDocument>();
    kurz->setPlainText(QStringLiteral("Briefkopf Zeile"));
    auto lang = std::make_shared<QTextDocument>();
    lang->setPlainText(QStringLiteral("eins\nzwei\ndrei\nvier\nfünf\nsechs"));
    pp.DrawRichTextAt(kurz, 135, 1900, 100, 2969);
    pp.DrawRichTextAt(lang, 200, 1900, 2900, 2950);
    pp.DrawRichTextAt(kurz, 500, 400, 100, 2969);  // no width: nothing
    // With the height known: taken as it is, cut only when it runs past the bottom.
    pp.DrawRichTextAt(kurz, 135, 1900, 300, 2969, 45);
    pp.DrawRichTextAt(kurz, 135, 1900, 400, 420, 45);
    EXPECT_EQ(pp.GetY(4), y);
    const auto& items = pp.Document().pages.at(0).items;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].box.topLeft(), QPointF(135, 100));
    EXPECT_FALSE(items[0].clipped);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_DOUBLE_EQ(items[1].box.bottom(), 2950);
    EXPECT_FALSE(items[2].clipped);
    EXPECT_EQ(items[2].box, QRectF(135, 300, 1765, 45));
    EXPECT_TRUE(items[3].clipped);
    EXPECT_DOUBLE_EQ(items[3].box.bottom(), 420);
    pp.EndDoc();

    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("brief.pdf");
    ASSERT_TRUE(pp.SaveDocument(pdf));
    QProcess tool;
    tool.start("pdftotext", {pdf, "-"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Briefkopf Zeile")));
    EXPECT_TRUE(text.contains(QStringLiteral("eins")));
    EXPECT_FALSE(text.contains(QStringLiteral("sechs")));  // cut off below its bottom
}

}  // namespace
}  // namespace zk::print
