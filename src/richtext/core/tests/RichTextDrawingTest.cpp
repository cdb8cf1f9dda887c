// Tests of drawing rich text onto a painter: the measured height is the
// drawn height, ink stays between x1 and x2, wrapping, indents and tab
// stops, the double underline, and measuring at two resolutions.
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "richtext/core/RichTextDrawing.h"
#include "richtext/core/RtfReader.h"

namespace RichTextDrawingTestDetail {

QByteArray Rtf(const char* body) {
    return QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Liberation Sans;}}\\f0\\fs24 ") +
           body + "}";
}

const char* const kLongText =
    "Die Arbeiten werden nach den einschl\\'e4gigen Normen ausgef\\'fchrt; der Untergrund wird vor "
    "Beginn gepr\\'fcft und allf\\'e4llige M\\'e4ngel werden schriftlich gemeldet.\\par "
    "Zweiter Absatz mit etwas mehr Text, damit auch hier umgebrochen wird.\\par";

std::unique_ptr<QTextDocument> Doc(const char* body) {
    auto doc = std::make_unique<QTextDocument>();
    const zk::rtf::RtfReadResult r = zk::rtf::Read(Rtf(body), *doc);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return doc;
}

// A white page of `width` x `height` pixels at `dpi`.
QImage Page(int width, int height, int dpi) {
    QImage image(width, height, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    return image;
}

bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The bounding box of the ink; empty when nothing was drawn.
QRect InkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Ink(image, x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Draws `doc` at `dpi` between x1 and x2 from y onto a page whose painter
// maps `dpi` units onto the page's own resolution; returns the height used.
qreal DrawOnto(QImage& page, const QTextDocument& doc, qreal x1, qreal x2, qreal y, qreal dpi) {
    QPainter painter(&page);
    const qreal scale = page.logicalDpiX() / dpi;
    painter.scale(scale, scale);
    return zk::richtext::Draw(painter, doc, x1, x2, y, dpi);
}

TEST(RichTextDrawingTest, DrawnHeightIsMeasuredHeightAndInkStaysInTheBox) {
    const auto doc = Doc(kLongText);
    struct Case {
        int dpi;      // of the painter's units
        int pageDpi;  // of the page
        qreal x1, x2, y;
        int pageWidth, pageHeight;
    };
    const Case cases[] = {
        {254, 254, 200, 1000, 100, 1200, 1400},
        {96, 96, 40, 400, 30, 480, 600},
        // tenths of a millimetre onto a screen page, as the preview draws
        {254, 96, 200, 1000, 100, 480, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " onto " + std::to_string(c.pageDpi));
        QImage page = Page(c.pageWidth, c.pageHeight, c.pageDpi);
        const qreal measured = zk::richtext::MeasureHeight(*doc, c.x2 - c.x1, c.dpi);
        const qreal drawn = DrawOnto(page, *doc, c.x1, c.x2, c.y, c.dpi);
        EXPECT_GT(measured, 0);
        EXPECT_DOUBLE_EQ(drawn, measured);
        const qreal k = qreal(c.pageDpi) / c.dpi;
        const QRect ink = InkBox(page);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), c.x1 * k);
        EXPECT_LE(ink.right(), c.x2 * k);
        EXPECT_GE(ink.top(), c.y * k);
        EXPECT_LE(ink.bottom(), (c.y + drawn) * k);
        // The text wraps, so its lines fill most of the width.
        EXPECT_GT(ink.right(), (c.x1 + 0.8 * (c.x2 - c.x1)) * k);
    }
}

TEST(RichTextDrawingTest, NarrowerWidthWrapsToMoreLines) {
    const auto doc = Doc(kLongText);
    const qreal wide = zk::richtext::MeasureHeight(*doc, 1800, 254);
    const qreal narrow = zk::richtext::MeasureHeight(*doc, 600, 254);
    EXPECT_GT(narrow, 2 * wide);
    // One short line is as high at any width that holds it.
    const auto shortDoc = Doc("kurz\\par");
    EXPECT_DOUBLE_EQ(zk::richtext::MeasureHeight(*shortDoc, 1800, 254),
                     zk::richtext::MeasureHeight(*shortDoc, 600, 254));
    EXPECT_EQ(zk::richtext::MeasureHeight(*doc, 0, 254), 0);
    EXPECT_EQ(zk::richtext::MeasureHeight(*doc, 600, 0), 0);
}

TEST(RichTextDrawingTest, HeightsScaleWithTheResolution) {
    // Spacing, indents and two font sizes, so that every length takes part.
    const auto doc =
        Doc("\\sb240\\sa120\\li567\\fi-283 Erster Absatz mit h\\'e4ngendem Einzug und Abstand davor und "
            "danach, lang genug f\\'fcr mehrere Zeilen.\\par\\pard{\\fs36 Gro\\'dfe Schrift}\\par"
            "\\ri1134 Rechter Einzug, ebenfalls mit genug Text f\\'fcr einen Umbruch in der Zeile.\\par");
    const qreal inches = 4.0;
    const qreal at254 = zk::richtext::MeasureHeight(*doc, inches * 254, 254);
    const qreal at96 = zk::richtext::MeasureHeight(*doc, inches * 96, 96);
    EXPECT_NEAR(at254 / 254, at96 / 96, 0.002 * at254 / 254);
}

TEST(RichTextDrawingTest, IndentsAndTabStopsAreInDocumentUnits) {
    // 1440 twips are one inch: 254 pixels at 254 dpi, 96 at 96 dpi. The text
    // starts (or, at a right tab stop, ends) `inches` right of x1.
    struct Case {
        const char* name;
        const char* body;
        double inches;
        bool rightEdge;
    };
    const Case cases[] = {
        {"left indent", "\\li1440 lll\\par", 1.0, false},
        {"first-line indent", "\\fi1440 lll\\par", 1.0, false},
        {"hanging indent, second line", "\\li1440\\fi-1440\\line lll\\par", 1.0, false},
        {"tab stop", "\\tx1440\\tab lll\\par", 1.0, false},
        {"right tab stop", "\\tqr\\tx2160\\tab lll\\par", 1.5, true},
        {"right indent, right aligned", "\\qr\\ri1440 lll\\par", 1.25, true},
    };
    for (const Case& c : cases)
        for (const int dpi : {254, 96}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(dpi));
            const auto doc = Doc(c.body);
            QImage page = Page(dpi * 3, dpi, dpi);
            const qreal x1 = dpi / 4.0;
            DrawOnto(page, *doc, x1, x1 + dpi * 2.25, 0, dpi);
            const QRect ink = InkBox(page);
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_NEAR(c.rightEdge ? ink.right() : ink.left(), x1 + c.inches * dpi, dpi * 0.03);
        }
}

// A fixed column width is in document units too: the second column starts
// one inch (plus the layout's cell spacing) right of x1 at any resolution.
TEST(RichTextDrawingTest, TableColumnWidthsAreInDocumentUnits) {
    const auto doc = Doc("\\trowd\\cellx1440\\cellx2880\\pard\\intbl\\cell lll\\cell\\row");
    std::vector<double> starts;
    for (const int dpi : {254, 96}) {
        QImage page = Page(dpi * 3, dpi, dpi);
        DrawOnto(page, *doc, 0, dpi * 2.5, 0, dpi);
        const QRect ink = InkBox(page);
        ASSERT_FALSE(ink.isEmpty());
        starts.push_back(double(ink.left()) / dpi);
    }
    EXPECT_GE(starts[0], 1.0);
    EXPECT_LT(starts[0], 1.15);
    EXPECT_NEAR(starts[0], starts[1], 0.02);
}

TEST(RichTextDrawingTest, DoubleUnderlinePaintsTwoLinesUnderTheText) {
    // Rows of ink in one column below the text, counted as separate lines.
    auto linesBelow = [](const QImage& page, int column, int fromRow) {
        int lines = 0;
        bool inLine = false;
        for (int y = fromRow; y < page.height(); ++y) {
            const bool ink = Ink(page, column, y);
            if (ink && !inLine) ++lines;
            inLine = ink;
        }
        return lines;
    };
    const int dpi = 254;
    auto render = [&](const char* body) {
        const auto doc = Doc(body);
        QImage page = Page(1200, 300, dpi);
        DrawOnto(page, *doc, 50, 1150, 20, dpi);
        return page;
    };
    const QImage plain = render("{\\fs48 mmmmmm}\\par");
    const QImage single = render("{\\fs48\\ul mmmmmm}\\par");
    const QImage twice = render("{\\fs48\\uldb mmmmmm}\\par");
    const QRect text = InkBox(plain);
    ASSERT_FALSE(text.isEmpty());
    const int column = text.center().x();
    const int below = text.bottom() + 1;
    EXPECT_EQ(linesBelow(plain, column, below), 0);
    EXPECT_EQ(linesBelow(single, column, below), 1);
    EXPECT_EQ(linesBelow(twice, column, below), 2);
    // Both lines run under the whole text.
    for (const int x : {text.left() + 2, text.right() - 2}) EXPECT_EQ(linesBelow(twice, x, below), 2) << x;
    // The lines stay inside the height used.
    const auto doc = Doc("{\\fs48\\uldb mmmmmm}\\par");
    EXPECT_LE(InkBox(twice).bottom(), 20 + zk::richtext::MeasureHeight(*doc, 1100, dpi));
}

}  // namespace RichTextDrawingTestDetail
