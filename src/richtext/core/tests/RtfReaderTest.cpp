// Tests of the RTF reader and of the round trip through the writer:
// formatting, \u characters, code pages, skipped destinations, tables,
// bad input, and files written by a word processor.
#include <QFile>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "richtext/core/tests/RtfTestSupport.h"
#include "testsupport/SourceTree.h"

namespace {

using RtfTestSupport::Describe;
using RtfTestSupport::DescribeRtf;

// RTF sources go through the reader and the resulting documents are compared as strings.
// Formatting tests wrap a body in the header built here, with two fonts and two colours, and
// compare descriptions from RtfTestSupport; text tests bring a whole source and compare the
// characters that Text returns. Where the writer is involved, its output is read again and has to
// give the same description. Bad input has to give both an error and the part that could be read.
QByteArray Doc(const char* body) {
    return QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New "
               "Roman;}}"
               "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}") +
           body + "}";
}

// The body relies on the header from Doc: \f0 is Arial, \f1 Times New Roman, \cf1 red and \cf2
// blue. The expected text is in the notation of RtfTestSupport.h.
struct FormatCase {
    const char* name;
    const char* body;
    const char* expected;
};

// Each document reads as expected, and what the writer makes of it reads the same.
TEST(RtfReaderTest, FormattingReadsAndSurvivesTheRoundTrip) {
    // Sizes are in half points, so \fs20 reads as 10, and without \fs the size is 12. Indents and
    // tab stops stay in twips. \cf0 and a number beyond the colour table, such as \cf9, both leave
    // the run without a colour. A closing \par ends its paragraph but opens no further one, so
    // a\par\par b\par gives three.
    const FormatCase cases[] = {
        {"fonts and sizes", "\\f0\\fs20 Hallo {\\f1\\fs28 Welt}\\par",
         "P\n  'Hallo ' Arial 10\n  'Welt' Times New Roman 14\n"},
        {"default font and size", "ohne\\par", "P\n  'ohne' Arial 12\n"},
        {"character styles", "\\b fett\\b0  {\\i kursiv} \\ul u\\ulnone  \\uldb dd\\plain  p \\strike s\\par",
         "P\n  'fett' Arial 12 b\n  ' ' Arial 12\n  'kursiv' Arial 12 i\n  ' ' Arial 12\n  'u' Arial 12 ul\n"
         "  ' ' Arial 12\n  'dd' Arial 12 uldb\n  ' p ' Arial 12\n  's' Arial 12 s\n"},
        {"\\ul0 and dotted underline", "\\uld a\\ul0 b\\uldb0 c\\par",
         "P\n  'a' Arial 12 ul\n  'bc' Arial 12\n"},
        {"colours", "\\cf1 rot\\cf0  auto \\cf2 blau\\cf9  unbekannt {\\highlight1 hg}\\par",
         "P\n  'rot' Arial 12 #ff0000\n  ' auto ' Arial 12\n  'blau' Arial 12 #0000ff\n  ' unbekannt ' Arial "
         "12\n"
         "  'hg' Arial 12 bg#ff0000\n"},
        {"alignment and indents",
         "\\pard\\qc\\li567\\ri283\\fi-283 Mitte\\par\\pard\\qr rechts\\par\\pard\\qj block\\par",
         "P qc fi=-283 li=567 ri=283\n  'Mitte' Arial 12\nP qr\n  'rechts' Arial 12\nP qj\n  'block' Arial "
         "12\n"},
        {"\\pard resets, properties stay until then", "\\qc a\\par b\\par\\pard c\\par",
         "P qc\n  'a' Arial 12\nP qc\n  'b' Arial 12\nP\n  'c' Arial 12\n"},
        {"tab stops of all kinds, sorted",
         "\\pard\\tx1134\\tqr\\tx5670\\tqc\\tx3000\\tqdec\\tx8000 a\\tab b\\par",
         "P tabs=L1134,C3000,R5670,D8000\n  'a\tb' Arial 12\n"},
        {"line and page breaks", "eins\\line zwei\\page drei\\par\\pard\\pagebb vier\\par",
         "P\n  'eins\\nzwei' Arial 12\nP pb\n  'drei' Arial 12\nP pb\n  'vier' Arial 12\n"},
        {"empty paragraphs, last \\par ends the last one", "a\\par\\par b\\par",
         "P\n  'a' Arial 12\nP\nP\n  'b' Arial 12\n"},
        {"text without final \\par", "a\\par b", "P\n  'a' Arial 12\nP\n  'b' Arial 12\n"},
        {"table between paragraphs",
         "vor\\par\\trowd\\cellx2000\\cellx5000\\pard\\intbl A\\cell B1\\par B2\\cell\\row"
         "\\trowd\\cellx2000\\cellx5000\\pard\\intbl C\\cell\\cell\\row\\pard nach\\par",
         "P\n  'vor' Arial 12\nP cell\n  'A' Arial 12\nP cell\n  'B1' Arial 12\nP cell\n  'B2' Arial 12\n"
         "P cell\n  'C' Arial 12\nP cell\nP\n  'nach' Arial 12\n"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        const zk::rtf::RtfReadResult r = zk::rtf::Read(Doc(c.body), doc);
        EXPECT_TRUE(r.ok) << r.error.toStdString();
        EXPECT_EQ(Describe(doc), c.expected);
        // The same expected string serves for the second reading, so the writer may choose other
        // control words as long as they mean the same.
        const QByteArray written = zk::rtf::Write(doc);
        EXPECT_EQ(DescribeRtf(written), c.expected) << written.toStdString();
    }
}

TEST(RtfReaderTest, TableKeepsRowsColumnsAndWidths) {
    QTextDocument doc;
    ASSERT_TRUE(zk::rtf::Read(Doc("\\trowd\\cellx1500\\cellx4500\\pard\\intbl a\\cell b\\cell\\row"
                                  "\\trowd\\cellx1500\\cellx4500\\pard\\intbl c\\cell d\\cell\\row"),
                              doc)
                    .ok);
    // Qt keeps a block in front of a table that opens the document, so the second block is the one
    // in the first cell.
    QTextTable* table = QTextCursor(doc.begin().next()).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), QStringLiteral("d"));
    // \cellx gives right edges and not widths: the first column is 1500 wide, the second 4500 -
    // 1500 = 3000.
    const auto widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_EQ(zk::rtf::UnitsToTwips(widths[0].rawValue()), 1500);
    EXPECT_EQ(zk::rtf::UnitsToTwips(widths[1].rawValue()), 3000);
    // the writer gives the same boundaries back
    EXPECT_TRUE(zk::rtf::Write(doc).contains("\\cellx1500\\cellx4500"));
}

struct TextCase {
    const char* name;
    QByteArray rtf;
    QString expected;
};

// The raw text is taken because toPlainText would turn a no-break space into a plain one, which
// the special characters case must tell apart. A failed read comes back as text with its error, so
// the comparison in the caller fails and shows the reason.
QString Text(const QByteArray& rtf) {
    QTextDocument doc;
    const zk::rtf::RtfReadResult r = zk::rtf::Read(rtf, doc);
    if (!r.ok) return QStringLiteral("failed: ") + r.error;
    return doc.toRawText();
}

TEST(RtfReaderTest, UnicodeCharactersSkipTheirStandIns) {
    const TextCase cases[] = {
        {"\\uc1 default", "{\\rtf1 \\u8364\\'80x}", QStringLiteral("€x")},
        {"question mark stand-in", "{\\rtf1 \\u955?x}", QStringLiteral("λx")},
        {"\\uc2 skips two", "{\\rtf1 \\uc2\\u8364\\'80\\'80x}", QStringLiteral("€x")},
        {"\\uc0 skips none", "{\\rtf1 \\uc0\\u8364 x}", QStringLiteral("€x")},
        {"control word counts as one", "{\\rtf1 \\u8364\\tab x}", QStringLiteral("€x")},
        {"negative wraps", "{\\rtf1 \\u-3913?}", QString(QChar(0xF0B7))},
        {"group end stops the skip", "{\\rtf1 {\\uc3\\u955}abc}", QStringLiteral("λabc")},
        {"\\uc is kept per group", "{\\rtf1 {\\uc0 a}\\u955?b}", QStringLiteral("aλb")},
        {"surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {"control characters dropped", "{\\rtf1 a\\u13\\'0d b}", QStringLiteral("a b")},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.rtf), c.expected);
    }
}

TEST(RtfReaderTest, FontCharsetsChooseTheCodePage) {
    // One byte means different characters depending on the font in force: 0xE8 is è with charset 0
    // and č with 238, and leaving the group brings the first font back. Symbol fonts have no code
    // page here; the byte is added to 0xF000, so 0xB7 becomes 0xF0B7 and the plain letter a, 0x61,
    // becomes 0xF061. A font without a charset takes the page of \ansicpg, and 932, which the
    // reader does not know, falls back to Western.
    const TextCase cases[] = {
        {"0 Western", "{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'80\\'e4\\'df}",
         QStringLiteral("€äß")},
        {"238 Central European", "{\\rtf1{\\fonttbl{\\f0\\fcharset238 Arial CE;}}\\f0 \\'b9\\'e8}",
         QStringLiteral("ąč")},
        {"204 Cyrillic", "{\\rtf1{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'c0\\'e1}",
         QStringLiteral("Аб")},
        {"161 Greek", "{\\rtf1{\\fonttbl{\\f0\\fcharset161 Arial;}}\\f0 \\'e1\\'c9}", QStringLiteral("αΙ")},
        {"162 Turkish", "{\\rtf1{\\fonttbl{\\f0\\fcharset162 Arial;}}\\f0 \\'f0\\'dd}", QStringLiteral("ğİ")},
        {"186 Baltic", "{\\rtf1{\\fonttbl{\\f0\\fcharset186 Arial;}}\\f0 \\'e0\\'fe}", QStringLiteral("ąž")},
        {"2 symbol keeps the byte", "{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0 \\'b7a}",
         QString(QChar(0xF0B7)) + QChar(0xF061)},
        {"fonts switch within a text",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f0 \\'e8{\\f1 "
         "\\'e8}\\'e8}",
         QStringLiteral("èčè")},
        {"\\ansicpg for fonts without charset",
         "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Arial;}}\\f0 \\'c0}", QStringLiteral("А")},
        {"unknown code page is Western", "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0 Arial;}}\\f0 \\'e4}",
         QStringLiteral("ä")},
        {"\\pca is OEM 850", "{\\rtf1\\pca \\'84\\'e1}", QStringLiteral("äß")},
        {"unescaped 8-bit byte", "{\\rtf1\\ansi \xe4}", QStringLiteral("ä")},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.rtf), c.expected);
    }
}

TEST(RtfReaderTest, DestinationsAndEscapes) {
    // In the picture case the space after \bin4 is the delimiter and the next four bytes, }}{{,
    // are raw data. Counting them as braces would close the document early and lose the B. In the
    // last case the first of the two spaces ends \b and only the second is text.
    const TextCase cases[] = {
        {"starred, known and unknown destinations skipped",
         "{\\rtf1{\\*\\generator X;}{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}{\\*\\unbekannt versteckt}"
         "{\\header Kopf}{\\footer Fuss}{\\*\\fldinst HYPERLINK x}{\\fldrslt sichtbar}}",
         QStringLiteral("sichtbar")},
        {"unknown control word in a group is ignored, its text kept", "{\\rtf1{\\unbekannt sichtbar}}",
         QStringLiteral("sichtbar")},
        {"picture with \\bin data holding braces", "{\\rtf1 A{\\pict\\wmetafile8\\bin4 }}{{0102}B}",
         QStringLiteral("AB")},
        {"font table entries without groups", "{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Times;}\\f1 x}",
         QStringLiteral("x")},
        {"escaped characters", "{\\rtf1 \\\\\\{\\}}", QStringLiteral("\\{}")},
        {"special characters",
         "{\\rtf1 \\~\\-\\_\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
         QString::fromUtf8("\u00A0\u00AD\u2011\u2014\u2013\u2022\u2018\u2019\u201C\u201D")},
        {"line ends in the data are no text", "{\\rtf1 ab\r\ncd}", QStringLiteral("abcd")},
        {"delimiting space belongs to the word", "{\\rtf1\\b  x}", QStringLiteral(" x")},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(c.rtf), c.expected);
    }
    // The cases above compare text only and would pass with the wrong font, so the font table
    // without inner groups is read again to see that \f1 selects Times.
    QTextDocument doc;
    zk::rtf::Read("{\\rtf1{\\fonttbl\\f0 Arial;\\f1 Times;}\\f1 x}", doc);
    EXPECT_EQ(Describe(doc), "P\n  'x' Times 12\n");
}

// Used where the read must fail, so each source breaks a rule and there is no case for a clean
// result.
struct BadCase {
    const char* name;
    QByteArray rtf;
    QString text;  // what is read before the fault
};

TEST(RtfReaderTest, BadInputGivesPartialDocumentAndError) {
    // Not every fault ends the reading. A number that does not fit is reported and its control
    // word ignored, yet the text after it is still read; 2147483648 is one more than a signed
    // 32-bit number holds. With \'zz only the escape is lost and zz stays as text. What follows
    // the final brace is not taken, so xyz is missing.
    const BadCase cases[] = {
        {"missing closing brace", "{\\rtf1 abc", QStringLiteral("abc")},
        {"truncated in a group", "{\\rtf1 abc{\\b de", QStringLiteral("abcde")},
        {"extra closing brace", "{\\rtf1 abc}}", QStringLiteral("abc")},
        {"text after the end", "{\\rtf1 abc}xyz", QStringLiteral("abc")},
        {"deep nesting", QByteArray("{\\rtf1 abc") + QByteArray(100000, '{'), QStringLiteral("abc")},
        {"huge number ignored", "{\\rtf1 a\\fs99999999999 b\\u99999999999 c}", QStringLiteral("abc")},
        {"number beyond 32 bits", "{\\rtf1 a\\li2147483648 b}", QStringLiteral("ab")},
        {"truncated hex", "{\\rtf1 a\\'", QStringLiteral("a")},
        {"bad hex digits", "{\\rtf1 a\\'zz b}", QStringLiteral("azz b")},
        {"backslash at the end", "{\\rtf1 a\\", QStringLiteral("a")},
        {"\\bin beyond the end", "{\\rtf1 a\\bin999 xx}", QStringLiteral("a")},
        {"over-long control word", QByteArray("{\\rtf1 a\\") + QByteArray(5000, 'x') + " b}",
         QStringLiteral("ab")},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument doc;
        const zk::rtf::RtfReadResult r = zk::rtf::Read(c.rtf, doc);
        // All three parts of the result are checked: the flag, a message that is not empty, and a
        // position in the source.
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.isEmpty());
        EXPECT_GE(r.offset, 0);
        EXPECT_EQ(doc.toRawText(), c.text);
    }
    QTextDocument doc;
    // Text alone cannot show whether the size was applied. The run has the default 12 points, and
    // no family is listed because the source has no font table.
    zk::rtf::Read("{\\rtf1 a\\fs99999999999 b}", doc);
    EXPECT_EQ(Describe(doc), "P\n  'ab' 12\n");  // the bad size is not taken
}

TEST(RtfReaderTest, LimitsHoldForWellFormedButExtremeInput) {
    // deep but allowed nesting, huge but valid numbers
    QByteArray nested = "{\\rtf1 ";
    // The outer RTF group already counts as one level, so kMaxGroupDepth - 1 further braces open
    // exactly as many groups as are allowed.
    for (int i = 0; i < zk::rtf::kMaxGroupDepth - 1; ++i) nested += '{';
    nested += 'x';
    for (int i = 0; i < zk::rtf::kMaxGroupDepth - 1; ++i) nested += '}';
    nested += '}';
    EXPECT_EQ(Text(nested), QStringLiteral("x"));
    QTextDocument doc;
    // These numbers fit into 32 bits, so the read succeeds and the values are clamped instead of
    // reported: the size to 1638 points, the indent to 31680 twips, the negative tab stop to 0.
    ASSERT_TRUE(zk::rtf::Read("{\\rtf1\\fs2000000000\\li2000000000\\tx-5 x}", doc).ok);
    EXPECT_EQ(Describe(doc), "P li=31680 tabs=L0\n  'x' 1638\n");
    // many groups one after the other are no nesting
    QByteArray flat = "{\\rtf1 ";
    // Each pair closes before the next one opens, so the depth never goes beyond two. A reader
    // that counted groups without counting them down again would fail here.
    for (int i = 0; i < 100000; ++i) flat += "{}";
    flat += "y}";
    EXPECT_EQ(Text(flat), QStringLiteral("y"));
}

TEST(RtfReaderTest, TextThatIsNotRtfIsPlainWindows1252) {
    QTextDocument doc;
    // CR LF is one line end, but LF CR is two, which puts an empty paragraph before the last line:
    // four blocks in all. The byte 0xE4 is read as ä.
    EXPECT_TRUE(zk::rtf::Read("Zeile 1\r\nZeile \xe4\n\rEnde", doc).ok);
    EXPECT_EQ(doc.blockCount(), 4);
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Zeile 1\nZeile ä\n\nEnde"));
    // The signature has to be at the very start; a single leading space already makes the data
    // plain text.
    EXPECT_FALSE(zk::rtf::IsRtf(" {\\rtf1}"));
    EXPECT_TRUE(zk::rtf::IsRtf("{\\rtf1}"));
}

TEST(RtfReaderTest, ReadReplacesTheContent) {
    QTextDocument doc;
    zk::rtf::Read("{\\rtf1 alt\\par alt}", doc);
    // The same document is read into twice, so leftover paragraphs from the first read would show
    // up in the raw text.
    zk::rtf::Read("{\\rtf1 neu}", doc);
    EXPECT_EQ(doc.toRawText(), QStringLiteral("neu"));
}

// Gives an empty array when the file cannot be opened; callers have to check for that before they
// compare.
QByteArray DataFile(const char* name) {
    QFile f(zk::test::SourcePath(ZK_TEST_DATA_DIR "/") + QLatin1String(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The wp-*.rtf files are real word-processor output: the office suite's
// writer converted the wp-*.html, wp-*.fodt and wp-*.txt files next to them
// ("soffice --headless --convert-to 'rtf:Rich Text Format' <file>", the HTML
// with --infilter="HTML (StarWriter)", the text with
// --infilter="Text (encoded):WIN1252,CRLF,,"). The tests only read them.
TEST(RtfReaderTest, WordProcessorFilesRead) {
    struct FileCase {
        const char* file;
        const char* expected;
    };
    // Black is listed as #000000 in the first file because a foreground is set on its runs. The
    // runs of the tab file without a listed colour have none set, which the description keeps
    // apart from black.
    const FileCase cases[] = {
        {"wp-formatted.rtf",
         "P\n  'Langtext der Position: ' Arial 10 #000000\n  'fett' Arial 10 b #000000\n  ', ' Arial 10 "
         "#000000\n"
         "  'kursiv' Arial 10 i #000000\n  ', ' Arial 10 #000000\n  'unterstrichen' Arial 10 ul #000000\n"
         "  ', ' Arial 10 #000000\n  'rot' Arial 10 #ff0000\n  '.' Arial 10 #000000\n"
         "P qc\n  'Zentriert: Größe 14, Umlaute äöüß, Euro €, Griechisch λ' Times New Roman 14 #000000\n"
         "P qr li=567\n  'Rechtsbündig mit Einzug' Courier New 9 #000000\n"
         "P cell\n  'Pos.' Arial 10 #000000\nP cell\n  'Menge' Arial 10 #000000\n"
         "P cell\n  '1.1' Arial 10 #000000\nP cell\n  '12,50 m²' Arial 10 #000000\n"
         "P\n  'Nach der Tabelle.' Arial 10 #000000\n"},
        {"wp-tabs.rtf",
         "P fi=-283 li=567 ri=283 tabs=L1701,C3969,R6236,D7937\n  'Pos\tText\tMenge\t12,50' Arial 11\n"
         "P fi=-283 li=567 ri=283 tabs=L1701,C3969,R6236,D7937\n  'Summe doppelt' Arial 11 uldb\n"
         "  ' und ' Arial 11\n  'blau fett' Arial 11 b #0000ff\n"
         "P qj pb\n  'Neue Seite, Blocksatz.' Arial 10\n"},
        {"wp-plain.rtf",
         "P\n  'Erste Zeile' Liberation Mono 10\nP\n  'Zweite Zeile mit äöü €' Liberation Mono 10\n"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray rtf = DataFile(c.file);
        // Stops the test at once, so a missing fixture is reported as such and not as a wrong
        // description.
        ASSERT_FALSE(rtf.isEmpty());
        EXPECT_EQ(DescribeRtf(rtf), c.expected);
        QTextDocument doc;
        zk::rtf::Read(rtf, doc);
        // Goes through a document and the writer once more; the expected string stays the same, so
        // nothing it lists may be lost on the way.
        EXPECT_EQ(DescribeRtf(zk::rtf::Write(doc)), c.expected);
    }
}

}  // namespace
