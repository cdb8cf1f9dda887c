// The engine's further operations: lines and boxes in the areas, pens,
// colours and fills, texts in boxes and at an angle, what the page handlers
// may change, where EndDoc sends a document, and our own document file.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>

#include "printengine/core/PrintDocumentFile.h"
#include "printengine/core/PrintEngine.h"
#include "printengine/core/PrintFonts.h"
#include "printengine/core/PrintOutput.h"

namespace zk::print {
namespace {

// Gives pointers into page.items, in the order in which the items were laid out. They hold only
// while the page stands unchanged, so collect them after the last drawing call.
std::vector<const PrintItem*> OfKind(const PrintPage& page, ItemKind kind) {
    std::vector<const PrintItem*> items;
    for (const PrintItem& item : page.items)
        if (item.kind == kind) items.push_back(&item);
    return items;
}

// The last argument of DrawLine and DrawBox picks the area whose top is y = 0: 2 is the legend, 3
// the footer. x counts from the left margin in each of them.
TEST(PrintOperationsTest, LinesAndBoxesLieInTheFrameOfTheirArea) {
    PrintEngine pp;
    pp.HeaderHeight(300);
    pp.SetLegendHeight(80);
    pp.FooterHeight(120);
    pp.BodyGap(10);
    pp.LeftMargin(50);
    pp.StartDoc(3, 1, "Legende", "H");
    pp.SetPen(1, 0, 5);
    // Colours are packed with red in the low byte, then green, then blue; equal parts give the
    // grey (120, 120, 120).
    pp.SetColor(120 + 256 * 120 + 65536 * 120);
    // Starting at the top of the legend, the line runs through the legend, the body and the gap on
    // either side of it: 80 + page height + 2 * 10. That ends exactly at the top of the footer,
    // which the check below reads as ReferenceTop(3).
    pp.DrawLine(0, 0, 0, pp.LegendHeight() + pp.GetPageHeight() + 2 * pp.BodyGap(), 2);
    pp.SetPen(0, 0, 0);
    pp.SetColor(0);
    // A fill colour alone is enough to switch filling on, the first argument may stay empty.
    // 13684944 is 208 in each of its three bytes, hence 0xD0 three times below.
    pp.SetFill(std::nullopt, 13684944);
    // The four numbers are two corners, not a corner and a size: from (10, 20) to (500, 250) makes
    // a box 490 wide and 230 high.
    pp.DrawBox(10, 20, 500, 250, 3);
    // Filling stays on until it is switched off, so without this call the second box would be
    // filled as well.
    pp.SetFill(0);
    pp.DrawBox(0, 0, 100, 100, 7);  // not an area: the body
    pp.EndDoc();

    const PrintPage& page = pp.Document().pages.at(0);
    const auto lines = OfKind(page, ItemKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // 200 is the left edge of the frame on the paper before any margin; LeftMargin(50) is added to
    // it.
    const double x0 = 200 + 50;
    EXPECT_EQ(lines[0]->line, QLineF(x0, pp.ReferenceTop(2), x0, pp.ReferenceTop(3)));
    EXPECT_EQ(lines[0]->penStyle, Qt::DashLine);
    EXPECT_EQ(lines[0]->penWidth, 5);
    EXPECT_EQ(lines[0]->colour, QColor(120, 120, 120));

    const auto boxes = OfKind(page, ItemKind::Rect);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->box, QRectF(x0 + 10, pp.ReferenceTop(3) + 20, 490, 230));
    EXPECT_TRUE(boxes[0]->filled);
    EXPECT_EQ(boxes[0]->fill, QColor(0xD0, 0xD0, 0xD0));
    // The pen was set with width 0 before the box was drawn, yet the item carries width 1.
    EXPECT_EQ(boxes[0]->penWidth, 1);
    EXPECT_EQ(boxes[1]->box, QRectF(x0, pp.BodyTop(), 100, 100));
    EXPECT_FALSE(boxes[1]->filled);
}

TEST(PrintOperationsTest, TextsInBoxesAtAnAngleAndInColour) {
    QTemporaryDir dir;
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString logoFile = dir.filePath("logo.png");
    ASSERT_TRUE(logo.save(logoFile));

    PrintEngine pp;
    pp.FooterHeight(300);
    pp.StartDoc(3, 1, "Legende", "H");
    // TextInBox takes no area of its own. It uses the one last chosen by SetY, so this call has to
    // come before the boxes.
    pp.SetY(0, 3);  // the footer's frame for the boxes that follow
    pp.TextInBox(0, 0, 400, 100, QStringLiteral("Mitte"), 3, 0);
    // With 11 as the last argument the string is the path of a picture, with 0 it is the text
    // itself.
    pp.TextInBox(500, 0, 900, 100, logoFile, 3, 11);
    pp.TextInBox(500, 0, 900, 100, dir.filePath("fehlt.png"), 3, 11);  // nothing
    pp.TextInBox(0, 0, 5, 100, QStringLiteral("zu breit"), 1, 0);      // not one letter fits
    pp.SetY(0, 4);
    // Angle and colour stay in force for later texts until they are set back, which is why both
    // are reset before the second text.
    pp.TextAngle(900);
    pp.TextColor(255);
    pp.PrintText(0, QStringLiteral("aufwärts"), 1, true);
    pp.TextAngle(0);
    pp.TextColor(0);
    pp.PrintText(0, QStringLiteral("normal"), 1, true);
    pp.EndDoc();

    const PrintPage& page = pp.Document().pages.at(0);
    const auto texts = OfKind(page, ItemKind::Text);
    // "Mitte", "aufwärts" and "normal". The text in the box 5 wide leaves no item at all, not even
    // an empty one.
    ASSERT_EQ(texts.size(), 3u);
    const double top = pp.ReferenceTop(3);
    EXPECT_NEAR(texts[0]->box.center().x(), 200 + 200, 1e-6);
    EXPECT_NEAR(texts[0]->box.center().y(), top + 50, 1e-6);
    const auto images = OfKind(page, ItemKind::Image);
    ASSERT_EQ(images.size(), 1u);
    // The height limits the picture: 100 high makes it 200 wide, and the 200 left of the 400 are
    // split evenly, so it starts at 500 + 100 = 600 from the frame.
    EXPECT_EQ(images[0]->box, QRectF(200 + 600, top, 200, 100));  // 2:1 into 400 x 100, centred
    EXPECT_EQ(texts[1]->angle, 900);
    EXPECT_EQ(texts[1]->colour, QColor(255, 0, 0));
    EXPECT_EQ(texts[2]->angle, 0);
    EXPECT_EQ(texts[2]->colour, QColor(Qt::black));
}

TEST(PrintOperationsTest, TheWatermarkOfTheSettingsLiesUnderEveryPage) {
    QTemporaryDir dir;
    QImage mark(300, 100, QImage::Format_RGB32);
    mark.fill(Qt::lightGray);
    ASSERT_TRUE(mark.save(dir.filePath("marke.png")));
    // The last field is the kind of the item expected in front of the page's own text, or nothing
    // where no watermark may appear. A string that names no picture file is printed as text, but a
    // path to a missing file is not.
    const struct {
        QString picture;
        bool print;
        std::optional<ItemKind> first;
    } cases[] = {
        {dir.filePath("marke.png"), true, ItemKind::Image},
        {dir.filePath("marke.png"), false, std::nullopt},
        {dir.filePath("fehlt.png"), true, std::nullopt},  // no path printed instead
        {QStringLiteral("ENTWURF"), true, ItemKind::Text},
    };
    for (const auto& c : cases) {
        PrintEngine pp;
        pp.ApplySettings({{"WaterMarkPicture", c.picture}, {"PrintWaterMark", c.print}});
        pp.StartDoc(3, 1, "Liste", "H");
        pp.PrintText(0, "Inhalt");
        pp.PageBreak();
        pp.PrintText(0, "Inhalt");
        pp.EndDoc();
        for (const PrintPage& page : pp.Document().pages) {
            ASSERT_FALSE(page.items.empty());
            if (!c.first) {
                // Without a watermark the page holds just its own text.
                EXPECT_EQ(page.items.size(), 1u) << c.picture.toStdString();
                continue;
            }
            // Items are painted in list order, so the watermark must be the first one to lie under
            // the text.
            EXPECT_EQ(page.items.front().kind, *c.first) << c.picture.toStdString();
            EXPECT_EQ(page.items.back().text, "Inhalt");
            EXPECT_TRUE(QRectF(pp.OriginX(), pp.BodyTop(), pp.BodyWidth(), pp.GetPageHeight())
                            .contains(page.items.front().box.center()));
        }
    }
}

// The handlers change the font for the header and the legend; the body goes
// on in its own font (the list printouts never set it back themselves).
TEST(PrintOperationsTest, PageHandlersDoNotChangeTheBodysFont) {
    PrintEngine pp;
    pp.OnNewPage([&](int) {
        pp.SetFont(std::nullopt, 14.0, true);
        pp.PrintText(0, "Kopf", 1, true);
    });
    pp.OnEndPage([&](int) {
        pp.SetFont(std::nullopt, 8.0, false, false, true);
        pp.TextAngle(900);
        pp.SetY(10, 2);
        pp.PrintText(0, "Legende");
    });
    pp.StartDoc(3, 1, "Liste", "H");
    pp.SetFont(QString("Times New Roman"), 10.0, false, true);
    // Taken before the break, as the font that must be back once both handlers have run.
    const PrintFontSpec body = pp.CurrentFont();
    bool broken = false;
    // Uses up the whole body, so that NeedSpace(50) finds no room and has to break the page. That
    // break runs the end handler for page one and the new-page handler for page two, and both
    // leave a foreign font behind.
    pp.MoveDown(pp.GetPageHeight());
    pp.NeedSpace(50, &broken);
    EXPECT_TRUE(broken);
    EXPECT_EQ(pp.CurrentFont(), body);
    EXPECT_EQ(pp.TextAngle(), 0);
    const auto& first = pp.Document().pages.at(1).items.front();
    EXPECT_EQ(first.text, "Kopf");
    EXPECT_DOUBLE_EQ(pp.GetY(4), first.box.height());  // below the header the handler printed
    pp.EndDoc();
}

// What the viewer and the printer were given.
class RecordingOutput : public PrintOutput {
public:
    // Plays the user in the viewer: cancelInViewer and printInViewer decide what is reported back.
    // With cancelInViewer set, cancelled must point to a bool; request.printed may be null and is
    // then left alone.
    bool ShowViewer(const PrintDocument& doc, const ViewerRequest& request, bool* cancelled) override {
        shown.push_back(doc.title + " " + request.caption);
        pdfFolder = request.pdfFolder;
        if (cancelInViewer) *cancelled = true;
        if (printInViewer && request.printed) *request.printed = true;
        return true;
    }
    // Records the job before reporting the result, so a job also appears in printed when
    // printerWorks is false.
    bool Print(const PrintDocument& doc, const PrintJob& job) override {
        printed.push_back(doc.title + " auf " + job.printer + " Schacht " + QString::number(job.paperBin));
        return printerWorks;
    }
    QStringList Printers() const override { return {"Büro", "Lager"}; }
    void RunStarted(const QString& title) override { runs.push_back("Start " + title); }
    // 0 means that the run is not cancelled. Otherwise the answer is yes from that page on, not
    // just on it, so it stays yes if the run goes further.
    bool RunCancelled(int page) override { return cancelAtPage > 0 && page >= cancelAtPage; }
    void RunEnded() override { runs.push_back("Ende"); }
    QStringList shown, printed, runs;
    QString pdfFolder;
    bool cancelInViewer = false;
    bool printInViewer = false;
    bool printerWorks = true;
    int cancelAtPage = 0;
};

// Lays out a document of one page whose title is also its text; EndDoc then sends it where mode
// says. A failed ASSERT leaves only this helper, the calling test goes on.
void OnePage(PrintEngine& pp, int mode, const QString& title) {
    bool started = false;
    ASSERT_TRUE(pp.StartDoc(mode, 1, title, "H", 0, &started));
    EXPECT_TRUE(started);
    pp.PrintText(0, title);
    pp.EndDoc();
}

// The values a run sets without effect on the layout are kept as set; the
// marks of the dunning letters add nothing to the page; an own box sits at
// the current line; FinishOutput hands over what the page DC drew.
TEST(PrintOperationsTest, RunSettingsAreKeptAndBoxesSitAtTheCurrentLine) {
    PrintEngine pp;
    pp.LineGap(30);
    pp.LayoutFlags(64);
    EXPECT_EQ(pp.LineGap(), 30);
    EXPECT_EQ(pp.GetLayoutValue(), 64);
    // LayoutFlags and DocMode write the same value: the 64 set above is gone after DocMode(0).
    pp.DocMode(0);
    EXPECT_EQ(pp.GetLayoutValue(), 0);
    EXPECT_TRUE(pp.CanPrintRTF());

    pp.LeftMargin(70);
    ASSERT_TRUE(pp.StartDoc(3, 1, "Mahnung", "H"));
    pp.SetPrintMark(0, 0, 3);
    pp.SetX(450);
    EXPECT_EQ(pp.GetX(), 450);
    pp.MoveDown(100);
    // The box hangs on the current line, 100 below the top of the body, and starts 50 from the
    // left margin. SetX(450) does not shift it. The single value 200 is a grey level here, not a
    // packed colour, so it gives (200, 200, 200).
    pp.DrawRect(50, 400, 120, 0, 200);
    pp.DrawRect(0, 10, 10);
    pp.GetPageDC()->drawLine(QPointF(0, 0), QPointF(100, 0));
    bool done = false;
    // What was drawn on the page DC becomes one Picture item, placed after the two boxes drawn
    // before it.
    pp.FinishOutput(false, &done);
    EXPECT_TRUE(done);
    pp.EndDoc();

    const PrintPage& page = pp.Document().pages.at(0);
    ASSERT_EQ(page.items.size(), 3u);
    const auto boxes = OfKind(page, ItemKind::Rect);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->box, QRectF(200 + 70 + 50, pp.BodyTop() + 100, 400, 120));
    EXPECT_EQ(boxes[0]->penWidth, 0);  // style 0: no frame
    EXPECT_TRUE(boxes[0]->filled);
    EXPECT_EQ(boxes[0]->fill, QColor(200, 200, 200));
    EXPECT_EQ(boxes[1]->penWidth, 1);
    EXPECT_FALSE(boxes[1]->filled);
    EXPECT_EQ(page.items[2].kind, ItemKind::Picture);
}

TEST(PrintOperationsTest, EndDocSendsTheDocumentWhereStartDocSaid) {
    // One recording serves all the blocks below, so the counts and lists add up from block to
    // block.
    PrintOutputSlot::Scope<RecordingOutput> output;
    {
        PrintEngine pp;
        pp.SetPrinter("Lager");
        OnePage(pp, 0, "Drucker");
        EXPECT_TRUE(pp.PrintOut(true, "", 0, 5, 2));  // once more, from bin 2
    }
    {
        PrintEngine pp;
        pp.ApplySettings({{"ExportPath", "/tmp/export"}});
        OnePage(pp, -1, "Vorschau");
        // Returns true although nothing new is shown; the count of one in the next block proves
        // it.
        EXPECT_TRUE(pp.ShowViewer(true));  // already shown by EndDoc: not again
        EXPECT_EQ(output->pdfFolder, "/tmp/export");
    }
    {
        PrintEngine pp;
        OnePage(pp, 3, "Behalten");
        // Mode 3 sends nothing anywhere: the one viewing and the two print jobs are those of the
        // blocks above. Only the explicit ShowViewer that follows shows the document.
        EXPECT_TRUE(output->shown.size() == 1 && output->printed.size() == 2);
        EXPECT_TRUE(pp.ShowViewer(true));
    }
    {
        PrintEngine pp;
        pp.StartDoc(0, 1, "Abgebrochen", "H");
        // Quit in place of EndDoc drops the document, so its title appears in neither list,
        // although mode 0 would have printed it.
        pp.Quit();  // closed without output
    }
    EXPECT_EQ(output->printed, QStringList({"Drucker auf Lager Schacht 0", "Drucker auf Lager Schacht 2"}));
    EXPECT_EQ(output->shown, QStringList({"Vorschau Vorschau", "Behalten Behalten"}));
}

// Printed says whether the document reached paper: printed by EndDoc, or
// printed by the user from the viewer; not when the viewer was only closed,
// the printer failed or the document was kept.
TEST(PrintOperationsTest, PrintedReportsWhetherTheDocumentReachedPaper) {
    struct Fall {
        int mode;
        bool printInViewer, printerWorks, printed;
    };
    // In mode 0 the result of Print decides, in mode -1 what the viewer wrote to request.printed.
    // The flags are set before OnePage because its EndDoc already prints or shows.
    for (const Fall& f :
         {Fall{0, false, true, true}, Fall{0, false, false, false}, Fall{-1, false, true, false},
          Fall{-1, true, true, true}, Fall{3, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << f.mode << f.printInViewer << f.printerWorks);
        PrintOutputSlot::Scope<RecordingOutput> output;
        output->printInViewer = f.printInViewer;
        output->printerWorks = f.printerWorks;
        PrintEngine pp;
        OnePage(pp, f.mode, "Mahnung");
        EXPECT_EQ(pp.Printed(), f.printed);
    }
}

// A run asks Cancelled before each line; once the user cancelled in the run
// display, the run ends its document with what it printed.
TEST(PrintOperationsTest, CancelInTheRunDisplayIsReportedByCancelled) {
    PrintOutputSlot::Scope<RecordingOutput> output;
    output->cancelAtPage = 2;
    PrintEngine pp;
    EXPECT_FALSE(pp.Cancelled());  // no run yet
    pp.StartDoc(-1, 1, "Liste", "H");
    int lines = 0;
    // Page one fills up without a cancel. The first line that lands on page two makes the next
    // question answer yes, hence two pages. The limit of 1000 only keeps the loop from running on
    // if no cancel ever came.
    for (; lines < 1000 && !pp.Cancelled(); ++lines)
        pp.PrintText(0, QStringLiteral("Zeile %1").arg(lines), 1, true);
    EXPECT_TRUE(pp.Abgebrochen());
    pp.EndDoc();
    EXPECT_EQ(pp.Document().pages.size(), 2u);
    EXPECT_LT(lines, 1000);
    EXPECT_EQ(output->runs, QStringList({"Start Liste", "Ende"}));
    EXPECT_EQ(output->shown, QStringList({"Liste Liste"}));  // shown with what was printed

    PrintEngine kept;  // laid out unseen: no run display, nothing to cancel
    // cancelAtPage is still 2 and this document does reach page two. Cancelled stays false because
    // mode 3 opens no run display that could be asked, and the recorded runs stay at two.
    kept.StartDoc(3, 1, "Behalten", "H");
    kept.MoveDown(kept.GetPageHeight());
    kept.PrintText(0, "Seite 2");
    EXPECT_FALSE(kept.Cancelled());
    kept.EndDoc();
    EXPECT_EQ(output->runs.size(), 2);

    // Switches off the cancel during the run, so that the one reported below can only come from
    // the viewer.
    output->cancelAtPage = 0;
    output->cancelInViewer = true;
    output->shown.clear();
    PrintEngine viewed;
    OnePage(viewed, 1, "Ansicht");
    EXPECT_TRUE(viewed.Cancelled());
}

TEST(PrintOperationsTest, ASavedDocumentOpensAgainAsItWasLaidOut) {
    QTemporaryDir dir;
    const QString file = dir.filePath("R2005_EMail_Sending_Log.log");
    PrintEngine pp;
    // The pages get a text, a rich text, a line and a picture, because each kind carries data of
    // its own that must survive the file.
    pp.StartDoc(3, 4, "Bericht", "Q");
    pp.SetFont(QString("Courier New"), 9.0, true);
    pp.TextColor(255);
    pp.PrintText(100, QStringLiteral("Größe"), 2, true);
    pp.PrintRTF(0, QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\i kursiv\\i0}"));
    pp.SetPen(2, 0, 3);
    pp.DrawLine(0, 0, 500, 0, 4);
    pp.GetPageDC()->drawEllipse(QRectF(10, 10, 100, 100));
    pp.PageBreak(3);
    pp.PrintText(0, QStringLiteral("zweite"), 1, true);
    pp.EndDoc();
    ASSERT_TRUE(pp.SaveDocument(file, 2));

    PrintEngine viewer;
    // The title given here replaces the stored "Bericht"; everything else must come from the file.
    ASSERT_TRUE(viewer.OpenDocument(file, 0, QStringLiteral("Sendebericht"), 0));
    const PrintDocument& a = pp.Document();
    const PrintDocument& b = viewer.Document();
    EXPECT_EQ(b.title, QStringLiteral("Sendebericht"));
    // Must stop the test on a mismatch, as the loops below index both documents with the counts of
    // the first.
    ASSERT_EQ(b.pages.size(), a.pages.size());
    for (std::size_t p = 0; p < a.pages.size(); ++p) {
        EXPECT_EQ(b.pages[p].kind, a.pages[p].kind);
        EXPECT_EQ(b.pages[p].number, a.pages[p].number);
        EXPECT_EQ(b.pages[p].paper, a.pages[p].paper);
        ASSERT_EQ(b.pages[p].items.size(), a.pages[p].items.size());
        for (std::size_t i = 0; i < a.pages[p].items.size(); ++i) {
            const PrintItem &x = a.pages[p].items[i], &y = b.pages[p].items[i];
            EXPECT_EQ(y.kind, x.kind);
            EXPECT_EQ(y.box, x.box);
            EXPECT_EQ(y.text, x.text);
            EXPECT_EQ(y.font, x.font);
            EXPECT_EQ(y.colour, x.colour);
            EXPECT_EQ(y.penStyle, x.penStyle);
            if (x.kind == ItemKind::RichText) {
                // Reading builds new objects, so comparing the pointers would fail. The plain text
                // is compared here, the bounding rectangle for pictures.
                EXPECT_EQ(y.richText->toPlainText(), x.richText->toPlainText());
            }
            if (x.kind == ItemKind::Picture) {
                EXPECT_EQ(y.picture->boundingRect(), x.picture->boundingRect());
            }
        }
    }

    // Not one of ours, or cut short: not opened, the viewer's document stays.
    QFile other(dir.filePath("anders.log"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("Protokoll als Text");
    // Closing writes out the buffered bytes; before that the reader might find the file empty.
    other.close();
    EXPECT_FALSE(viewer.OpenDocument(other.fileName()));
    QFile whole(file);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    QFile cut(dir.filePath("kurz.log"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    // The first half still begins like a proper document, so the reader has to notice the early
    // end and not only a wrong beginning.
    cut.write(bytes.left(bytes.size() / 2));
    cut.close();
    EXPECT_FALSE(PrintDocumentFile::Read(cut.fileName()).has_value());
    EXPECT_EQ(viewer.Document().pages.size(), a.pages.size());
}

}  // namespace
}  // namespace zk::print
