// Tests of the plain-text conversions of RTF.
#include <gtest/gtest.h>

#include "richtext/core/RtfPlainText.h"
#include "richtext/core/tests/RtfTestSupport.h"

namespace {

// Both directions between RTF and plain text are checked: ToPlainText alone against fixed sources,
// then FromPlainText followed by ToPlainText. CR LF is the one line end that comes out, whether it
// stood for a paragraph, a line break, a table cell or a bare LF. Damaged RTF still gives the text
// read up to the fault.
TEST(RtfPlainTextTest, ToPlainTextJoinsLinesWithCrLf) {
    struct Case {
        const char* name;
        QByteArray rtf;
        QString expected;
    };
    const Case cases[] = {
        {"paragraphs", "{\\rtf1 eins\\par zwei\\par}", QStringLiteral("eins\r\nzwei")},
        {"empty paragraph kept", "{\\rtf1 eins\\par\\par drei}", QStringLiteral("eins\r\n\r\ndrei")},
        {"line break", "{\\rtf1 eins\\line zwei}", QStringLiteral("eins\r\nzwei")},
        {"tabs and umlauts", "{\\rtf1 a\\tab \\'e4}", QStringLiteral("a\t\u00e4")},
        {"table cells one a line",
         "{\\rtf1 vor\\par\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row\\pard nach}",
         QStringLiteral("vor\r\na\r\nb\r\nnach")},
        {"plain text keeps its lines", "eins\nzwei\r\ndrei", QStringLiteral("eins\r\nzwei\r\ndrei")},
        {"empty", "", QString()},
        {"bad RTF gives what was read", "{\\rtf1 abc\\par de", QStringLiteral("abc\r\nde")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zk::rtf::ToPlainText(c.rtf), c.expected);
    }
}

TEST(RtfPlainTextTest, FromPlainTextRoundTrips) {
    const QString text = QStringLiteral("Zeile 1\r\n{Klammer} \\ Zeichen\r\n\r\nÄ € λ");
    const QByteArray rtf = zk::rtf::FromPlainText(text, QStringLiteral("Arial"), 10);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(zk::rtf::ToPlainText(rtf), text);
    // The round trip alone would not show a lost font or size, so the paragraphs are described
    // too. The empty line becomes a paragraph without a run, a bare P.
    EXPECT_EQ(RtfTestSupport::DescribeRtf(rtf),
              "P\n  'Zeile 1' Arial 10\nP\n  '{Klammer} \\ Zeichen' Arial 10\nP\nP\n  'Ä € λ' Arial 10\n");
    // LF and CR alone are line ends as well
    EXPECT_EQ(
        zk::rtf::ToPlainText(zk::rtf::FromPlainText(QStringLiteral("a\nb\rc"), QStringLiteral("Arial"), 9)),
        QStringLiteral("a\r\nb\r\nc"));
    // A null and an empty QString compare equal, so either passes here.
    EXPECT_EQ(zk::rtf::ToPlainText(zk::rtf::FromPlainText(QString(), QStringLiteral("Arial"), 9)), QString());
}

}  // namespace
