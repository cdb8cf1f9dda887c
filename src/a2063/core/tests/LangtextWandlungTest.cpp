// The long texts' conversions of the exchange against their earlier output:
// each text of a table (marks, headings, umlauts and references, line
// breaks, gap tags, lists and tables, empty and very long texts, and texts
// put together at random) into RTF, plain text and the control's content as
// the import converts it, and that RTF back to XHTML as the export converts
// it. The four results of each text are kept as a hash in
// tests/data/langtext-wandlung.txt, written by the conversions as they
// stood when their speed-up began; a deliberate change of the output renews
// the file (a failing case prints its new line).
#include <map>
#include <random>

#include <QCryptographicHash>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/XhtmlConverter.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "base/core/CurrentProject.h"
#include "testsupport/Fixture.h"
#include "testsupport/SourceTree.h"

namespace LangtextWandlungTest {

using namespace zk::a2063;

struct Fall {
    QString name;
    QString xhtml;
};

QString Mal(const QString& stueck, int n) {
    QString t;
    for (int i = 0; i < n; ++i) t += QString(stueck).replace(QStringLiteral("%n"), QString::number(i));
    return t;
}

// Pieces of long texts, put together at random (the generator's raw output
// only, so that every library gives the same texts).
QString Zufallstext(std::mt19937& zufall) {
    static const char* const kTeile[] = {
        "a",
        "Wort ",
        " ",
        "  ",
        "\r\n",
        "<p>",
        "</p>",
        "<h1>",
        "</h1>",
        "<h2>",
        "</h2>",
        "<h3>",
        "</h3>",
        "<b>",
        "</b>",
        "<i>",
        "</i>",
        "<u>",
        "</u>",
        "<sub>",
        "</sub>",
        "<sup>",
        "</sup>",
        "<tt>",
        "</tt>",
        "<br/>",
        "<br />",
        "ä",
        "€",
        "&#60;",
        "&amp;",
        "&#160;",
        "\"",
        ">",
        "{",
        "\\",
        "&#32;",
        "Ω",
        "&auml;",
        "x&y",
        "<al>",
        "</al>",
        "<bl kennung=\"k\">",
        "</bl>",
        "<ul><li>",
        "</li></ul>",
        "\t",
        "Straße ",
    };
    QString html;
    for (unsigned k = zufall() % 40; k > 0; --k)
        html += QString::fromUtf8(kTeile[zufall() % std::size(kTeile)]);
    return html;
}

std::vector<Fall> Faelle() {
    std::vector<Fall> f;
    const auto fall = [&](const char* name, const QString& xhtml) {
        f.push_back({QString::fromLatin1(name), xhtml});
    };
    const auto utf8 = [](const char* s) { return QString::fromUtf8(s); };
    fall("leer", QString());
    fall("blanks", QStringLiteral("   "));
    fall("leerer-absatz", QStringLiteral("<p></p>"));
    fall("schlicht", QStringLiteral("<p>Mauerwerk aus Ziegeln herstellen.</p>"));
    fall("absaetze", utf8("<p>Zeile eins</p><p></p><p>Zeile drei</p>\r\n  <p>vier</p>\n"));
    fall("text-ausserhalb", QStringLiteral("vor<p>in</p>nach"));
    fall("auszeichnung",
         utf8("<p>a <b>fett</b> und <i>schräg</i> <u>unter</u> m<sup>2</sup> H<sub>2</sub>O</p>"
              "<p><b><i><u>alles</u></i></b> <b>x</b><b>y</b> <b>a<i>b</b>c</i>d</p>"
              "<p><b>offen</p><p>weiter</p>"));
    fall("blanks-in-marken", QStringLiteral("<p>a<b> </b>b <b> x </b>  <i> y</i>\t\tz</p>"));
    fall("ueberschriften", utf8("<h1>Titel</h1><h2>Unter <b>fett</b></h2><h3>Klein <tt>code</tt></h3>"
                                "<p><tt>code</tt> text <tt><b>fett</b></tt></p><h2></h2>"));
    fall("umbrueche", QStringLiteral("<p>Zeile 1<br />Zeile 2</p><p>a<br/><br/>b</p><p><br/>c</p>"
                                     "<p><b>a<br>b</b> <br/> c</p><h1>T<br/>U</h1>"));
    fall("umlaute", utf8("<p>Umlaute äöüÄÖÜß € „Zitat“ – 5&#160;m &#60;x&#62; &amp; &quot;q&quot; &apos;</p>"
                         "<p>&auml;&ouml;&uuml;&Auml;&Ouml;&Uuml;&szlig;&euro;&nbsp;&lt;&gt;</p>"
                         "<p>&#x3C;&#X3e;&#228;&#0065; a&b c & d &#8364; {Klammern} \\ ~ 5 > 3</p>"
                         "<p>\xce\xb1\xce\xb2 \xe2\x88\x9e \xc5\x92 \xe2\x80\xa6 \xe2\x84\xa2</p>"));
    fall("lueckentexte", utf8("<p>Tiefe <al Nr=\"1\">30</al> cm, <bl>Wert</bl> <blo kennung=\"x\">1</blo>"
                              " <rw>r</rw></p><p><b>a<al>x</al>b</b> <i><bl kennung=\"k\" x='y>z'>w</bl></i>"
                              "</p><h1>T <al>1</al></h1><p><al></al><blo /></p>"));
    fall("spans",
         QStringLiteral("<p><span style=\"font-family:Times New Roman;font-size:14pt\">x</span> y</p>"
                        "<p><span style=\"font-family:Arial;font-size:10pt\"><b>z</b></span></p>"));
    fall("liste", utf8("<p>Vor der Liste</p><ul><li>eins</li><li><b>zwei</b> mit ä</li></ul>"
                       "<ol><li>erstens</li><li>zweitens</li></ol><p>danach</p>"));
    fall("liste-absaetze", QStringLiteral("<ul><li><p><p>a</p><p>b</p></p></li></ul><p>x") + QChar(129) +
                               QStringLiteral("y</p>"));
    fall("tabelle", utf8("<p>Maße:</p><table><tr><td>Länge</td><td>5 m</td></tr>"
                         "<tr><td><b>Breite</b></td><td>2 m</td></tr></table><p>Ende</p>"));
    fall("unbekannt", QStringLiteral("<p class=\"x\">a</p><div>d</div><p><strong>s</strong> <em>e</em></p>"
                                     "<p>a<!-- b --></p><p>&#9;Tab</p>"));
    fall("lang", Mal(utf8("<p>Zeile %n des Langtextes mit Umlauten äöü, <b>fett %n</b> und etwas mehr "
                          "Text, Maße 3&#160;m &amp; mehr.</p>"),
                     2000));
    fall("lang-ein-absatz",
         QStringLiteral("<p>") + Mal(QStringLiteral("Wort%n "), 5000) + QStringLiteral("</p>"));
    std::mt19937 zufall(2063);
    for (int n = 0; n < 300; ++n) f.push_back({QStringLiteral("zufall-%1").arg(n), Zufallstext(zufall)});
    return f;
}

// The import's results of a text (RTF, plain text, the control's content)
// and the export's XHTML of that RTF, as one hash.
QByteArray Ergebnis(const QString& xhtml) {
    ABFComCls engine{[](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    }};
    XhtmlConverter control;
    QString text = xhtml;
    QString rtf;
    QString ascii;
    engine.OnHtml2RtfAndPlainAscii(text, &control, rtf, ascii);
    QString zurueck;
    engine.ConvertXHTMLText(rtf, &control, QString(), zurueck);
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString* teil : {&rtf, &ascii, &text, &zurueck}) {
        h.addData(teil->toUtf8());
        h.addData(QByteArrayView("\0", 1));
    }
    return h.result().toHex().left(16);
}

std::map<QString, QByteArray> Erwartet() {
    std::map<QString, QByteArray> e;
    QFile datei(zk::test::SourcePath(ZK_TEST_DATA_DIR "/langtext-wandlung.txt"));
    if (!datei.open(QIODevice::ReadOnly)) return e;
    for (const QByteArray& zeile : datei.readAll().split('\n')) {
        if (zeile.isEmpty() || zeile.startsWith('#')) continue;
        const QList<QByteArray> teile = zeile.split(' ');
        if (teile.size() == 2) e[QString::fromUtf8(teile[0])] = teile[1];
    }
    return e;
}

class LangtextWandlung : public zk::test::Fixture {};

TEST_F(LangtextWandlung, EveryTextConvertsBothWaysAsBefore) {
    zk::currentProject().gLVJahr = 2021;
    const std::map<QString, QByteArray> erwartet = Erwartet();
    const std::vector<Fall> faelle = Faelle();
    EXPECT_EQ(erwartet.size(), faelle.size());
    for (const Fall& f : faelle) {
        const QByteArray ist = Ergebnis(f.xhtml);
        const auto it = erwartet.find(f.name);
        EXPECT_TRUE(it != erwartet.end() && it->second == ist)
            << f.name.toStdString() << ' ' << ist.toStdString() << "\n"
            << f.xhtml.left(300).toStdString();
    }
}

}  // namespace LangtextWandlungTest
