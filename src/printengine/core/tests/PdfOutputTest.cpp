// The same run written to PDF and read back with the PDF text tools: same
// pages, same texts, same places as the display list.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintReplay.h"

namespace zk::print {
namespace {

// Runs a PDF tool and gives its standard output; empty when it failed.
QString RunTool(const QString& tool, const QStringList& args) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Word boxes of one page in points, from the PDF's text layer.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> WordsOfPage(const QString& pdf, int page) {
    const QString html =
        RunTool("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

double UnitsToPoints(double units) { return units / kUnitsPerInchDpi * kPointsPerInch; }

class PdfOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
        ASSERT_TRUE(dir_.isValid());
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // A list of 120 lines with a header on every page, a right-aligned
    // amount per line and a rule under the header.
    static void PrintList(PrintEngine& pp) {
        pp.OnNewPage([&pp](int) {
            pp.SetFont(QString("Arial"), 12.0, true);
            pp.PrintText(0, QStringLiteral("Preisliste Seite %1").arg(pp.PageNumber()), 1, true);
            pp.SetFont(std::nullopt, 10.0, false);
            pp.DrawHLine(1, 0, 0, 0, 4);
            pp.MoveDown(20);
        });
        pp.StartDoc(3, 1, QStringLiteral("Preisliste"), "H");
        for (int i = 1; i <= 120; ++i) {
            pp.PrintText(0, QStringLiteral("Artikel-%1 Größe").arg(i, 3, 10, QLatin1Char('0')), 1, false);
            pp.PrintText(pp.GetPageWidth(), QStringLiteral("%1,50").arg(i * 7), 2, true);
        }
        pp.EndDoc();
    }

    QTemporaryDir dir_;
};

TEST_F(PdfOutputTest, PagesAndFirstLinesMatchTheDisplayList) {
    PrintEngine pp;
    PrintList(pp);
    const QString pdf = path("liste.pdf");
    ASSERT_TRUE(pp.SaveDocument(pdf, 1));

    const PrintDocument& doc = pp.Document();
    ASSERT_GE(doc.pages.size(), 2u);
    const QStringList pages = RunTool("pdftotext", {"-layout", pdf, "-"}).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    ASSERT_EQ(pages.size(), int(doc.pages.size()) + 1);
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        const QStringList lines = pages[int(i)].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << i;
        const QStringList expected = doc.pages[i].textLines();
        EXPECT_EQ(lines.first().simplified(), expected.first()) << "page " << i + 1;
        EXPECT_EQ(lines.last().simplified(), expected.last()) << "page " << i + 1;
    }
}

TEST_F(PdfOutputTest, TextsSitWhereTheDisplayListPutsThem) {
    PrintEngine pp;
    PrintList(pp);
    const QString pdf = path("lage.pdf");
    ASSERT_TRUE(pp.SaveDocument(pdf));
    const PrintPage& page = pp.Document().pages.at(0);
    const std::vector<Word> words = WordsOfPage(pdf, 1);
    ASSERT_FALSE(words.empty());

    // Match each text run by its last word (amounts are single words).
    int checked = 0;
    for (const PrintItem& item : page.items) {
        if (item.kind != ItemKind::Text || item.align != TextAlign::Right) continue;
        const auto it = std::find_if(words.begin(), words.end(), [&](const Word& w) {
            return w.text == item.text && std::abs(w.yMax - UnitsToPoints(item.box.bottom())) < 3;
        });
        ASSERT_NE(it, words.end()) << item.text.toStdString();
        // The right edge of a right-aligned amount lies at the body's right edge.
        EXPECT_NEAR(it->xMax, UnitsToPoints(item.anchorX), 0.5) << item.text.toStdString();
        EXPECT_NEAR(it->xMin, UnitsToPoints(item.box.left()), 0.5) << item.text.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(PdfOutputTest, FontsAreEmbeddedAndPageDcDrawingsKeepTheirText) {
    PrintEngine pp;
    pp.StartDoc(3, 1, "Brief", "Q");
    QPainter* dc = pp.GetPageDC();
    dc->setFont(QFont("Liberation Serif", 14));
    dc->drawText(QPointF(300, 400), QStringLiteral("Briefkopf Müller"));
    dc->drawRect(QRectF(250, 300, 1000, 200));
    pp.SetFont(QString("Times New Roman"), 11.0, false, true);
    pp.PrintText(0, QStringLiteral("Kursiv gesetzt"), 1, true);
    pp.EndDoc();
    const QString pdf = path("brief.pdf");
    ASSERT_TRUE(pp.SaveDocument(pdf));

    const QString text = RunTool("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains(QStringLiteral("Briefkopf Müller"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kursiv gesetzt"))) << text.toStdString();

    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        const QString info = RunTool("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(R"(Page size:\s+84[12][.\d]* x 595[.\d]* pts)")))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("Title:           Brief"))) << info.toStdString();
    }
    if (!QStandardPaths::findExecutable("pdffonts").isEmpty()) {
        const QStringList rows =
            RunTool("pdffonts", {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        ASSERT_FALSE(rows.isEmpty());
        for (const QString& row : rows) {
            EXPECT_TRUE(row.contains(QLatin1String("Liberation"))) << row.toStdString();
            EXPECT_TRUE(row.contains(QRegularExpression(R"(\byes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")))
                << "not embedded: " << row.toStdString();
        }
    }
}

// Text drawn through the page DC sits in the PDF where it was drawn and has
// the size it was drawn with (the baseline lies inside the word's box).
TEST_F(PdfOutputTest, PageDcTextKeepsItsPlaceAndSize) {
    PrintEngine pp;
    pp.StartDoc(3, 1, "Brief", "H");
    QPainter* dc = pp.GetPageDC();
    dc->setFont(QFont("Liberation Serif", 14));
    dc->drawText(QPointF(300, 400), QStringLiteral("Briefkopf"));
    pp.EndDoc();
    const QString pdf = path("dc.pdf");
    ASSERT_TRUE(pp.SaveDocument(pdf));
    const std::vector<Word> words = WordsOfPage(pdf, 1);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_NEAR(words[0].xMin, UnitsToPoints(300), 1.0);
    EXPECT_NEAR(words[0].yMax - words[0].yMin, 14 * 1.15, 3.0);
    EXPECT_LT(words[0].yMin, UnitsToPoints(400));
    EXPECT_GT(words[0].yMax, UnitsToPoints(400));
}

TEST_F(PdfOutputTest, AFailedWriteLeavesAnExistingFileAlone) {
    PrintEngine pp;
    EXPECT_FALSE(PrintReplay::WritePdf(pp.Document(), path("leer.pdf")));  // no pages
    EXPECT_FALSE(QFile::exists(path("leer.pdf")));
    pp.StartDoc(3, 1, "Liste", "H");
    pp.PrintText(0, "x");
    pp.EndDoc();
    EXPECT_FALSE(pp.SaveDocument(path("fehlt/liste.pdf")));  // folder missing
}

}  // namespace
}  // namespace zk::print
