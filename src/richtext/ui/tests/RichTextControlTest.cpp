// The rich-text control: positions counted with CR LF line ends, RTF in and
// out, formats of the selection, tab stops and the defaults of its document.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

#include <gtest/gtest.h>

#include "richtext/core/RecordDocument.h"
#include "richtext/core/RtfPlainText.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "richtext/ui/RichTextControl.h"

namespace RichTextControlTest {

using zk::richtext::RichTextControl;

// While it lives, the application font is one no record should ever get.
class ApplicationFont {
public:
    // The initializer runs before the body, so saved_ holds the font that was set before the
    // change.
    ApplicationFont() : saved_(QApplication::font()) {
        QApplication::setFont(QFont(QStringLiteral("Courier New"), 17));
    }
    // Being in the destructor, this also runs when a failed ASSERT leaves the test early, so later
    // tests in the process get their usual font back.
    ~ApplicationFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

TEST(RecordDocument, RunsWithoutFontAreWrittenInArial10WhateverTheApplicationFont) {
    // The object needs a name: a temporary would restore the old font at the end of this
    // statement, before any document is made.
    const ApplicationFont courier;
    QTextDocument doc;
    zk::richtext::SetRecordDefaults(doc);
    doc.setPlainText(QStringLiteral("Text"));
    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.contains("Arial")) << rtf.constData();
    // \fs counts half points, so \fs20 is 10 point.
    EXPECT_TRUE(rtf.contains("\\fs20")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("Courier")) << rtf.constData();

    // The plain-text helpers make their documents the same way.
    const QByteArray fromPlain =
        zk::rtf::FromPlainText(QStringLiteral("a"), QStringLiteral("Times New Roman"), 12);
    EXPECT_FALSE(fromPlain.contains("Courier")) << fromPlain.constData();

    RichTextControl control;
    control.setText(QStringLiteral("Text"));
    // The control sets the record defaults on its own document, so here no call to
    // SetRecordDefaults is needed.
    const QByteArray fromControl = control.rtf();
    EXPECT_TRUE(fromControl.contains("Arial")) << fromControl.constData();
    EXPECT_TRUE(fromControl.contains("\\fs20")) << fromControl.constData();
    EXPECT_FALSE(fromControl.contains("Courier")) << fromControl.constData();
}

TEST(RichTextControl, LineEndsCountTwoCharactersInTextAndSelection) {
    RichTextControl control;
    control.setText(QStringLiteral("Erste\r\nZweite\nDritte"));
    // The lone LF after "Zweite" comes back as CR LF, so positions do not depend on the kind of
    // line end that was put in.
    EXPECT_EQ(control.text(), QStringLiteral("Erste\r\nZweite\r\nDritte"));

    // "Zweite" starts at 7 (5 characters and CR LF).
    control.setSelStart(7);
    control.setSelLength(6);
    EXPECT_EQ(control.selText(), QStringLiteral("Zweite"));
    EXPECT_EQ(control.selStart(), 7);
    EXPECT_EQ(control.selLength(), 6);

    // Across a line end: "e\r\nZ" is four characters.
    control.setSelStart(4);
    control.setSelLength(4);
    EXPECT_EQ(control.selText(), QStringLiteral("e\r\nZ"));
    // Qt keeps a line end as one character, so this selection spans three document positions. The
    // control has to convert in both directions for the length to read 4 again.
    EXPECT_EQ(control.selLength(), 4);

    // -1 selects to the end; the end of the text is 21.
    control.setSelStart(15);
    control.setSelLength(-1);
    EXPECT_EQ(control.selText(), QStringLiteral("Dritte"));
    control.setSelStart(1000);
    // The end is 5 + 2 + 6 + 2 + 6 = 21, and a start beyond it is pulled back to it.
    EXPECT_EQ(control.selStart(), 21);

    // A start between CR and LF is the start of the next line.
    control.setSelStart(6);
    EXPECT_EQ(control.selStart(), 7);

    // A line break within a paragraph counts as a line end too.
    ASSERT_TRUE(control.setRtf("{\\rtf1 a\\line b\\par c}"));
    EXPECT_EQ(control.text(), QStringLiteral("a\r\nb\r\nc"));
    // \line stays inside the paragraph as Qt's line separator, yet "b" is at 3 because "a" is
    // followed by two counted characters.
    control.setSelStart(3);
    control.setSelLength(4);
    EXPECT_EQ(control.selText(), QStringLiteral("b\r\nc"));
    EXPECT_EQ(control.selLength(), 4);
}

TEST(RichTextControl, InsertAtCaretKeepsCountingAndFindSelects) {
    RichTextControl control;
    control.setText(QStringLiteral("A\r\nB"));
    control.setSelStart(3);
    control.insertTextAtCaret(QStringLiteral("x\r\ny"));
    EXPECT_EQ(control.text(), QStringLiteral("A\r\nx\r\nyB"));
    // The inserted text counts four characters with its CR LF, so the caret goes from 3 to 7, in
    // front of "B".
    EXPECT_EQ(control.selStart(), 7);

    // The search ignores case: "yb" finds "yB" at 6, behind "A", CR LF, "x" and CR LF. A miss
    // returns -1.
    EXPECT_EQ(control.find(QStringLiteral("yb"), 0), 6);
    EXPECT_EQ(control.selLength(), 2);
    EXPECT_EQ(control.find(QStringLiteral("nicht da"), 0), -1);
}

TEST(RichTextControl, RtfRoundTripThroughTheControl) {
    // The second \pard drops the indents and tab stops of the first paragraph, so the two differ
    // in paragraph format as well as in font. \tqr applies to the \tx after it, which makes the
    // stop at 5670 a right tab.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        "\\pard\\li567\\ri283\\tx1134\\tqr\\tx5670\\f0\\fs20 Sch\\'f6n \\b fett\\b0\\par"
        "\\pard\\f1\\fs24\\uldb doppelt\\ul0\\tab Ende\\par}";
    RichTextControl control;
    ASSERT_TRUE(control.setRtf(rtf));
    EXPECT_EQ(control.text(), QStringLiteral("Schön fett\r\ndoppelt\tEnde"));

    RichTextControl second;
    // The text goes through the reader, the writer and the reader again. The checks below look at
    // the second control, so a format lost on either way shows up.
    ASSERT_TRUE(second.setRtf(control.rtf()));
    EXPECT_EQ(second.text(), control.text());
    second.setSelStart(0);
    EXPECT_EQ(second.indentLeft(), 567);
    EXPECT_EQ(second.indentRight(), 283);
    // Tab numbers follow the paragraph under the caret, which must therefore still be in the first
    // one; stop 1 is the one at 1134.
    second.setCurrentTab(2);
    EXPECT_EQ(second.tabPosition(), 5670);
    EXPECT_EQ(second.tabType(), RichTextControl::kTabRight);
    // "Schön " takes 0 to 5, so "fett" starts at 6. It ends at 9, CR LF are 10 and 11, and
    // "doppelt" starts at 12.
    second.setSelStart(6);
    second.setSelLength(4);
    EXPECT_TRUE(second.bold());
    EXPECT_EQ(second.fontName(), QStringLiteral("Arial"));
    second.setSelStart(12);
    second.setSelLength(7);
    EXPECT_EQ(second.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(second.fontSize(), 12.0);
    EXPECT_EQ(second.underlineStyle(), RichTextControl::kUnderlineDouble);

    // Only the selection.
    EXPECT_EQ(zk::rtf::ToPlainText(second.rtf(true)), QStringLiteral("doppelt"));
}

TEST(RichTextControl, RefusesTextThatIsNotRtfAndLeavesTheContent) {
    RichTextControl control;
    control.setText(QStringLiteral("bleibt"));
    EXPECT_FALSE(control.setRtf("kein RTF"));
    // This one has a valid start but ends inside open groups before any text was read, which
    // counts as a refusal too.
    EXPECT_FALSE(control.setRtf("{\\rtf1 {{{"));
    EXPECT_EQ(control.text(), QStringLiteral("bleibt"));
}

TEST(RichTextControl, ReplaceSelectionWithRtfInsertsAtTheSelection) {
    RichTextControl control;
    control.setText(QStringLiteral("vorher nachher"));
    control.setSelStart(7);
    control.setSelLength(4);
    // Positions 7 to 10 are "nach", so "her" remains behind the insertion. The RTF has no \par and
    // splits no paragraph.
    ASSERT_TRUE(control.replaceSelectionWithRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b NEU\\b0}"));
    EXPECT_EQ(control.text(), QStringLiteral("vorher NEUher"));
}

TEST(RichTextControl, TabStopsAreNumberedAndKeptApartFromTheirOrder) {
    RichTextControl control;
    control.setText(QStringLiteral("a\tb\tc"));
    // Tab stops belong to paragraphs, and the whole text is selected so that the setters reach its
    // paragraph.
    control.setSelStart(0);
    control.setSelLength(-1);
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        control.setCurrentTab(i);
        // Stops not set again below stay parked here. The page is 11906 twips wide, so they read
        // 12006, as stop 14 does at the end.
        control.setTabPosition(control.pageWidth() + 100);
    }
    control.setCurrentTab(1);
    control.setTabPosition(300 * 5.67);
    control.setTabType(RichTextControl::kTabLeft);
    control.setCurrentTab(2);
    control.setTabPosition(1850 * 5.67);  // 10489.5 twips
    control.setTabType(RichTextControl::kTabRight);

    control.setCurrentTab(1);
    EXPECT_EQ(control.tabPosition(), 1701);
    control.setCurrentTab(2);
    // Positions are rounded to whole twips, the half upwards: 10489.5 becomes 10490.
    EXPECT_EQ(control.tabPosition(), 10490);
    EXPECT_EQ(control.tabType(), RichTextControl::kTabRight);
    control.setCurrentTab(14);
    EXPECT_EQ(control.tabPosition(), 12006);

    // The paragraph's tab stops that the layout and the RTF writer use are
    // sorted by position.
    const QList<QTextOption::Tab> tabs = control.document()->begin().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 14);
    // The document holds positions in pixels of 15 twips, so 1701 twips are 113.4 pixels. The
    // tolerance is half a twip.
    EXPECT_NEAR(tabs[0].position * 15, 1701, 0.5);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
}

TEST(RichTextControl, UnderlineOfARangeLeavesTheCaret) {
    RichTextControl control;
    control.setText(QStringLiteral("0123456789Artikel\tRest"));
    // Ten digits and "Artikel" put the tab at 17, and the text ends at 22, where the caret is
    // placed.
    control.setSelStart(22);
    const int caret = control.selStart();
    control.setSelStart(10);
    // These are the steps TextMarkieren takes for start 10 and end 17. The length of 6 ends at
    // position 15, so the last letter at 16 stays plain, like the tab at 17.
    control.setSelLength(17 - 10 - 1);
    control.setUnderlineStyle(RichTextControl::kUnderlineDouble);
    control.setUnderline(true);
    control.setSelStart(caret);

    for (int i = 0; i < 22; ++i) {
        control.setSelStart(i);
        // Characters are selected one at a time, so each answer is about a single format and not a
        // mixed range.
        control.setSelLength(1);
        const bool inside = i >= 10 && i <= 15;
        EXPECT_EQ(control.underline(), inside) << i;
        if (inside) {
            EXPECT_EQ(control.underlineStyle(), RichTextControl::kUnderlineDouble) << i;
        }
    }
}

TEST(RichTextControl, IndentsOfTheSelectedParagraphsInTwips) {
    RichTextControl control;
    control.setText(QStringLiteral("eins\r\nzwei\r\ndrei"));
    control.setSelStart(0);
    control.setSelLength(-1);
    // 1700.79 and 2551.185 are rounded to the nearest twip, giving 1701 and 2551. The writer must
    // come to the same whole numbers at the end of the test.
    control.setIndentLeft(1700.79);
    control.setIndentRight(2551.185);
    // Each paragraph is four letters and CR LF, so the three start at 0, 6 and 12.
    for (int start : {0, 6, 12}) {
        control.setSelStart(start);
        EXPECT_EQ(control.indentLeft(), 1701);
        EXPECT_EQ(control.indentRight(), 2551);
    }
    EXPECT_TRUE(zk::rtf::Write(*control.document()).contains("\\li1701\\ri2551"));
}

TEST(RichTextControl, ListTypeOfTheSelectedParagraphs) {
    RichTextControl control;
    control.setText(QStringLiteral("eins\r\nzwei\r\ndrei"));
    control.setSelStart(0);
    // "eins", CR LF and "zwei" make 10, so the selection stops at the end of the second paragraph
    // and does not touch the third.
    control.setSelLength(10);  // the first two paragraphs
    control.setListType(RichTextControl::kListNumbers);
    EXPECT_EQ(control.listType(), RichTextControl::kListNumbers);
    control.setSelStart(12);
    EXPECT_EQ(control.listType(), RichTextControl::kListNone);
    // Without a selection the list type applies to the caret's paragraph. Taking "zwei" out of the
    // list must leave "eins" numbered.
    control.setSelStart(6);
    control.setListType(RichTextControl::kListNone);
    EXPECT_EQ(control.listType(), RichTextControl::kListNone);
    control.setSelStart(0);
    EXPECT_EQ(control.listType(), RichTextControl::kListNumbers);
}

TEST(RichTextControl, CharacterLimitCutsPastedText) {
    RichTextControl control;
    control.setMaxLength(5);
    control.setText(QStringLiteral("abc"));
    control.setSelStart(3);
    QApplication::clipboard()->setText(QStringLiteral("defgh"));
    // The limit counts the whole content: three of five characters are used, so only "de" of the
    // pasted text fits.
    control.clipboardAction(RichTextControl::kPaste);
    EXPECT_EQ(control.text(), QStringLiteral("abcde"));
}

TEST(RichTextControl, ModifiedFlagUndoAndReset) {
    RichTextControl control;
    // The flag is cleared first, so that a true below can come only from the insertion.
    control.setModified(false);
    control.insertTextAtCaret(QStringLiteral("x"));
    EXPECT_TRUE(control.modified());
    EXPECT_TRUE(control.canUndo());
    control.undo();
    EXPECT_EQ(control.text(), QString());
    EXPECT_TRUE(control.canRedo());
    // A font other than the default is set first; otherwise the checks after the reset would pass
    // without it doing anything.
    control.setFontName(QStringLiteral("Times New Roman"));
    control.resetContents();
    EXPECT_EQ(control.fontName(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(control.fontSize(), 10.0);
}

TEST(RichTextControl, PlainTextTakesTheCurrentFont) {
    RichTextControl control;
    // The font is set while the control is empty, so it has no characters to format and must be
    // kept for the text that follows.
    control.setFontName(QStringLiteral("Times New Roman"));
    control.setFontSize(12);
    control.setText(QStringLiteral("Notiz"));
    control.setSelStart(0);
    control.setSelLength(-1);
    EXPECT_EQ(control.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(control.fontSize(), 12.0);
}

// Lines of ink in one column below `fromRow`, each run of dark rows one line.
int LinesBelow(const QImage& image, int column, int fromRow) {
    int lines = 0;
    bool inLine = false;
    for (int y = fromRow; y < image.height(); ++y) {
        const bool ink = qGray(image.pixel(column, y)) < 128;
        if (ink && !inLine) ++lines;
        // Remembering the previous row makes a line several pixels thick count once; a light row
        // has to come between two lines.
        inLine = ink;
    }
    return lines;
}

// The first column and the last row with ink; {-1, -1} when there is none.
QPoint InkStartAndBottom(const QImage& image) {
    QPoint found(-1, -1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (found.x() < 0 || x < found.x()) found.setX(x);
                // Rows are scanned from the top, so the last assignment leaves the lowest row with
                // ink. The column needs a comparison, because a lower row may start further left.
                found.setY(y);
            }
    return found;
}

// Qt draws one underline; the control paints the second line of a double
// underline, on the screen and on the pages it prints.
TEST(RichTextControl, DoubleUnderlineShowsTwoLines) {
    const auto control = [](const char* run) {
        // A widget cannot be copied, so the control is handed out through a pointer. At 24 point
        // the two lines of a double underline lie far enough apart to be told apart in pixels.
        auto c = std::make_unique<RichTextControl>();
        c->resize(700, 200);
        c->setRtf(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs48 ") + run + "\\par}");
        return c;
    };
    const auto screen = [&](const char* run) { return control(run)->viewport()->grab().toImage(); };
    // The letter m has nothing below the baseline, so ink under its lowest row can come only from
    // an underline. The check for 0 lines confirms this before the others rely on it.
    const QImage plain = screen("mmmmmm");
    const QPoint ink = InkStartAndBottom(plain);
    ASSERT_GE(ink.x(), 0);
    const int column = ink.x() + 20;
    EXPECT_EQ(LinesBelow(plain, column, ink.y() + 1), 0);
    EXPECT_EQ(LinesBelow(screen("{\\ul mmmmmm}"), column, ink.y() + 1), 1);
    EXPECT_EQ(LinesBelow(screen("{\\uldb mmmmmm}"), column, ink.y() + 1), 2);

    // Without the pdftoppm tool the printed half is left out and the test still passes on the
    // screen half.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) return;
    const auto printed = [&](const char* run) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("druck.pdf"));
        {
            // The writer lives in its own block because the PDF is complete only once it is
            // destroyed, and pdftoppm reads the file right after.
            QPdfWriter writer(pdf);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(300);
            control(run)->printPages(writer, 1, 1, 1);
        }
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("seite"))});
        // At 150 dpi this cuts out the top left 4 inches by 1.33 inches, where the line is. The
        // pixels are in memory before the temporary folder is deleted on return.
        return QImage(dir.filePath(QStringLiteral("seite.png"))).copy(0, 0, 600, 200);
    };
    const QImage page = printed("mmmmmm");
    const QPoint pageInk = InkStartAndBottom(page);
    ASSERT_GE(pageInk.x(), 0);
    EXPECT_EQ(LinesBelow(printed("{\\uldb mmmmmm}"), pageInk.x() + 10, pageInk.y() + 1), 2);
}

// The zoomed view magnifies the text and scrolls over the magnified
// document; a click selects the character under it; the caret stays in
// sight; the document and what is written out of it do not change.
TEST(RichTextControl, ZoomMagnifiesTheViewOnly) {
    const auto inkHeight = [](int zoom) {
        RichTextControl control;
        control.resize(500, 300);
        control.setText(QStringLiteral("Hg"));
        control.setZoom(zoom);
        const QImage image = control.viewport()->grab().toImage();
        int top = -1, bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return bottom - top + 1;
    };
    // The cast avoids an integer division. The bounds around 2 leave room for rounding to whole
    // pixels and for font hinting.
    const double ratio = double(inkHeight(200)) / inkHeight(100);
    EXPECT_GT(ratio, 1.7);
    EXPECT_LT(ratio, 2.3);

    RichTextControl control;
    control.resize(500, 300);
    control.show();
    QString lines;
    for (int i = 0; i < 60; ++i) lines += QStringLiteral("Zeile %1\r\n").arg(i);
    control.setText(lines);
    // Text, scroll range and height are taken before zooming, to compare with afterwards.
    const QByteArray rtf = control.rtf();
    QScrollBar* v = control.verticalScrollBar();
    const int unzoomed = v->maximum();
    const double height = control.document()->documentLayout()->documentSize().height();
    control.setZoom(200);
    // A scroll bar's maximum is the content height less the visible height. At 200 percent the
    // content is twice as high while the viewport stays the same.
    EXPECT_NEAR(v->maximum(), 2 * height - control.viewport()->height(), 2);

    // A click into "Zeile 3" just right of its fifth character's left edge.
    v->setValue(0);
    const QTextBlock block = control.document()->findBlockByNumber(3);
    const QTextLine line = block.layout()->lineAt(0);
    const QRectF bounds = control.document()->documentLayout()->blockBoundingRect(block);
    const QPointF at(bounds.left() + line.cursorToX(4) + 1, bounds.top() + line.y() + line.height() / 2);
    QTest::mouseClick(control.viewport(), Qt::LeftButton, {}, (at * 2).toPoint());
    EXPECT_EQ(control.textCursor().position(), block.position() + 4);

    control.moveCursor(QTextCursor::End);
    // Pending events are handled first, so that any scrolling or layout still queued is done
    // before the scroll bar is read.
    QCoreApplication::processEvents();
    EXPECT_GE(v->value(), v->maximum() - 2);

    EXPECT_EQ(control.rtf(), rtf);
    // A zoom above the limit is cut to 400 and not refused.
    control.setZoom(1000);
    EXPECT_EQ(control.zoom(), 400);
    control.setZoom(100);
    EXPECT_EQ(v->maximum(), unzoomed);
}

TEST(RichTextControl, PageCountFollowsPageHeight) {
    RichTextControl control;
    QString lines;
    for (int i = 0; i < 200; ++i) lines += QStringLiteral("Zeile\r\n");
    control.setText(lines);
    const int a4 = control.pageCount();
    EXPECT_GE(a4, 2);
    // Halving the height must lead to a new page count at once, without the text being set again.
    control.setPageHeight(RichTextControl::kA4HeightTwips / 2);
    EXPECT_GT(control.pageCount(), a4);
}

TEST(RichTextControl, PrintsTheChosenPagesAndCopies) {
    RichTextControl control;
    QString lines;
    for (int i = 0; i < 300; ++i) lines += QStringLiteral("Zeile %1\r\n").arg(i);
    control.setText(lines);
    control.setPageMargins({1134, 567, 1134, 567});
    const int pages = control.pageCount();
    ASSERT_GE(pages, 3);

    const auto printedPages = [&control](int first, int last, int copies) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("druck.pdf"));
        {
            QPdfWriter pdf(file);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
            // The negative results tell a refused print job from an unreadable file, and neither
            // can be mistaken for a number of pages.
            if (!control.printPages(pdf, first, last, copies)) return -1;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return -2;
        // Latin-1 turns each byte into one character, so the binary parts of the PDF do no harm to
        // the search. The \b keeps the page tree's "/Type /Pages" from being counted.
        return int(
            QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
    };
    // A last page of 0 means up to the end.
    EXPECT_EQ(printedPages(1, 0, 1), pages);
    // Pages 2 and 3, twice each, make 4.
    EXPECT_EQ(printedPages(2, 3, 2), 4);
    // A first page behind the end prints nothing and returns false, which the helper reports as
    // -1.
    EXPECT_EQ(printedPages(pages + 1, 0, 1), -1);
}

}  // namespace RichTextControlTest
