// Long texts formatted with the long-text font: font, size and margins
// applied, the last paragraph ended before the closing brace without losing
// a character, and a second formatting that changes nothing.
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/core/PrintSettings.h"
#include "documents/core/LangtextFormat.h"
#include "richtext/core/RichTextFormat.h"
#include "richtext/core/RtfReader.h"
#include "richtext/core/RtfWriter.h"
#include "testsupport/Fixture.h"

namespace LangtextFormatTest {

using modZk4_01::AbsatzEndeSichern;

// Holds the one document that the tests hand to LangtextFormatieren to work in. A test uses it for
// several texts in turn, so nothing an earlier text left in it may show in the next result.
class Langtext : public zk::test::Fixture {
protected:
    QTextDocument doc;
};

TEST_F(Langtext, TheLastParagraphIsEndedBeforeTheClosingBraceOnly) {
    struct Fall {
        const char* rein;
        const char* raus;
    };
    // The whole string is compared, so the place counts too: "{\rtf1 Text}" gets "\par " directly
    // before the last brace, and after "{\b fett}" it stands outside the bold group. A paragraph
    // already ended, with a blank or a line break before the brace, comes back unchanged.
    const Fall faelle[] = {
        {"{\\rtf1 Text}", "{\\rtf1 Text\\par }"},
        {"{\\rtf1 Text}\r\n", "{\\rtf1 Text\\par }\r\n"},  // the line end after the brace stays
        {"{\\rtf1 Text\\par }", "{\\rtf1 Text\\par }"},
        {"{\\rtf1 Text\\par\r\n}", "{\\rtf1 Text\\par\r\n}"},
        {"{\\rtf1 a\\\\par}", "{\\rtf1 a\\\\par\\par }"},  // an escaped backslash before "par" is text
        {"{\\rtf1 {\\b fett}}", "{\\rtf1 {\\b fett}\\par }"},
        {"kein rtf", "kein rtf"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.rein);
        EXPECT_EQ(AbsatzEndeSichern(QString::fromLatin1(f.rein)), QString::fromLatin1(f.raus));
    }
}

TEST_F(Langtext, FontSizeAndMarginsAreAppliedAndASecondRunAddsNothing) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    QString text = QStringLiteral("Erste Zeile\nZweite Zeile mit Umlaut ä");
    // The variable goes in as plain text and comes back holding the RTF.
    modZk4_01::LangtextFormatieren(doc, text, -1);
    ASSERT_TRUE(text.startsWith(QLatin1String("{\\rtf")));
    EXPECT_TRUE(text.trimmed().endsWith(QLatin1String("\\par }")) ||
                text.trimmed().endsWith(QLatin1String("\\par\r\n}")) ||
                text.trimmed().endsWith(QLatin1String("\\par}")));
    // Reading into a second document checks the RTF itself and not the state the formatting left
    // in doc.
    QTextDocument gelesen;
    ASSERT_TRUE(zk::rtf::Read(zk::ToAnsi(text), gelesen).ok);
    EXPECT_EQ(gelesen.toPlainText(), QStringLiteral("Erste Zeile\nZweite Zeile mit Umlaut ä"));
    for (QTextBlock b = gelesen.begin(); b.isValid(); b = b.next()) {
        SCOPED_TRACE(b.text().toStdString());
        // The document holds margins in its own units; times kTwipsPerUnit they are twips like the
        // constants. The tolerance of 15 twips leaves room for rounding on the way through the
        // RTF.
        EXPECT_NEAR(b.blockFormat().leftMargin() * zk::rtf::kTwipsPerUnit, modZk4_01::kLangtextRandLinks, 15);
        EXPECT_NEAR(b.blockFormat().rightMargin() * zk::rtf::kTwipsPerUnit, modZk4_01::kLangtextRandRechts,
                    15);
        QTextCursor c(b);
        // charFormat() describes the character before the cursor, so one step forward reads the
        // first character of the paragraph. This needs a paragraph with text; in an empty one the
        // step would lead into the next.
        c.movePosition(QTextCursor::NextCharacter);
        EXPECT_EQ(c.charFormat().font().family(), QStringLiteral("Times New Roman"));
        EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 10.0);
    }
    // This time the input is RTF, and equality of the strings also rules out a second \par at the
    // end.
    QString zweimal = text;
    modZk4_01::LangtextFormatieren(doc, zweimal, -1);
    EXPECT_EQ(zweimal, text);
}

TEST_F(Langtext, WithoutMarginsTheIndentsStayAndWithoutPrintFontOnlyTheFormChanges) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Arial");
    QString text = QStringLiteral("Zeile");
    modZk4_01::LangtextFormatieren(doc, text, 0);
    QTextDocument gelesen;
    ASSERT_TRUE(zk::rtf::Read(zk::ToAnsi(text), gelesen).ok);
    EXPECT_DOUBLE_EQ(gelesen.begin().blockFormat().leftMargin(), 0.0);
    EXPECT_EQ(gelesen.toPlainText(), QStringLiteral("Zeile"));

    // Clearing glPPFont alone is enough, although glPPLTxtFont still names Arial. RTF counts \fs
    // in half points, so \fs30 must still read as 15 points and not as the 10 of the long-text
    // font.
    zk::printSettings().glPPFont.clear();
    QString ohne = QStringLiteral("{\\rtf1\\ansi {\\fonttbl{\\f0 Courier New;}}\\f0\\fs30 Gross}");
    modZk4_01::LangtextFormatieren(doc, ohne, -1);
    QTextDocument g2;
    ASSERT_TRUE(zk::rtf::Read(zk::ToAnsi(ohne), g2).ok);
    EXPECT_EQ(g2.toPlainText(), QStringLiteral("Gross"));
    QTextCursor c(g2.begin());
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 15.0);
}

// What a plain text must come out as: set as it stands, then all of it given
// the long-text font and (with -1) the margins.
QString AlsGanzesFormatiert(const QString& text, qint16 raender) {
    QTextDocument doc;
    doc.setPlainText(text);
    QTextCursor alles(&doc);
    // The merges below act on the selection only; without it they would miss the paragraphs of the
    // text.
    alles.select(QTextCursor::Document);
    QTextCharFormat schrift;
    schrift.setFontFamilies({zk::printSettings().glPPLTxtFont});
    schrift.setFontPointSize(10);
    alles.mergeCharFormat(schrift);
    if (raender == -1) {
        QTextBlockFormat rand;
        rand.setLeftMargin(modZk4_01::kLangtextRandLinks / zk::rtf::kTwipsPerUnit);
        rand.setRightMargin(modZk4_01::kLangtextRandRechts / zk::rtf::kTwipsPerUnit);
        alles.mergeBlockFormat(rand);
    }
    // The expected text needs the same paragraph end as the formatted one, or the two would differ
    // before the last brace.
    return AbsatzEndeSichern(zk::FromAnsi(zk::rtf::Write(doc)));
}

TEST_F(Langtext, PlainTextComesOutAsIfSetAndThenFormattedAsAWhole) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    const char* const texte[] = {
        "",
        "eine Zeile",
        "zwei\nZeilen",
        "CR LF\r\nund ein CR\rallein",
        "\n\nLeerzeilen davor und danach\n\n",
        "Umlaute \xc3\xa4\xc3\xb6\xc3\xbc \xc3\x9f, Zeichen \\ { } und\tTab",
        "\xe2\x82\xac 12,50 \xc3\x97 3 m\xc2\xb2",
    };
    for (const char* t : texte) {
        for (const qint16 raender : {qint16(-1), qint16(0)}) {
            SCOPED_TRACE(testing::Message() << t << " / " << raender);
            QString text = QString::fromUtf8(t);
            // Worked out before the call, because LangtextFormatieren overwrites text.
            const QString erwartet = AlsGanzesFormatiert(text, raender);
            modZk4_01::LangtextFormatieren(doc, text, raender);
            EXPECT_EQ(text.toStdString(), erwartet.toStdString());
        }
    }
}

}  // namespace LangtextFormatTest
