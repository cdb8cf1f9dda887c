// The direct XHTML-to-RTF walk against the edit control's chain of text
// documents: for every text it reads, the same RTF byte for byte, the same
// plain text and the same content left in the control; the texts it leaves
// to the chain give no result.
#include <random>

#include <gtest/gtest.h>

#include "a2063/core/XhtmlConverter.h"
#include "a2063/core/XhtmlRtfDirekt.h"
#include "base/core/CurrentProject.h"
#include "richtext/core/ControlHtmlText.h"
#include "richtext/core/RtfPlainText.h"
#include "testsupport/Fixture.h"

namespace XhtmlRtfDirektTest {

using zk::a2063::AustauschXhtmlZuRtf;
using zk::a2063::XhtmlConverter;
using zk::a2063::XhtmlRtfErgebnis;

class XhtmlRtfDirekt : public zk::test::Fixture {
protected:
    // The chain: into the control, its RTF, the plain text of the content
    // with its line breaks as paragraphs.
    static XhtmlRtfErgebnis UeberDieKette(QString text) {
        XhtmlConverter c;
        BIBModul01::Set_HTMLTextToControl(text, &c);
        c.setContent(text);
        XhtmlRtfErgebnis e;
        e.rtf = c.RtfText();
        const QString erster = text;
        text.replace(QStringLiteral("<br />"), QStringLiteral("<p></p>"));
        text.replace(QStringLiteral("<br/>"), QStringLiteral("<p></p>"));
        BIBModul01::Set_HTMLTextToControl(text, &c);
        if (text == erster) {
            e.ascii = erster.trimmed().isEmpty() ? QString() : zk::rtf::ToPlainText(e.rtf);
        } else {
            c.setContent(text);
            e.ascii = c.AsciiText();
        }
        e.steuerung = text;
        return e;
    }
    static void Gleich(const QString& html, const XhtmlRtfErgebnis& direkt) {
        const XhtmlRtfErgebnis kette = UeberDieKette(html);
        ASSERT_EQ(direkt.rtf.toStdString(), kette.rtf.toStdString()) << html.toStdString();
        ASSERT_EQ(direkt.ascii.toStdString(), kette.ascii.toStdString()) << html.toStdString();
        ASSERT_EQ(direkt.steuerung.toStdString(), kette.steuerung.toStdString()) << html.toStdString();
    }
    static void Vergleichen(const QString& html) {
        const std::optional<XhtmlRtfErgebnis> direkt = AustauschXhtmlZuRtf(html);
        ASSERT_TRUE(direkt.has_value()) << html.toStdString();
        Gleich(html, *direkt);
    }
};

TEST_F(XhtmlRtfDirekt, GivesTheChainsRtfAndPlainTextForTheTextsItReads) {
    zk::currentProject().gLVJahr = 2021;
    const char* const faelle[] = {
        // paragraphs, empty ones, text outside of them
        "<p>Zeile eins</p><p>Zeile zwei</p>",
        "<p>eins</p><p></p><p></p><p>zwei</p>",
        "<p></p>",
        "<p></p><p></p>",
        "<p> </p>",
        "<p>   a   </p>",
        "nur Text",
        "vor<p>in</p>nach",
        "<p>a</p>\r\n  <p>b</p>\n",
        "<p>offen",
        "<p>a<p>b</p></p>c",
        // marks, nested, crossed and left open
        "<p>a <b>fett</b> und <i>schräg</i> <u>unter</u> m<sup>2</sup> H<sub>2</sub>O</p>",
        "<p><b><i><u>alles</u></i></b> <b>x</b><b>y</b></p>",
        "<p><b>a<i>b</b>c</i>d</p>",
        "<p><b>offen</p><p>weiter</p>",
        "<b>vor dem Absatz<p>drin</p></b><p>nach</p>",
        "<p>a<b> </b>b <b> x </b>  <i> y</i></p>",
        "<p><sub>u<sup>o</sup></sub></p>",
        "<p>ohne</b> Anfang</i></p></h1>",
        // headings and tt
        "<h1>Titel</h1><h2>Unter</h2><h3>Klein</h3><p>Text</p>",
        "<h1>T <b>fett</b> <tt>code</tt></h1>",
        "<p><tt>code</tt> text <tt><b>fett</b></tt></p>",
        "<p><tt>nur tt</tt></p>",
        "<h2></h2><h1> </h1>",
        "<h1>a<p>b</p>c</h1>",
        "<tt><p>tt-Absatz</p></tt><p>x</p>",
        "<h2><tt>x</tt></h2><h3><tt>y</tt> z</h3>",
        // line breaks
        "<p>Zeile 1<br />Zeile 2</p>",
        "<p>a<br/><br/>b</p><p><br/>c</p><p>d<br/></p>",
        "<p><b>a<br>b</b> <br/> c</p>",
        "<br/>",
        "<h1>T<br/>U</h1>",
        // characters, references, umlauts
        "<p>Umlaute äöüÄÖÜß € „Zitat“ – 5&#160;m &#60;x&#62; &amp; &quot;q&quot; &apos;</p>",
        "<p>&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;&euro;&nbsp;&lt;&gt;</p>",
        "<p>&#x3C;&#X3e;&#228;&#0065; a&b c & d &#8364;</p>",
        "<p>{Klammern} \\ Backslash ~ 5 > 3</p>",
        "<p>\xce\xb1\xce\xb2 \xe2\x88\x9e \xe2\x82\xac \xc5\x92 \xe2\x80\xa6</p>",
        "<p>a&#32;&#32;b &#32;</p>",
        "<p>Tiefe 30 cm, Wert \"1\" 'x'</p>",
        // the gap tags, with and without attributes, in marks and headings
        "<p>Tiefe <al Nr=\"1\">30</al> cm, <bl>Wert</bl> <blo kennung=\"x\">1</blo> <rw>r</rw></p>",
        "<p><b>a<al>x</al>b</b> <i><bl kennung=\"k\" x='y>z'>w</bl></i></p>",
        "<h1>T <al>1</al></h1><h2><rw>2</rw></h2><p><al></al><blo /></p>",
        "<p><tt>c<rw>1</rw></tt> <al> </al> y</p>",
        // the control's own spans
        "<p><span style=\"font-family:Times New Roman;font-size:14pt\">x</span> y</p>",
        "<p><span style=\"font-family:Arial;font-size:10pt\"><b>z</b></span></p>",
    };
    for (const char* fall : faelle) Vergleichen(QString::fromUtf8(fall));
}

// What the walk does not read gives no result; the chain takes it.
TEST_F(XhtmlRtfDirekt, ListsCommentsUnknownTagsAndOldGapTagsAreLeftToTheChain) {
    zk::currentProject().gLVJahr = 2021;
    const char* const faelle[] = {
        "<p><alx>unbekannt</alx></p>",
        "<p><AL>gross</AL></p>",
        "<ul><li>eins</li></ul>",
        "<p><span style=\"font-family:Times;font-size:14pt;\">x</span></p>",
        "<p><span style=\"color:red\">x</span></p>",
        "<p>a<!-- b --></p>",
        "<?xml version=\"1.0\"?><p>a</p>",
        "<p class=\"x\">a</p>",
        "<P>gross</P>",
        "<p>a < b</p>",
        "<p>a &unbekannt; b</p>",
        "<p>&#9;Tab</p>",
        "<p>&#8232;</p>",
        "<p>&#128512;</p>",
        "<table><tr><td>x</td></tr></table>",
        "<p><strong>s</strong></p>",
        "<div>d</div>",
        "<p/>",
    };
    for (const char* fall : faelle) EXPECT_FALSE(AustauschXhtmlZuRtf(QString::fromUtf8(fall))) << fall;
    // Before 2015 only "al" and "bl" become text in the control.
    zk::currentProject().gLVJahr = 2010;
    EXPECT_FALSE(AustauschXhtmlZuRtf(QStringLiteral("<p><blo>1</blo></p>")));
    EXPECT_FALSE(AustauschXhtmlZuRtf(QStringLiteral("<p><rw x=\"1\">r</rw></p>")));
    Vergleichen(QStringLiteral("<p><al>1</al> <bl>2</bl></p>"));
}

// Texts put together at random from the pieces of long texts: wherever the
// walk gives a result, it is the chain's.
TEST_F(XhtmlRtfDirekt, RandomTextsGiveTheChainsRtf) {
    zk::currentProject().gLVJahr = 2021;
    const char* const teile[] = {
        "a",      "Wort ",  " ",      "  ",   "\r\n",  "<p>",   "</p>",   "<h1>", "</h1>",  "<h2>",
        "</h2>",  "<h3>",   "</h3>",  "<b>",  "</b>",  "<i>",   "</i>",   "<u>",  "</u>",   "<sub>",
        "</sub>", "<sup>",  "</sup>", "<tt>", "</tt>", "<br/>", "<br />", "ä",    "€",      "&#60;",
        "&amp;",  "&#160;", "\"",     ">",    "{",     "\\",    "&#32;",  "Ω",    "&auml;", "x&y",
    };
    std::mt19937 zufall(2063);
    std::uniform_int_distribution<size_t> teil(0, std::size(teile) - 1);
    std::uniform_int_distribution<int> laenge(0, 30);
    int gelesen = 0;
    for (int n = 0; n < 400; ++n) {
        QString html;
        for (int k = laenge(zufall); k > 0; --k) html += QString::fromUtf8(teile[teil(zufall)]);
        if (html.trimmed().isEmpty()) continue;
        const std::optional<XhtmlRtfErgebnis> direkt = AustauschXhtmlZuRtf(html);
        if (!direkt) continue;
        ++gelesen;
        Gleich(html, *direkt);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(gelesen, 300);
}

// Characters at random: never a fault, and a result only where it is the
// chain's.
TEST_F(XhtmlRtfDirekt, RandomCharactersGiveNoResultOrTheChainsRtf) {
    std::mt19937 zufall(17);
    const char16_t alphabet[] = u"<>/&#;pbiuhtx123 \t\r\n\"'=\xe4\x20ac\x00a0\x0081\x2028\x0001{}\\";
    std::uniform_int_distribution<size_t> zeichen(0, std::size(alphabet) - 2);
    std::uniform_int_distribution<int> laenge(0, 60);
    for (int n = 0; n < 400; ++n) {
        QString html;
        for (int k = laenge(zufall); k > 0; --k) html += QChar(alphabet[zeichen(zufall)]);
        if (html.trimmed().isEmpty()) continue;
        if (const std::optional<XhtmlRtfErgebnis> direkt = AustauschXhtmlZuRtf(html)) {
            Gleich(html, *direkt);
            if (HasFatalFailure()) return;
        }
    }
}

}  // namespace XhtmlRtfDirektTest
