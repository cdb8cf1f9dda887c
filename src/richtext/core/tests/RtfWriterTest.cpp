// Tests of the RTF writer: header, escapes, code pages and documents built
// the way the editing control builds them.
#include <QFont>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "richtext/core/tests/RtfTestSupport.h"

namespace {

using RtfTestSupport::Describe;
using RtfTestSupport::DescribeRtf;

// The cast matters where char is signed: byte 0xE4 would compare as -28 and pass as ASCII.
bool IsAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Checks the exact bytes first and then a round trip, because a reader and writer that share a
// mistake would still agree with each other.
TEST(RtfWriterTest, HeaderEscapesAndCharacters) {
    QTextDocument doc;
    // The default font of a new document is the application's, which differs
    // between a test binary and the program: name it.
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCharFormat f;
    // The run names its own size, so the expected \fs20 is its 10 points in half-points and not
    // the 12 points of the default font.
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(10);
    QTextCursor(&doc).insertText(
        QString::fromUtf8("a\\{}€ä λ\t😀") + QChar::LineSeparator + QStringLiteral("z"), f);
    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}")) << rtf.toStdString();
    EXPECT_TRUE(
        rtf.contains("\\f0\\fs20 a\\\\\\{\\}\\'80\\'e4 \\u955?\\tab \\u-10179?\\u-8704?\\line z\\par"))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.endsWith("}"));
    EXPECT_TRUE(IsAscii(rtf));
    EXPECT_EQ(DescribeRtf(rtf), Describe(doc));
}

TEST(RtfWriterTest, FontCharsetsComeBackAsTheyWereRead) {
    struct Case {
        const char* name;
        QByteArray rtf;
        const char* written;  // what the output must hold
    };
    // The same kind of input byte is expected back in two ways. In a charset 2 font it stays a
    // byte, and 7b stays in hex since a bare brace would open a group. In the other charsets it is
    // decoded by the font's code page and written as Unicode: 0xB9 is ą (261) in Central European,
    // 0xC0 is the Cyrillic А (1040).
    const Case cases[] = {
        {"symbol font bytes stay bytes",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}}\\f1 \\'b7a\\'7b}", "\\'b7a\\'7b"},
        {"Central European as \\u", "{\\rtf1{\\fonttbl{\\f0\\fcharset238 Arial CE;}}\\f0 \\'b9x}",
         "\\u261?x"},
        {"Cyrillic as \\u", "{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'c0}", "\\u1040?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        ASSERT_TRUE(zk::rtf::Read(c.rtf, doc).ok);
        const QByteArray out = zk::rtf::Write(doc);
        EXPECT_TRUE(out.contains(c.written)) << out.toStdString();
        EXPECT_EQ(DescribeRtf(out), Describe(doc));
        QTextDocument again;
        zk::rtf::Read(out, again);
        // Compares the characters themselves, in addition to the described formats.
        EXPECT_EQ(again.toRawText(), doc.toRawText());
    }
}

// Text in a symbol font that did not come from its bytes must not turn into symbols.
TEST(RtfWriterTest, OrdinaryCharactersInASymbolFontStayThemselves) {
    QTextDocument doc;
    QTextCharFormat symbol;
    symbol.setFontFamilies({QStringLiteral("Symbol")});
    symbol.setProperty(zk::rtf::kFontCharset, 2);
    QTextCursor(&doc).insertText(QStringLiteral("a") + QChar(0xF061), symbol);
    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.contains("\\u97?a")) << rtf.toStdString();
    QTextDocument again;
    zk::rtf::Read(rtf, again);
    EXPECT_EQ(again.toRawText(), doc.toRawText());
}

// A document as the editor makes it: formats set through the cursor, a table
// without fixed widths, a run without font or size.
TEST(RtfWriterTest, DocumentBuiltByTheEditorSurvives) {
    QTextDocument doc;
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 12));
    QTextCursor cursor(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // Margin and tab are given in twips and must come back as the same whole numbers, li=1134 and
    // R2835 below, so the conversion to document units and back may not drift.
    centred.setLeftMargin(zk::rtf::TwipsToUnits(1134));
    centred.setTabPositions({QTextOption::Tab(zk::rtf::TwipsToUnits(2835), QTextOption::RightTab)});
    cursor.setBlockFormat(centred);
    QTextCharFormat big;
    big.setFontFamilies({QStringLiteral("Courier New")});
    big.setFontPointSize(16);
    big.setFontWeight(QFont::Bold);
    big.setForeground(QColor(0, 128, 0));
    cursor.insertText(QStringLiteral("Titel"), big);
    // Copies the bold Courier format, so the second run differs from the first only in its double
    // underline and missing colour.
    QTextCharFormat twice = big;
    zk::rtf::SetUnderline(twice, zk::rtf::UnderlineKind::Double);
    twice.clearForeground();
    cursor.insertText(QStringLiteral(" Summe"), twice);
    QTextBlockFormat page;
    page.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // The empty character format keeps the new paragraph from carrying on the Courier run; its
    // text must reach the writer with neither font nor size.
    cursor.insertBlock(page, QTextCharFormat());
    cursor.insertText(QStringLiteral("ohne Format"));
    // A fresh block format, so that the page break is not repeated on the paragraph before the
    // table.
    cursor.insertBlock(QTextBlockFormat());
    QTextTable* table = cursor.insertTable(2, 3);
    table->cellAt(1, 2).firstCursorPosition().insertText(QStringLiteral("unten rechts"), big);

    const QByteArray rtf = zk::rtf::Write(doc);
    EXPECT_TRUE(rtf.contains("\\uldb")) << rtf.toStdString();
    // \cellx gives the right edge of a cell, not its width: three equal columns of 3212 twips end
    // at 3212, 6424 and 9636.
    EXPECT_TRUE(rtf.contains("\\cellx3212\\cellx6424\\cellx9636")) << rtf.toStdString();
    QTextDocument again;
    ASSERT_TRUE(zk::rtf::Read(rtf, again).ok);
    // a run without font or size gets the defaults, the table its cells
    EXPECT_EQ(
        Describe(again),
        "P qc li=1134 tabs=R2835\n  'Titel' Courier New 16 b #008000\n  ' Summe' Courier New 16 b uldb\n"
        "P pb\n  'ohne Format' Arial 12\nP\nP cell\nP cell\nP cell\nP cell\nP cell\n"
        "P cell\n  'unten rechts' Courier New 16 b #008000\nP\n");
    // The raw text has one character per document position, so the index found in it serves
    // directly as a position for findBlock.
    QTextTable* readTable =
        QTextCursor(again.findBlock(again.toRawText().indexOf(QStringLiteral("unten")))).currentTable();
    ASSERT_NE(readTable, nullptr);
    EXPECT_EQ(readTable->rows(), 2);
    EXPECT_EQ(readTable->columns(), 3);
    EXPECT_EQ(readTable->cellAt(1, 2).firstCursorPosition().block().text(), QStringLiteral("unten rechts"));
}

}  // namespace
