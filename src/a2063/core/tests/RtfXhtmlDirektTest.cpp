// The direct RTF-to-XHTML walk against the edit control's chain of text
// documents: for every text it reads, the same XHTML character for
// character; the texts it leaves to the chain come out of the control as
// before.
#include <random>

#include <gtest/gtest.h>

#include "a2063/core/RtfXhtmlDirekt.h"
#include "a2063/core/XhtmlConverter.h"
#include "base/core/AnsiCodec.h"
#include "base/core/CurrentProject.h"
#include "richtext/core/HtmlTextConverter.h"
#include "testsupport/Fixture.h"

namespace RtfXhtmlDirektTest {

using zk::a2063::RtfZuAustauschXhtml;
using zk::a2063::XhtmlConverter;

class RtfXhtmlDirekt : public zk::test::Fixture {
protected:
    // The chain: RTF to HTML through a document, into the control, out again.
    static QString UeberDieKette(const QByteArray& rtf) {
        XhtmlConverter c;
        c.SetHtmlText(zk::richtext::HtmlTextConverter().RtfToHtml(rtf, {}));
        return c.HtmlText();
    }
    static void Vergleichen(const QByteArray& rtf) {
        const std::optional<QString> direkt = RtfZuAustauschXhtml(rtf);
        ASSERT_TRUE(direkt.has_value()) << rtf.toStdString();
        EXPECT_EQ(direkt->toStdString(), UeberDieKette(rtf).toStdString()) << rtf.toStdString();
    }
};

TEST_F(RtfXhtmlDirekt, GivesTheChainsXhtmlForTheTextsItReads) {
    zk::currentProject().gLVJahr = 2021;
    const char* const faelle[] = {
        // paragraphs, empty ones and the end
        "{\\rtf1\\ansi Zeile eins\\par Zeile zwei\\par}",
        "{\\rtf1\\ansi eins\\par\\par\\par zwei}",
        "{\\rtf1\\ansi \\par}",
        "{\\rtf1\\ansi \\par\\par}",
        "{\\rtf1\\ansi}",
        "{\\rtf1 }",
        "{\\rtf1\\ansi    }",
        "{\\rtf1\\ansi   \\par  }",
        "{\\rtf1\\ansi a\\\r\nb\\\nc}",
        // bold, italic, underline, sub- and superscript, \plain
        "{\\rtf1\\ansi a {\\b fett} und {\\i schr\\'e4g} {\\ul unter}{\\uldb doppelt}\\ulnone  x}",
        "{\\rtf1\\ansi {\\b\\i\\ul alles}{\\b0 nicht}\\b b\\i i\\plain p\\par}",
        "{\\rtf1\\ansi m{\\super 2} H{\\sub 2}O {\\super a\\nosupersub b}\\ulw w\\ulc c}",
        "{\\rtf1\\ansi a{\\b  }b {\\b x }  {\\i  y}}",
        // umlauts as bytes and escapes, \u with its stand-ins
        "{\\rtf1\\ansi \\'c4\\'d6\\'dc\\'e4\\'f6\\'fc\\'df \xe4\xf6\xfc \\'80\\'96}",
        "{\\rtf1\\ansi \\u8364? \\uc0\\u8364 x\\uc2\\u8364??y {\\u-4064 z}\\u55357\\u56832 ?}",
        "{\\rtf1\\ansi\\ansicpg1251 \\'c0\\'e1{\\fonttbl{\\f0\\fcharset238 Arial CE;}}\\f0\\'b9}",
        "{\\rtf1\\pca \\'84\\'94}",
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset2 Symbol;}{\\f1 Arial;}}\\f0 abc\\'b7 d\\f1 e\\f0 f}",
        // tabs, runs of blanks, line breaks, symbols and special words
        "{\\rtf1\\ansi a\\tab b\\tab\\tab c  d   \\tab e\\par \\tab  f}",
        "{\\rtf1\\ansi a\\line b\\line  c \\line\\line d {\\b \\line} e}",
        "{\\rtf1\\ansi \\line a}",
        "{\\rtf1\\ansi \\{x\\} \\\\ a\\~b c\\-d e\\_f \\emdash\\endash\\emspace\\enspace\\qmspace\\bullet"
        "\\lquote\\rquote\\ldblquote\\rdblquote}",
        "{\\rtf1\\ansi <a> & \"q\" 5 > 3 \\'a0 \\'a7}",
        // the gap tags written as text
        "{\\rtf1\\ansi Tiefe <al Nr=\"1\">30</al> cm, <bl>Wert</bl> <blo kennung=\"x\">1</blo> <rw>r</rw>}",
        "{\\rtf1\\ansi <al></al><bl></bl><blo /> <rw x=\"1\">}",
        "{\\rtf1\\ansi a=\"b\" \"c\">}",
        // fonts: tt, headings, sizes, the default font and \deff
        "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}\\f0\\fs20 a {\\f1 code} "
        "b}",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 courier new;}}\\f1\\fs20 ganz tt\\par\\f0\\fs28 Titel\\par"
        "\\fs24 Mitte\\par\\fs22 klein\\par\\fs21 anders}",
        "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}Times\\par\\f0\\fs28 T {\\b "
        "f}\\par}",
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}\\fs28 Titel {\\f1 x}\\par\\fs20{\\f1 "
        "\\b tt fett}\\f0  \\f1 y}",
        "{\\rtf1\\ansi{\\fonttbl{\\f0{\\*\\panose 020b}Arial{\\*\\falt Helvetica};}{\\f1 Courier New}}"
        "\\f1\\fs20 ohne Strichpunkt}",
        "{\\rtf1\\ansi\\fs20 vor{\\fonttbl{\\f0 Courier New;}} nach}",
        "{\\rtf1\\ansi\\fs0 null \\fs99999 gross}",
        // colours, paragraph words, skipped groups, document properties
        "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;}{\\cf1 rot}\\highlight1 h\\pard\\qc\\li720\\fi-360"
        "\\sb120\\tx1440\\tqr\\tx2880 mitte\\par}",
        "{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}}{\\*\\generator Writer;}{\\info{\\title T}{\\author A}}"
        "{\\header Kopf}{\\*\\unbekannt x}{\\userprops{\\propname n}\\proptype30{\\staticval v}}Text}",
        "{\\rtf1\\ansi eins\\page zwei\\page\\page drei\\pagebb\\sect vier}",
        "{\\rtf1\\ansi\\paperw11906\\margl1134 a\\strike s\\striked0 t}   ",
        "{\\rtf1\\ansi \\bin3 {}x}",
        "{\\rtf1\\ansi \\trowd\\cellx100 ohne Tabelle}",
    };
    for (const char* fall : faelle) Vergleichen(QByteArray(fall));
}

// The texts the program writes itself: the control's RTF of XHTML texts.
TEST_F(RtfXhtmlDirekt, TheControlsOwnRtfComesBackAsTheChainGivesIt) {
    zk::currentProject().gLVJahr = 2021;
    const char* const html[] = {
        "<p>eins</p><p>zwei</p><p></p>",
        "<p>a <b>fett</b> und <i>schräg</i> <u>u</u> m<sup>2</sup> H<sub>2</sub>O</p>",
        "<h1>Titel</h1><h2>Unter</h2><h3>Klein</h3><p><tt>code</tt> text</p>",
        "<p>Zeile 1<br />Zeile 2</p><ul><li>erstens</li><li>zweitens</li></ul>",
        "<p>Tiefe <al Nr=\"1\">30</al> cm, <bl>Wert</bl>, <blo kennung=\"x\">1</blo>, <rw>r</rw></p>",
        "<p>Umlaute äöüÄÖÜß € „Zitat“ – 5&#160;m &#60;x&#62;</p>",
        "<p><span style=\"font-family:Courier New;font-size:10pt\">tt</span> "
        "<span style=\"font-family:Times;font-size:14pt\">fremd</span></p>",
    };
    for (const char* h : html) {
        XhtmlConverter hin;
        hin.SetHtmlText(QString::fromUtf8(h));
        Vergleichen(hin.RtfText());
    }
}

// What the walk does not read goes through the chain, with the same result.
TEST_F(RtfXhtmlDirekt, TablesPicturesFieldsPlainAndFaultyTextsGoThroughTheChain) {
    const char* const faelle[] = {
        "{\\rtf1\\ansi\\trowd\\cellx1000 a\\intbl\\cell\\row}",
        "{\\rtf1\\ansi a\\cell b}",
        "{\\rtf1\\ansi {\\pict\\pngblip 89504e47}x}",
        "{\\rtf1\\ansi {\\field{\\*\\fldinst MERGEFIELD Name}{\\fldrslt Name}}}",
        "einfacher Text\r\nzweite Zeile",
        "{\\rtf1\\ansi offen",
        "{\\rtf1\\ansi a}}",
        "{\\rtf1\\ansi \\'zz}",
        "{\\rtf1\\ansi \\fs99999999999 a}",
    };
    for (const char* fall : faelle) {
        const QByteArray rtf(fall);
        EXPECT_FALSE(RtfZuAustauschXhtml(rtf).has_value()) << fall;
        XhtmlConverter c;
        c.SetRtfText(rtf);
        EXPECT_EQ(c.HtmlText(), UeberDieKette(rtf)) << fall;
    }
}

// The control keeps its content in its own dialect after a direct text.
TEST_F(RtfXhtmlDirekt, TheControlsContentRtfAndPlainTextStayAsBefore) {
    const QByteArray rtf("{\\rtf1\\ansi a {\\b fett}\\par zwei\\line drei}");
    XhtmlConverter direkt;
    direkt.SetRtfText(rtf);
    XhtmlConverter kette;
    kette.SetHtmlText(zk::richtext::HtmlTextConverter().RtfToHtml(rtf, {}));
    EXPECT_EQ(direkt.content(), kette.content());
    EXPECT_EQ(direkt.RtfText(), kette.RtfText());
    EXPECT_EQ(direkt.AsciiText(), kette.AsciiText());
    direkt.SetHtmlText(QStringLiteral("<p>neu</p>"));
    EXPECT_EQ(direkt.HtmlText(), QStringLiteral("<p>neu</p>"));
}

// Texts put together at random from the pieces of long texts: wherever the
// walk gives a result, it is the chain's.
TEST_F(RtfXhtmlDirekt, RandomTextsGiveTheChainsXhtml) {
    zk::currentProject().gLVJahr = 2021;
    const char* const teile[] = {
        "a",       "Wort ",    " ",         "  ",      "\\tab ",     "\\par ",     "\\line ",      "\\page ",
        "{",       "}",        "\\b ",      "\\b0 ",   "\\i ",       "\\ul ",      "\\ulnone ",    "\\super ",
        "\\sub ",  "\\plain ", "\\f0 ",     "\\f1 ",   "\\f2 ",      "\\fs20 ",    "\\fs24 ",      "\\fs28 ",
        "\\fs22 ", "\\'e4",    "\\u8364?",  "\\uc0 ",  "<al>",       "</al>",      "<bl x=\"1\">", "&",
        "\\~",     "\\-",      "\\{",       "\\pard ", "{\\*\\x y}", "{\\info x}", "\\cf1 ",       "\"",
        "<",       ">",        "\\emdash ", "\xfc",
    };
    const QByteArray kopf(
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}{\\f2 "
        "Times;}}{\\colortbl;\\red1\\green2\\blue3;}");
    std::mt19937 zufall(2063);
    std::uniform_int_distribution<size_t> teil(0, std::size(teile) - 1);
    std::uniform_int_distribution<int> laenge(0, 40);
    int gelesen = 0;
    for (int n = 0; n < 400; ++n) {
        QByteArray rtf = kopf;
        int tiefe = 0;
        for (int k = laenge(zufall); k > 0; --k) {
            const char* s = teile[teil(zufall)];
            if (s[0] == '}' && s[1] == 0) {
                if (tiefe == 0) continue;
                --tiefe;
            } else if (s[0] == '{' && s[1] == 0) {
                ++tiefe;
            }
            rtf += s;
        }
        rtf += QByteArray(tiefe, '}') + '}';
        const std::optional<QString> direkt = RtfZuAustauschXhtml(rtf);
        if (!direkt) continue;
        ++gelesen;
        ASSERT_EQ(direkt->toStdString(), UeberDieKette(rtf).toStdString()) << rtf.toStdString();
    }
    EXPECT_GT(gelesen, 300);
}

// Bytes at random after the RTF start: never a fault, and a result only
// where it is the chain's.
TEST_F(RtfXhtmlDirekt, RandomBytesGiveNoResultOrTheChainsXhtml) {
    std::mt19937 zufall(17);
    const char alphabet[] = "{}\\\\'*abcdefghilnpqrstuxyz0123456789- ;\r\n\t\xe4\x80\x01";
    std::uniform_int_distribution<size_t> zeichen(0, sizeof(alphabet) - 2);
    std::uniform_int_distribution<int> laenge(0, 120);
    for (int n = 0; n < 300; ++n) {
        QByteArray rtf("{\\rtf1 ");
        for (int k = laenge(zufall); k > 0; --k) rtf += alphabet[zeichen(zufall)];
        rtf += '}';
        const std::optional<QString> direkt = RtfZuAustauschXhtml(rtf);
        if (direkt) {
            ASSERT_EQ(direkt->toStdString(), UeberDieKette(rtf).toStdString()) << rtf.toStdString();
        }
    }
}

}  // namespace RtfXhtmlDirektTest
