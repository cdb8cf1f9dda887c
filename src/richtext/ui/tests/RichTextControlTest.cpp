// The rich-text control: positions counted with CR LF line ends, RTF in and
// out, formats of the selection, tab stops and the defaults of its document.
#include <QApplication>
#include <QClipboard>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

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
    ApplicationFont() : saved_(QApplication::font()) {
        QApplication::setFont(QFont(QStringLiteral("Courier New"), 17));
    }
    ~ApplicationFont() { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

TEST(RecordDocument, RunsWithoutFontAreWrittenInArial10WhateverTheApplicationFont) {
    const ApplicationFont courier;
    QTextDocument doc;
    zk::richtext::SetRecordDefaults(doc);
    doc.setPlainText(QStringLiteral("Text"));
    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.contains("Arial")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\fs20")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("Courier")) << rtf.constData();

    // The plain-text helpers make their documents the same way.
    const QByteArray fromPlain =
        zk::rtf::FromPlainText(QStringLiteral("a"), QStringLiteral("Times New Roman"), 12);
    EXPECT_FALSE(fromPlain.contains("Courier")) << fromPlain.constData();

    RichTextControl control;
    control.setText(QStringLiteral("Text"));
    const QByteArray fromControl = control.rtf();
    EXPECT_TRUE(fromControl.contains("Arial")) << fromControl.constData();
    EXPECT_TRUE(fromControl.contains("\\fs20")) << fromControl.constData();
    EXPECT_FALSE(fromControl.contains("Courier")) << fromControl.constData();
}

TEST(RichTextControl, LineEndsCountTwoCharactersInTextAndSelection) {
    RichTextControl control;
    control.setText(QStringLiteral("Erste\r\nZweite\nDritte"));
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
    EXPECT_EQ(control.selLength(), 4);

    // -1 selects to the end; the end of the text is 21.
    control.setSelStart(15);
    control.setSelLength(-1);
    EXPECT_EQ(control.selText(), QStringLiteral("Dritte"));
    control.setSelStart(1000);
    EXPECT_EQ(control.selStart(), 21);

    // A start between CR and LF is the start of the next line.
    control.setSelStart(6);
    EXPECT_EQ(control.selStart(), 7);

    // A line break within a paragraph counts as a line end too.
    ASSERT_TRUE(control.setRtf("{\\rtf1 a\\line b\\par c}"));
    EXPECT_EQ(control.text(), QStringLiteral("a\r\nb\r\nc"));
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
    EXPECT_EQ(control.selStart(), 7);

    EXPECT_EQ(control.find(QStringLiteral("yb"), 0), 6);
    EXPECT_EQ(control.selLength(), 2);
    EXPECT_EQ(control.find(QStringLiteral("nicht da"), 0), -1);
}

TEST(RichTextControl, RtfRoundTripThroughTheControl) {
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
        "\\pard\\li567\\ri283\\tx1134\\tqr\\tx5670\\f0\\fs20 Sch\\'f6n \\b fett\\b0\\par"
        "\\pard\\f1\\fs24\\uldb doppelt\\ul0\\tab Ende\\par}";
    RichTextControl control;
    ASSERT_TRUE(control.setRtf(rtf));
    EXPECT_EQ(control.text(), QStringLiteral("Schön fett\r\ndoppelt\tEnde"));

    RichTextControl second;
    ASSERT_TRUE(second.setRtf(control.rtf()));
    EXPECT_EQ(second.text(), control.text());
    second.setSelStart(0);
    EXPECT_EQ(second.indentLeft(), 567);
    EXPECT_EQ(second.indentRight(), 283);
    second.setCurrentTab(2);
    EXPECT_EQ(second.tabPosition(), 5670);
    EXPECT_EQ(second.tabType(), RichTextControl::kTabRight);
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
    EXPECT_FALSE(control.setRtf("{\\rtf1 {{{"));
    EXPECT_EQ(control.text(), QStringLiteral("bleibt"));
}

TEST(RichTextControl, ReplaceSelectionWithRtfInsertsAtTheSelection) {
    RichTextControl control;
    control.setText(QStringLiteral("vorher nachher"));
    control.setSelStart(7);
    control.setSelLength(4);
    ASSERT_TRUE(control.replaceSelectionWithRtf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\b NEU\\b0}"));
    EXPECT_EQ(control.text(), QStringLiteral("vorher NEUher"));
}

TEST(RichTextControl, TabStopsAreNumberedAndKeptApartFromTheirOrder) {
    RichTextControl control;
    control.setText(QStringLiteral("a\tb\tc"));
    control.setSelStart(0);
    control.setSelLength(-1);
    for (int i = 1; i <= RichTextControl::kTabStops; ++i) {
        control.setCurrentTab(i);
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
    EXPECT_EQ(control.tabPosition(), 10490);
    EXPECT_EQ(control.tabType(), RichTextControl::kTabRight);
    control.setCurrentTab(14);
    EXPECT_EQ(control.tabPosition(), 12006);

    // The paragraph's tab stops that the layout and the RTF writer use are
    // sorted by position.
    const QList<QTextOption::Tab> tabs = control.document()->begin().blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 14);
    EXPECT_NEAR(tabs[0].position * 15, 1701, 0.5);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
}

TEST(RichTextControl, UnderlineOfARangeLeavesTheCaret) {
    RichTextControl control;
    control.setText(QStringLiteral("0123456789Artikel\tRest"));
    control.setSelStart(22);
    const int caret = control.selStart();
    control.setSelStart(10);
    control.setSelLength(17 - 10 - 1);
    control.setUnderlineStyle(RichTextControl::kUnderlineDouble);
    control.setUnderline(true);
    control.setSelStart(caret);

    for (int i = 0; i < 22; ++i) {
        control.setSelStart(i);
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
    control.setIndentLeft(1700.79);
    control.setIndentRight(2551.185);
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
    control.setSelLength(10);  // the first two paragraphs
    control.setListType(RichTextControl::kListNumbers);
    EXPECT_EQ(control.listType(), RichTextControl::kListNumbers);
    control.setSelStart(12);
    EXPECT_EQ(control.listType(), RichTextControl::kListNone);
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
    control.clipboardAction(RichTextControl::kPaste);
    EXPECT_EQ(control.text(), QStringLiteral("abcde"));
}

TEST(RichTextControl, ModifiedFlagUndoAndReset) {
    RichTextControl control;
    control.setModified(false);
    control.insertTextAtCaret(QStringLiteral("x"));
    EXPECT_TRUE(control.modified());
    EXPECT_TRUE(control.canUndo());
    control.undo();
    EXPECT_EQ(control.text(), QString());
    EXPECT_TRUE(control.canRedo());
    control.setFontName(QStringLiteral("Times New Roman"));
    control.resetContents();
    EXPECT_EQ(control.fontName(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(control.fontSize(), 10.0);
}

TEST(RichTextControl, PlainTextTakesTheCurrentFont) {
    RichTextControl control;
    control.setFontName(QStringLiteral("Times New Roman"));
    control.setFontSize(12);
    control.setText(QStringLiteral("Notiz"));
    control.setSelStart(0);
    control.setSelLength(-1);
    EXPECT_EQ(control.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_DOUBLE_EQ(control.fontSize(), 12.0);
}

TEST(RichTextControl, PageCountFollowsPageHeight) {
    RichTextControl control;
    QString lines;
    for (int i = 0; i < 200; ++i) lines += QStringLiteral("Zeile\r\n");
    control.setText(lines);
    const int a4 = control.pageCount();
    EXPECT_GE(a4, 2);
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
            if (!control.printPages(pdf, first, last, copies)) return -1;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return -2;
        return int(
            QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
    };
    EXPECT_EQ(printedPages(1, 0, 1), pages);
    EXPECT_EQ(printedPages(2, 3, 2), 4);
    EXPECT_EQ(printedPages(pages + 1, 0, 1), -1);
}

}  // namespace RichTextControlTest
