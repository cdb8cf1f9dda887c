// The window-less XHTML control: XHTML to RTF and back keeps paragraphs,
// bold, italic, lists, line breaks and the gap tags.
#include <gtest/gtest.h>

#include "a2063/core/XhtmlConverter.h"
#include "testsupport/Fixture.h"

namespace XhtmlConverterTest {

using zk::a2063::XhtmlConverter;

// Sends XHTML through the converter to RTF and back, and separately to plain text, comparing only
// what has to survive. The round trip looks for fragments instead of equal markup, because the
// returned HTML may be written differently.
class XhtmlConverterFixture : public zk::test::Fixture {};

TEST_F(XhtmlConverterFixture, RtfAndBackKeepsTheMarkupThatMatters) {
    const struct {
        const char* html;
        // Up to four fragments are expected in the returned HTML; unused places are null and
        // skipped by the loop below.
        const char* teile[4];
    } faelle[] = {
        {"<p>eins</p><p>zwei</p>", {"eins", "zwei", "<p", nullptr}},
        {"<p>a <b>fett</b> und <i>schräg</i></p>", {"<b>fett</b>", "<i>schräg</i>", nullptr, nullptr}},
        {"<p>Zeile 1<br />Zeile 2</p>", {"Zeile 1", "<br", "Zeile 2", nullptr}},
        // RTF keeps no lists: their items come back as paragraphs.
        {"<ul><li>erstens</li><li>zweitens</li></ul>", {"erstens", "zweitens", nullptr, nullptr}},
        {"<p>Tiefe <al Nr=\"1\">30</al> cm, <bl>Wert</bl></p>",
         {"<al Nr=\"1\">30</al>", "<bl>Wert</bl>", nullptr, nullptr}},
    };
    for (const auto& f : faelle) {
        XhtmlConverter hin;
        hin.SetHtmlText(QString::fromUtf8(f.html));
        const QByteArray rtf = hin.RtfText();
        ASSERT_TRUE(rtf.startsWith("{\\rtf")) << f.html;
        // A second converter receives nothing but the RTF bytes, so content kept in the first one
        // cannot make the test pass.
        XhtmlConverter zurueck;
        zurueck.SetRtfText(rtf);
        const QString html = zurueck.HtmlText();
        for (const char* teil : f.teile)
            if (teil) {
                EXPECT_TRUE(html.contains(QString::fromUtf8(teil))) << f.html << " -> " << html.toStdString();
            }
    }
}

TEST_F(XhtmlConverterFixture, PlainTextHasLineBreaksAsParagraphBreaks) {
    XhtmlConverter c;
    EXPECT_EQ(c.AsciiText(), QString());
    c.SetHtmlText(QStringLiteral("<p>a<br />b</p><p>c</p>"));
    // The line break and the paragraph end both become "\r\n"; trimming removes whatever break
    // follows the last paragraph.
    EXPECT_EQ(c.AsciiText().trimmed(), QStringLiteral("a\r\nb\r\nc"));
}

}  // namespace XhtmlConverterTest
