// Tests of a rich-text document split into pages of a text area: pages
// break between whole lines, each page draws its own lines only, and the
// pages together hold the whole document's height as Draw measures it.
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <memory>

#include <gtest/gtest.h>

#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace RichTextPagesTestDetail {

// Splits a text of thirty one-line paragraphs into pages and checks the page count, the page
// starts, the drawn pixels and the text of each page. Every length is in units of 254 to the inch,
// which are tenths of a millimetre. The height of a line is not fixed but taken as a thirtieth of
// the measured height, so the expected counts don't depend on the metrics of the font in use.
// Pages count from 1, and numbers outside the range are tried as well.
constexpr qreal kDpi = 254;

// Each paragraph must fit on one line at the width used, because the tests divide the measured
// height by n to get the height of a line.
std::unique_ptr<QTextDocument> Zeilen(int n) {
    QByteArray body;
    for (int i = 1; i <= n; ++i) body += "Zeile " + QByteArray::number(i) + "\\par ";
    auto doc = std::make_unique<QTextDocument>();
    // This has to be an EXPECT: gtest's ASSERT macros return without a value and don't compile in
    // a function that returns one.
    EXPECT_TRUE(
        zk::rtf::Read("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs24 " + body + "}", *doc)
            .ok);
    return doc;
}

QImage Seite(int breite, int hoehe) {
    QImage image(breite, hoehe, QImage::Format_RGB32);
    // 254 / 0.0254 gives 10000 dots per metre, so the image has the resolution of the layout and
    // one layout unit is one pixel. That lets the tests compare pixel rows with layout heights
    // directly.
    const int dotsPerMetre = qRound(kDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

// The rows with ink of `image`: first and last, -1 when none.
std::pair<int, int> Tinte(const QImage& image) {
    int erste = -1, letzte = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (erste < 0) erste = y;
                letzte = y;
                // One dark pixel is enough for a row to count, so the rest of it is skipped.
                break;
            }
    return {erste, letzte};
}

TEST(RichTextPagesTest, PagesBreakBetweenWholeLinesAndHoldTheWholeHeight) {
    const auto doc = Zeilen(30);
    const qreal breite = 1000;
    const qreal ganz = zk::richtext::MeasureHeight(*doc, breite, kDpi);
    const qreal zeile = ganz / 30;
    struct Fall {
        qreal hoehe;
        int seiten;
    };
    // 10 lines fit a page 10.5 lines high; exactly 30 lines fit one page.
    const Fall faelle[] = {{zeile * 10.5, 3}, {zeile * 7.5, 5}, {ganz + 1, 1}, {zeile * 0.5, 30}};
    // An area of 7.5 lines takes 7 whole lines, so 30 lines need four full pages and a fifth with
    // 2. In an area of half a line nothing fits, yet each page still takes one line, which gives
    // 30 pages.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hoehe);
        const zk::richtext::PagedText seiten(*doc, breite, f.hoehe, kDpi);
        EXPECT_EQ(seiten.pageCount(), f.seiten);
        for (int p = 2; p <= seiten.pageCount(); ++p) {
            // Strictly growing starts mean that no page is empty. The distance between two starts
            // may exceed the area only when a single line does; the 1 % allows for rounding.
            EXPECT_GT(seiten.pageStart(p), seiten.pageStart(p - 1));
            EXPECT_LE(seiten.pageStart(p) - seiten.pageStart(p - 1), std::max(f.hoehe, zeile * 1.01));
        }
    }
    EXPECT_EQ(zk::richtext::PagedText(QTextDocument(), breite, 100, kDpi).pageCount(), 1) << "an empty text";
}

TEST(RichTextPagesTest, EachPageDrawsOnlyItsOwnLinesFromTheTopOfTheArea) {
    const auto doc = Zeilen(30);
    const qreal breite = 1000;
    const qreal zeile = zk::richtext::MeasureHeight(*doc, breite, kDpi) / 30;
    const qreal hoehe = zeile * 10.5;
    const zk::richtext::PagedText seiten(*doc, breite, hoehe, kDpi);
    ASSERT_EQ(seiten.pageCount(), 3);
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        QImage bild = Seite(1200, 1400);
        {
            // The painter must be destroyed before the image is read, hence the inner block.
            QPainter painter(&bild);
            seiten.drawPage(painter, p, 100, 200);
        }
        const auto [erste, letzte] = Tinte(bild);
        ASSERT_GE(erste, 0) << "the page has text";
        EXPECT_GE(erste, 200) << "drawn from the area's top";
        // Page 2 begins ten lines down in the document. If its lines were drawn at that offset
        // instead of being moved up to the area, the first ink would miss this bound.
        EXPECT_LT(erste, 200 + zeile) << "its first line at the top";
        EXPECT_LE(letzte, 200 + hoehe) << "nothing of the next page below the area";
    }
    QImage leer = Seite(1200, 1400);
    {
        QPainter painter(&leer);
        seiten.drawPage(painter, 4, 100, 200);
    }
    EXPECT_EQ(Tinte(leer).first, -1) << "no page 4";
}

TEST(RichTextPagesTest, EachPageDocumentHoldsTheLinesOfItsPageOnly) {
    const auto doc = Zeilen(30);
    const qreal zeile = zk::richtext::MeasureHeight(*doc, 1000, kDpi) / 30;
    const zk::richtext::PagedText seiten(*doc, 1000, zeile * 10.5, kDpi);
    ASSERT_EQ(seiten.pageCount(), 3);
    QStringList alle;
    for (int p = 1; p <= 3; ++p) {
        const auto teil = seiten.pageDocument(p);
        ASSERT_TRUE(teil);
        // Empty parts are skipped so that a closing empty paragraph doesn't count as a line.
        const QStringList zeilen = teil->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        EXPECT_EQ(zeilen.size(), 10) << p;
        EXPECT_LE(zk::richtext::MeasureHeight(*teil, 1000, kDpi), zeile * 10.5) << "fits its page";
        // The page's height, known without laying the page's document out again.
        EXPECT_NEAR(seiten.pageHeight(p), zk::richtext::MeasureHeight(*teil, 1000, kDpi), zeile * 0.05) << p;
        // The lines are gathered in page order, so the checks after the loop cover the page breaks
        // too: a line dropped or repeated there changes the total of 30.
        alle << zeilen;
    }
    EXPECT_EQ(alle.first(), QStringLiteral("Zeile 1"));
    EXPECT_EQ(alle.last(), QStringLiteral("Zeile 30"));
    EXPECT_EQ(alle.size(), 30) << "no line lost or doubled";
    EXPECT_FALSE(seiten.pageDocument(4));
    // Heights outside the range are 0, both before the first page and after the last, where
    // pageDocument gives null.
    EXPECT_EQ(seiten.pageHeight(0), 0);
    EXPECT_EQ(seiten.pageHeight(4), 0);
    // A line higher than the area stands alone on a page higher than the area.
    const zk::richtext::PagedText schmal(*doc, 1000, zeile * 0.5, kDpi);
    EXPECT_GT(schmal.pageHeight(1), zeile * 0.5);
}

}  // namespace RichTextPagesTestDetail
