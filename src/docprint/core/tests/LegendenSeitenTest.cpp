// The legends of the other layouts on the print engine: a list of three
// pages with the B 2114 export legend and one with the joint-venture legend
// rendered to PDF; each page carries its captions, its page number and the
// date, and the display list holds the rules where the legend drew them.
#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <vector>

#include "base/core/CurrentProject.h"
#include "base/core/PrintSettings.h"
#include "base/core/TextCatalogue.h"
#include "docprint/core/PPLegendenCls.h"
#include "docprint/core/tests/DruckLaufTestSupport.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace LegendenSeitenTestDetail {

// The fixture runs the print engine with a legend object attached and checks the result in two
// ways: rules and text boxes from the display list, words from a PDF read back with pdftotext.
// Print is the common path; the last test drives the engine itself so that it can look at the
// legend object while it lives. The legend's name and values travel through the shared print
// settings, so a test has to fill them before the document starts. Expected coordinates are
// derived from the engine's own origin, widths and reference heights once the run has ended.
class LegendenSeiten : public zk::test::Fixture {
protected:
    // Prints `pages` pages of body lines under the legend `name`; the document.
    zk::print::PrintDocument Print(zk::print::PrintEngine& pp, const QString& name, int pages) {
        // Has to be set on each call: when the legend object goes, it empties the name again, as
        // the last test shows.
        zk::printSettings().gLegende = name;
        pp.SetLegendHeight(380);
        pp.FooterHeight(300);
        pp.BodyGap(20);
        // Local on purpose of order: it must live until EndDoc, and it is gone before the caller's
        // engine. The document is returned by value, so it outlasts both.
        PPLegendenCls legende;
        legende.SetPPReferenz(pp);
        // EXPECT instead of ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(pp.StartDoc(3, 1, QStringLiteral("Liste"), QStringLiteral("H")));
        for (int p = 1; p <= pages; ++p) {
            pp.PrintText(0, QStringLiteral("Zeile auf Seite %1").arg(p), 1, true);
            // StartDoc already opens the first page, so n pages take n - 1 breaks; a break after
            // the last line would add an empty page and upset the page counts.
            if (p < pages) pp.PageBreak(0);
        }
        pp.EndDoc();
        return pp.Document();
    }

    // Direction counts: a rule drawn from right to left or from bottom to top is not found by its
    // reversed ends. The tolerance of 0.01 only absorbs rounding in floating point.
    static bool HasLine(const zk::print::PrintPage& page, double x1, double y1, double x2, double y2) {
        for (const zk::print::PrintItem& i : page.items)
            if (i.kind == zk::print::ItemKind::Line && qAbs(i.line.x1() - x1) < 0.01 &&
                qAbs(i.line.y1() - y1) < 0.01 && qAbs(i.line.x2() - x2) < 0.01 &&
                qAbs(i.line.y2() - y2) < 0.01)
                return true;
        return false;
    }
};

TEST_F(LegendenSeiten, B2114ExportOnEveryPageWithNumberAndDate) {
    zk::currentProject().gLVBez1 = QStringLiteral("Wohnanlage Linz");
    zk::printSettings().gLegendeWerte[1] = QStringLiteral("V-17");
    zk::print::PrintEngine pp;
    const zk::print::PrintDocument doc = Print(pp, QStringLiteral("Leg_B2114_Exp"), 3);
    ASSERT_EQ(doc.pages.size(), 3u);

    const double x0 = pp.OriginX(), legendTop = pp.ReferenceTop(2), footerTop = pp.ReferenceTop(3);
    const double w = pp.GetPageWidth();
    for (const zk::print::PrintPage& page : doc.pages) {
        SCOPED_TRACE(page.number);
        // Three samples of the frame: a rule across the full page width, a column rule in the
        // legend 140 high (from 110 to 250), and one in the footer 200 high.
        EXPECT_TRUE(HasLine(page, x0, legendTop + 110, x0 + w, legendTop + 110));
        EXPECT_TRUE(HasLine(page, x0 + 1420, legendTop + 110, x0 + 1420, legendTop + 250));
        EXPECT_TRUE(HasLine(page, x0 + 700, footerTop, x0 + 700, footerTop + 200));
    }

    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(pp.SaveDocument(pdf, 1));
    const QString text = zk::test::PdfText(pdf);
    // The display-list checks above have run by now, so without the tool just the text half of the
    // test drops out.
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    // pdftotext ends a page with a form feed; skipping empty parts drops the piece after the last
    // one, so index p - 1 is page p.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (int p = 1; p <= 3; ++p) {
        const QString& page = pages[p - 1];
        SCOPED_TRACE(p);
        EXPECT_TRUE(page.contains(QStringLiteral("Wohnanlage Linz"))) << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("V-17")));
        EXPECT_TRUE(page.contains(today));
        EXPECT_TRUE(page.contains(zk::Txt(90) + QStringLiteral(": ") + QString::number(p)));
        EXPECT_TRUE(page.contains(QStringLiteral("Zeile auf Seite %1").arg(p)));
    }
}

// Compares the boxes of all texts on the page except the body line. Blank texts are left out,
// since their boxes cover nothing that could be read.
TEST_F(LegendenSeiten, TheListLegendsHeadsStandApart) {
    // Each list legend at the body width of its printout.
    const struct {
        const char* name;
        double breite;
    } faelle[] = {{"Leg_OPListe", 1700},
                  {"Leg_Zk4AnLi01", 2550},
                  {"Leg_Zk4AnLi02", 1700},
                  {"Leg_Zk4ReLi01", 2550},
                  {"Leg_Zk4ReLi02", 2550}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        zk::print::PrintEngine pp;
        pp.BodyWidth(f.breite);
        const zk::print::PrintDocument doc = Print(pp, QString::fromLatin1(f.name), 1);
        ASSERT_EQ(doc.pages.size(), 1u);
        // Points into doc.pages, so doc must stay alive and unchanged while the boxes are
        // compared.
        std::vector<const zk::print::PrintItem*> koepfe;
        for (const zk::print::PrintItem& i : doc.pages[0].items)
            if (i.kind == zk::print::ItemKind::Text && !i.text.trimmed().isEmpty() &&
                !i.text.startsWith(QStringLiteral("Zeile auf Seite")))
                koepfe.push_back(&i);
        // Guards against an empty comparison: with fewer than two heads the loops below would pass
        // without checking anything.
        ASSERT_GE(koepfe.size(), 3u);
        // The second index starts behind the first, so a box is not compared with itself and no
        // pair comes twice; three heads give three pairs.
        for (size_t a = 0; a < koepfe.size(); ++a)
            for (size_t b = a + 1; b < koepfe.size(); ++b)
                EXPECT_FALSE(koepfe[a]->box.intersects(koepfe[b]->box))
                    << koepfe[a]->text.toStdString() << " overlaps " << koepfe[b]->text.toStdString();
    }
}

TEST_F(LegendenSeiten, JointVentureColumnsWithFittedNames) {
    auto& par = zk::printSettings().gLegendeWerte;
    // Value 7 is the number of columns and value 10 the offset of the first one; the expected
    // rules below are computed from the same 3 and 1000.
    par[7] = 3;
    par[10] = 1000;
    par[1] = QStringLiteral("Huber Bau");
    par[2] = QStringLiteral("Maier Tiefbau");
    par[3] = QStringLiteral("Gruber");
    zk::print::PrintEngine pp;
    const zk::print::PrintDocument doc = Print(pp, QStringLiteral("Leg_ARGE"), 1);
    ASSERT_EQ(doc.pages.size(), 1u);
    const double x0 = pp.OriginX(), legendTop = pp.ReferenceTop(2);
    // The column width is rounded before it is multiplied. At a page width of 1700, 700 / 3 gives
    // 233, so the rules stand at 1000, 1233 and 1466; an unrounded width would put the third at
    // 1466.67, outside the tolerance.
    const double colW = qRound((pp.GetPageWidth() - 1000) / 3.0);
    const double bottom = pp.ReferenceTop(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(HasLine(doc.pages[0], x0 + 1000 + i * colW, legendTop, x0 + 1000 + i * colW, bottom))
            << i;

    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("arge.pdf"));
    ASSERT_TRUE(pp.SaveDocument(pdf, 1));
    const QString text = zk::test::PdfText(pdf);
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext not installed";
    for (const char* name : {"Huber Bau", "Maier Tiefbau", "Gruber"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
}

// A null engine keeps the one given before; each new page of a measurement
// sheet sets its sheet number as page text 7 and counts value 2 on; the
// release empties the legend name and values.
TEST_F(LegendenSeiten, NullReferenceSheetNumbersAndRelease) {
    auto& ps = zk::printSettings();
    ps.gLegende = QStringLiteral("Leg_Ambl01");
    ps.gLegendeWerte[3] = QStringLiteral("A7");
    zk::print::PrintEngine pp;
    QStringList sheets;
    // Collects the page text as each page ends, while it still holds that page's value; after the
    // run only the last one could be read.
    pp.AddEndPageHandler([&](int) { sheets.append(pp.PlaceholderValue(QStringLiteral("<#Seitentext7>"))); });
    {
        // The block ends the legend's life before the engine's, so the checks behind it see what
        // the release left.
        PPLegendenCls legende;
        legende.SetPPReferenz(pp);
        legende.SetPPReferenz(nullptr);
        EXPECT_FALSE(legende.AmblStandFuß);
        EXPECT_EQ(legende.AmblNrSeite1, 0);
        EXPECT_TRUE(legende.LegendenText.isEmpty());
        ASSERT_TRUE(pp.StartDoc(3, 1, QStringLiteral("Aufmaß"), QStringLiteral("H")));
        pp.PageBreak(0);
        pp.PageBreak(0);
        pp.EndDoc();
        // Read inside the block, because the release clears the values. Three pages counted it
        // from nothing to 3.
        EXPECT_EQ(ps.gLegendeWerte[2], QVariant(qint64(3)));
        EXPECT_EQ(legende.LegendText(), zk::Txt(1245));
    }
    // The number shown is the count before the page itself is added: nothing on the first page,
    // then 1 and 2, while the counter ends at 3.
    EXPECT_EQ(sheets, (QStringList{QStringLiteral("A7."), QStringLiteral("A7.1"), QStringLiteral("A7.2")}));
    const QString page = pp.Document().pages[0].textLines().join(QLatin1Char('|'));
    EXPECT_TRUE(page.contains(zk::Txt(1590))) << page.toStdString();
    EXPECT_TRUE(ps.gLegende.isEmpty());
    // An invalid QVariant means the entry holds no value at all, which is more than an empty text.
    EXPECT_FALSE(ps.gLegendeWerte[3].isValid());
}

}  // namespace LegendenSeitenTestDetail
