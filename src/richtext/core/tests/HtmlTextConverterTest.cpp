// The HTML converter: the bills of quantities' HTML to the XHTML text
// control's content and back, and the HTML routines with the own tags.
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/HtmlTextConverter.h"
#include "richtext/core/RtfPlainText.h"
#include "richtext/core/XhtmlTextControl.h"
#include "testsupport/Fixture.h"

namespace HtmlTextConverterTest {

using zk::richtext::HtmlConverterOptions;
using zk::richtext::HtmlTextConverter;

// Table-driven tests take HTML into the XHTML text control's dialect and back again.
// HtmlTextConverter is driven directly, and its control text and RTF are fed straight into the
// opposite call. The HtmlRoutines tests go through the BIBModul01 functions instead, which also
// depend on the global current project's gLVJahr and on the fonts the passed control reports.
// FakeXhtmlControl plays that control, so a test fills in its text and styles before calling
// Get_HTMLTextFormControl.
TEST(HtmlTextConverter, HtmlToControlAndBack) {
    struct Case {
        const char* name;
        QString html;
        QString control;
        QString back;  // the HTML from the control's content
    };
    // These spans spell out the h1 and tt fonts of default-constructed HtmlConverterOptions. The
    // control dialect has no heading or tt tag, so the way back recognises them by font name and
    // size alone; a change of the default fonts has to be repeated here.
    const QString h1Span = QStringLiteral("<span style=\"font-family:Arial;font-size:14pt\">");
    const QString ttSpan = QStringLiteral("<span style=\"font-family:Courier New;font-size:10pt\">");
    // Where control and back differ from html, the conversion normalises. Of the entities, only <,
    // & and the double quote stay escaped, as decimal references, while &auml;, &#252; and
    // &#x20AC; become plain characters. A run of blanks and line ends shrinks to one blank, and
    // disappears at the start of a paragraph or between two of them. Text without a tag gains a
    // paragraph, but empty input stays empty.
    const Case cases[] = {
        {"formats",
         QStringLiteral("<p>Ein <b>fetter</b>, <i>schräger</i> und <u>unterstrichener</u> Text</p>"),
         QStringLiteral("<p>Ein <b>fetter</b>, <i>schräger</i> und <u>unterstrichener</u> Text</p>"),
         QStringLiteral("<p>Ein <b>fetter</b>, <i>schräger</i> und <u>unterstrichener</u> Text</p>")},
        {"tag names and synonyms", QStringLiteral("<P>A<BR>B <STRONG>C</STRONG><em>D</em></P>"),
         QStringLiteral("<p>A<br/>B <b>C</b><i>D</i></p>"),
         QStringLiteral("<p>A<br/>B <b>C</b><i>D</i></p>")},
        {"entities", QStringLiteral("<p>x &lt; y &amp; &quot;z&quot; &auml;&#252;&#x20AC;</p>"),
         QStringLiteral("<p>x &#60; y &#38; &#34;z&#34; äü€</p>"),
         QStringLiteral("<p>x &#60; y &#38; &#34;z&#34; äü€</p>")},
        {"blanks and line ends", QStringLiteral("<p>a  \r\n  b</p>\r\n<p> c</p>"),
         QStringLiteral("<p>a b</p><p>c</p>"), QStringLiteral("<p>a b</p><p>c</p>")},
        {"lists", QStringLiteral("<ul><li>eins</li><li>zwei</li></ul><ol><li>drei</li></ol>"),
         QStringLiteral("<ul><li>eins</li><li>zwei</li></ul><ol><li>drei</li></ol>"),
         QStringLiteral("<ul><li>eins</li><li>zwei</li></ul><ol><li>drei</li></ol>")},
        {"heading by the style font", QStringLiteral("<h1>Titel</h1><p>Text</p>"),
         QStringLiteral("<p>") + h1Span + QStringLiteral("Titel</span></p><p>Text</p>"),
         QStringLiteral("<h1>Titel</h1><p>Text</p>")},
        {"tt by the style font", QStringLiteral("<p>mit <tt>Code</tt></p>"),
         QStringLiteral("<p>mit ") + ttSpan + QStringLiteral("Code</span></p>"),
         QStringLiteral("<p>mit <tt>Code</tt></p>")},
        {"own tags pass unchanged", QStringLiteral("<p><al>A</al><bl kennung=\"7\">B</bl></p>"),
         QStringLiteral("<p><al>A</al><bl kennung=\"7\">B</bl></p>"),
         QStringLiteral("<p><al>A</al><bl kennung=\"7\">B</bl></p>")},
        {"comments and declarations dropped", QStringLiteral("<?xml version=\"1.0\"?><!-- x --><p>y</p>"),
         QStringLiteral("<p>y</p>"), QStringLiteral("<p>y</p>")},
        {"text without tags", QStringLiteral("nur Text"), QStringLiteral("<p>nur Text</p>"),
         QStringLiteral("<p>nur Text</p>")},
        {"lone angle bracket", QStringLiteral("<p>a < b</p>"), QStringLiteral("<p>a &#60; b</p>"),
         QStringLiteral("<p>a &#60; b</p>")},
        {"empty", QString(), QString(), QString()},
    };
    const HtmlTextConverter converter;
    const HtmlConverterOptions options;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString control = converter.HtmlToControlText(c.html, 0, options);
        EXPECT_EQ(control, c.control);
        // The way back starts from the text just produced, not from c.control, so an error on the
        // way in can make both checks of a case fail.
        EXPECT_EQ(converter.ControlTextToHtml(control, options), c.back);
    }
}

TEST(HtmlTextConverter, RtfAndHtml) {
    const HtmlTextConverter converter;
    const HtmlConverterOptions options;
    const QByteArray rtf =
        converter.HtmlToRtf(QStringLiteral("<p>Erste <b>Zeile</b></p><p>Zweite</p>"), options);
    // Plain text joins the paragraphs with CR LF and has no line end after the last one. It can't
    // show the bold run, so the conversion back to HTML below has to prove that the RTF kept it.
    EXPECT_EQ(zk::rtf::ToPlainText(rtf), QStringLiteral("Erste Zeile\r\nZweite"));
    EXPECT_EQ(converter.RtfToHtml(rtf, options), QStringLiteral("<p>Erste <b>Zeile</b></p><p>Zweite</p>"));
}

// XhtmlTextControl only has getters, so a routine can't store anything in the control. A test that
// wants to read converted text back assigns it to text itself.
class FakeXhtmlControl : public zk::richtext::XhtmlTextControl {
public:
    QString text;
    zk::richtext::HtmlStyles styles;
    QString content() const override { return text; }
    int numericSetting() const override { return 3; }
    zk::richtext::HtmlStyle style(const QString& name) const override { return styles.byName(name); }
};

class HtmlRoutines : public zk::test::Fixture {};

TEST_F(HtmlRoutines, OwnTagsOf2009AndOf2015) {
    const QString html =
        QStringLiteral("<p><al>A</al> <rw>B</rw> <al kennung=\"1\">C</al> <blo>D</blo> <bl>E</bl></p>");
    FakeXhtmlControl control;

    // The year decides which own tags are escaped for the control. With 2009, al and bl become
    // visible text while rw and blo stay markup; with 2015 all four are escaped.
    zk::currentProject().gLVJahr = 2009;
    QString text = html;
    // The first argument is both input and output: the routine overwrites text with the string it
    // returns.
    const QString for2009 = BIBModul01::Set_HTMLTextToControl(text, &control);
    EXPECT_EQ(text, for2009);
    // A bare tag is escaped at both brackets, but the start tag with the kennung attribute only at
    // its opening one, so its closing bracket stays a plain character.
    EXPECT_EQ(for2009,
              QStringLiteral("<p>&#60;al&#62;A&#60;/al&#62; <rw>B</rw> <al kennung=\"1\">C&#60;/al&#62; "
                             "<blo>D</blo> &#60;bl&#62;E&#60;/bl&#62;</p>"));

    zk::currentProject().gLVJahr = 2015;
    // The first call left escaped text in this variable, so it has to start again from html.
    text = html;
    const QString for2015 = BIBModul01::Set_HTMLTextToControl(text, &control);
    EXPECT_EQ(for2015, QStringLiteral("<p>&#60;al&#62;A&#60;/al&#62; &#60;rw&#62;B&#60;/rw&#62; "
                                      "&#60;al kennung=\"1\">C&#60;/al&#62; &#60;blo&#62;D&#60;/blo&#62; "
                                      "&#60;bl&#62;E&#60;/bl&#62;</p>"));

    // Back out of the control the own tags are markup again, the attribute
    // in plain double quotes.
    control.text = for2015;
    QString error;
    // The year is still 2015 here, so all four tag names must turn back into markup for the result
    // to equal the original html.
    EXPECT_EQ(BIBModul01::Get_HTMLTextFormControl(&control, QString(), error), html);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(HtmlRoutines, BlankTextIsReturnedAsItIs) {
    QString text = QStringLiteral("   ");
    // Blank text comes back before a control is needed, so null is accepted here. The three blanks
    // also survive, although the converter would collapse them inside a paragraph.
    EXPECT_EQ(BIBModul01::Set_HTMLTextToControl(text, nullptr), QStringLiteral("   "));
    EXPECT_EQ(text, QStringLiteral("   "));
}

TEST_F(HtmlRoutines, HeadingsByTheControlsStyleFonts) {
    FakeXhtmlControl control;
    // The heading is found by comparing the span's font with the style the control reports. Times
    // New Roman at 16 pt equals this h2, so the paragraph becomes an h2 although its content names
    // no heading.
    control.styles.h2 = {QStringLiteral("Times New Roman"), 16};
    control.text = QStringLiteral(
        "<p><span style=\"font-family:Times New Roman;font-size:16pt\">Titel</span></p>"
        "<p>Text</p>");
    QString error;
    EXPECT_EQ(BIBModul01::Get_HTMLTextFormControl(&control, QString(), error),
              QStringLiteral("<h2>Titel</h2><p>Text</p>"));
}

TEST_F(HtmlRoutines, NoControlGivesEmptyTextAndAReason) {
    QString error;
    // A missing control is reported through error, with an empty string as the result. The wording
    // of the reason is left open.
    EXPECT_EQ(BIBModul01::Get_HTMLTextFormControl(nullptr, QString(), error), QString());
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace HtmlTextConverterTest
