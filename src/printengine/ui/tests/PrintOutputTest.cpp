// The printer replays the same display lists as the PDF writer, so both
// break pages alike; the viewer pages, zooms, saves and prints through the
// interaction layer.
#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QToolBar>

#include "base/storage/tests/RecordingProgress.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintReplay.h"
#include "printengine/ui/PrintPreviewFrm.h"
#include "printengine/ui/PrintRunFrm.h"
#include "printengine/ui/PrinterOutput.h"
#include "testsupport/Fixture.h"

namespace zk::print {
namespace {

// The pages of a PDF as pdftotext gives them; empty when the tool is missing.
QStringList PdfPages(const QString& pdf) {
    QProcess tool;
    // The final "-" sends the text to standard output, and -layout keeps a position and its amount
    // on one line.
    tool.start("pdftotext", {"-layout", pdf, "-"});
    // waitForFinished is also false when the tool could not start or needs more than a minute.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
    QStringList pages = QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\f'));
    // Each page ends in a form feed, so two pages "a\fb\f" split into three parts, the last of
    // them empty.
    pages.removeLast();  // after the last form feed
    return pages;
}

QStringList Lines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    return lines;
}

// A list with a header per page, amounts at the right edge and a long text
// that runs over a page break.
void PrintList(PrintEngine& pp, int lines) {
    // Registered before StartDoc so that it is in place when the first page begins. It goes back
    // to 10 point at its end, because the rows that follow a page break print in whatever font is
    // set last.
    pp.OnNewPage([&pp](int) {
        pp.SetFont(QString("Arial"), 12.0, true);
        pp.PrintText(0, QStringLiteral("Liste Seite %1").arg(pp.PageNumber()), 1, true);
        pp.SetFont(std::nullopt, 10.0, false);
    });
    pp.StartDoc(3, 1, QStringLiteral("Liste"), "H");
    for (int i = 1; i <= lines; ++i) {
        pp.PrintText(0, QStringLiteral("Position %1 Fliesen verlegen").arg(i), 1, false);
        pp.PrintText(pp.GetPageWidth(), QStringLiteral("%1,00").arg(i * 13), 2, true);
        // Integer division puts the long text after row 45 of 90, so rows come both before and
        // after it.
        if (i == lines / 2) {
            QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
            for (int w = 1; w <= 500; ++w) rtf += " Wort" + QByteArray::number(w);
            pp.PrintRTF(0, rtf + "}");
        }
    }
    pp.EndDoc();
}

class PrintOutputTest : public test::Fixture {
protected:
    void SetUp() override {
        // Without the tool PdfPages returns an empty list and the page counts could not match, so
        // the tests on this fixture are skipped instead of failing.
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext fehlt";
    }
};

TEST_F(PrintOutputTest, ThePrinterBreaksPagesLikeThePdf) {
    PrintEngine pp;
    PrintList(pp, 90);
    const PrintDocument& doc = pp.Document();
    // Three pages or more give at least one page that has a break at both its top and its bottom.
    ASSERT_GE(doc.pages.size(), 3u);
    ASSERT_TRUE(PrintReplay::WritePdf(doc, path("direkt.pdf")));

    QPrinter printer(QPrinter::HighResolution);  // 1200 dpi, not the display list's 254
    // With PDF as its output format the QPrinter writes a file, so the printer path is tested
    // without a device.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("drucker.pdf"));
    ASSERT_TRUE(PrinterOutput::PrintOn(doc, printer));

    const QStringList direct = PdfPages(path("direkt.pdf"));
    const QStringList printed = PdfPages(path("drucker.pdf"));
    // These two asserts stop the test before the loop, which uses one index for both PDF files and
    // the document's pages.
    ASSERT_EQ(direct.size(), int(doc.pages.size()));
    ASSERT_EQ(printed.size(), direct.size());
    for (int i = 0; i < direct.size(); ++i) {
        const QStringList a = Lines(direct[i]), b = Lines(printed[i]);
        // first() and last() need a list that is not empty, hence asserts here and plain
        // expectations below.
        ASSERT_FALSE(a.isEmpty());
        ASSERT_FALSE(b.isEmpty());
        // If a row moved across a page break on one side only, the first line, the last line or
        // the number of lines of a page would differ.
        EXPECT_EQ(b.first(), a.first()) << "page " << i + 1;
        EXPECT_EQ(b.last(), a.last()) << "page " << i + 1;
        EXPECT_EQ(b.size(), a.size()) << "page " << i + 1;
        // Ties the PDF text back to the display list itself, so two files that are wrong in the
        // same way do not pass on this line.
        EXPECT_EQ(a.first(), doc.pages[i].textLines().first());
    }
}

// Covers both ends of the range 1 to 11, the gap behind it, the two bins mapped by name, and
// numbers below and above the whole range, which must give no source.
TEST(PrinterOutputTest, PaperBinsMapToPaperSources) {
    const struct {
        int bin;
        std::optional<QPrinter::PaperSource> source;
    } cases[] = {
        {0, std::nullopt},     {1, QPrinter::Upper},     {2, QPrinter::Lower},
        {4, QPrinter::Manual}, {7, QPrinter::Auto},      {11, QPrinter::LargeCapacity},
        {12, std::nullopt},    {14, QPrinter::Cassette}, {15, QPrinter::FormSource},
        {-1, std::nullopt},    {260, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(PrinterOutput::PaperSourceOf(c.bin), c.source) << c.bin;
}

TEST_F(PrintOutputTest, TheViewerPagesZoomsAndSavesWithoutARerun) {
    PrintEngine pp;
    PrintList(pp, 120);
    const PrintDocument& doc = pp.Document();
    ViewerRequest request;
    request.caption = QStringLiteral("Liste");
    request.pdfFolder = folder();
    PrintPreviewFrm viewer(doc, request);
    EXPECT_EQ(viewer.objectName(), "PrintPreviewFrm");
    // The viewer is never shown in this test; its pages exist because the constructor generates
    // the preview.
    EXPECT_EQ(viewer.pageCount(), int(doc.pages.size()));
    EXPECT_EQ(viewer.currentPage(), 1);
    viewer.nextPage();
    EXPECT_EQ(viewer.currentPage(), 2);
    viewer.lastPage();
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
    viewer.nextPage();  // stays on the last page
    EXPECT_EQ(viewer.currentPage(), viewer.pageCount());
    viewer.firstPage();
    // Asks for page 0, which showPage raises to 1.
    viewer.previousPage();
    EXPECT_EQ(viewer.currentPage(), 1);
    const double zoom = viewer.zoomFactor();
    viewer.zoomIn();
    EXPECT_GT(viewer.zoomFactor(), zoom);

    // Has to be in place before savePdf, which reports the file to the current Progress.
    zk::test::RecordingProgressScope status;
    ui().expectFile(path("gespeichert.pdf"));
    EXPECT_TRUE(viewer.savePdf());
    EXPECT_EQ(PdfPages(path("gespeichert.pdf")).size(), int(doc.pages.size()));
    // The status bar names the file saved, and only that one.
    ASSERT_EQ(status->calls.size(), 1u);
    EXPECT_EQ(status->calls[0].aktion, zk::StatusAction::Comment);
    EXPECT_EQ(status->calls[0].kommentar, QStringLiteral("Als PDF gespeichert: ") + path("gespeichert.pdf"));
    // An empty answer stands for a file dialog the user closed: savePdf returns false and no
    // message is expected.
    ui().expectFile(std::nullopt);
    EXPECT_FALSE(viewer.savePdf());
    // The folder "fehlt" is not created in this test, so writing fails and the user must get the
    // message.
    ui().expectFile(path("fehlt/liste.pdf")).expectMessage("konnte nicht geschrieben werden");
    EXPECT_FALSE(viewer.savePdf());
    // Still the one call from the successful save: neither the closed dialog nor the failed write
    // may report a saved file.
    EXPECT_EQ(status->calls.size(), 1u);
}

// A fixture of its own, without the check for pdftotext, since the toolbar test reads no PDF.
class ViewerToolbar : public test::Fixture {};

TEST_F(ViewerToolbar, PrintSaveAndCloseStayVisibleInANarrowWindow) {
    PrintEngine pp;
    PrintList(pp, 10);
    // The viewer refers to the engine's document, so the engine is declared first and destroyed
    // last.
    PrintPreviewFrm viewer(pp.Document(), ViewerRequest{});
    viewer.show();
    auto* bar = viewer.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    for (const int breite : {viewer.width(), 500, 300}) {
        viewer.resize(breite, viewer.height());
        // Lets the toolbar arrange its items for the new width before they are examined.
        QCoreApplication::processEvents();
        for (const char* name : {"Drucken", "PdfSpeichern", "Schliessen"}) {
            auto* action = bar->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_NE(action, nullptr) << name;
            QWidget* knopf = bar->widgetForAction(action);
            ASSERT_NE(knopf, nullptr) << name;
            // A button moved into the overflow menu is no longer visible on the bar. The next
            // check also catches one that is visible but cut off at the bar's edge.
            EXPECT_TRUE(knopf->isVisible()) << name << " at " << viewer.width() << " px";
            EXPECT_TRUE(bar->rect().contains(knopf->geometry())) << name << " at " << viewer.width() << " px";
        }
    }
}

TEST_F(PrintOutputTest, ThePrintButtonPrintsOnTheChosenPrinter) {
    PrintEngine pp;
    PrintList(pp, 60);
    PrintPreviewFrm viewer(pp.Document(), ViewerRequest{});
    // The callback plays the user. The dialog works on the printer that printDocument created, so
    // turning it to a PDF file here decides where PrintOn writes. The returned number becomes the
    // dialog's result.
    ui().expectWindow("QPrintDialog", [this](QObject& window) {
        QPrinter* printer = static_cast<QPrintDialog&>(window).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path("gedruckt.pdf"));
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(viewer.printDocument());
    EXPECT_EQ(PdfPages(path("gedruckt.pdf")).size(), int(pp.Document().pages.size()));
    // After a rejected dialog printDocument returns before anything is replayed.
    ui().expectWindow("QPrintDialog", [](QObject&) { return int(QDialog::Rejected); });
    EXPECT_FALSE(viewer.printDocument());
}

// A run to the screen ends in the viewer, shown through the window runner.
TEST_F(PrintOutputTest, EndDocShowsTheViewerOfTheProgram) {
    // Declared before the engine, so the output is still installed when the engine is destroyed.
    PrintOutputSlot::Scope<WidgetPrintOutput> output;
    PrintEngine pp;
    int shownPages = 0;
    ui().expectWindow("PrintPreviewFrm", [&](QObject& window) {
        auto& viewer = static_cast<PrintPreviewFrm&>(window);
        shownPages = viewer.pageCount();
        EXPECT_EQ(viewer.windowTitle(), "Bildschirm");
        return 1;
    });
    pp.StartDoc(-1, 1, QStringLiteral("Bildschirm"), "H");
    pp.PrintText(0, "eins");
    pp.PageBreak();
    pp.PrintText(0, "zwei");
    pp.EndDoc();
    // The count starts at 0, so this also fails when the viewer was never shown.
    EXPECT_EQ(shownPages, 2);
}

// While a run to the screen lays out its pages, its display offers to
// cancel; the run then ends and the viewer shows what was printed.
TEST_F(PrintOutputTest, TheRunDisplayCancelsTheRun) {
    PrintOutputSlot::Scope<WidgetPrintOutput> output;
    PrintEngine pp;
    pp.StartDoc(-1, 1, QStringLiteral("Statistik"), "H");
    PrintRunFrm* run = output->runWindow();
    // An assert, because the pointer is used right below. The window must exist as soon as
    // StartDoc returns.
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->isVisible());
    EXPECT_EQ(run->windowModality(), Qt::ApplicationModal);
    int lines = 0;
    for (; lines < 500 && !pp.Cancelled(); ++lines) {
        pp.PrintText(0, QStringLiteral("Zeile %1").arg(lines), 1, true);
        // The click comes after row 70 is printed. The counter then goes to 71, Cancelled answers
        // true and the loop ends there; without the cancel it would run to 500. The answer does
        // not wait for the 100 ms interval, since poll returns its flag on every call.
        if (lines == 70) run->cancelButton()->click();
    }
    EXPECT_EQ(lines, 71);
    ui().expectWindow("PrintPreviewFrm", [&](QObject& window) {
        EXPECT_FALSE(output->runWindow());  // gone before the viewer comes
        return static_cast<PrintPreviewFrm&>(window).pageCount() == 2 ? 1 : 0;
    });
    pp.EndDoc();
}

// A run to the printer on a desk without a printer says so and names the way
// out, instead of ending without a word.
TEST_F(PrintOutputTest, APrintWithoutAPrinterSaysWhatToDo) {
    // With a printer installed the run below would really print, and the expected message would
    // not come.
    if (!PrinterOutput::InstalledPrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    PrintOutputSlot::Scope<WidgetPrintOutput> output;
    PrintEngine pp;
    ui().expectMessage(QStringLiteral("kein Drucker eingerichtet"));
    pp.StartDoc(0, 1, QStringLiteral("Anbot 0001"), "H");
    pp.PrintText(0, "eins");
    pp.EndDoc();
    EXPECT_FALSE(pp.Printed());
    // Both expectations look for parts of the same message, the one for a desk without printers:
    // first the reason, then the way out. This time the output is called directly, with a job that
    // names no printer.
    ui().expectMessage(QStringLiteral("\"Bildschirm\""));
    EXPECT_FALSE(output->Print(pp.Document(), PrintJob{}));
}

}  // namespace
}  // namespace zk::print
