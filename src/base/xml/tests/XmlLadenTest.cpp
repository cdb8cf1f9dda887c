// Loading an XML file for a caller that shows the reason of a failure.
#include <gtest/gtest.h>

#include "base/xml/XmlDocument.h"
#include "base/xml/XmlLaden.h"
#include "testsupport/Fixture.h"

namespace XmlLadenTest {

class XmlLaden : public zk::test::Fixture {};

TEST_F(XmlLaden, LoadsAWellFormedFileSilently) {
    zk::test::WriteFile(path("gut.xml"), "<?xml version=\"1.0\"?>\r\n<a><b>1</b></a>\r\n");
    pugi::xml_document doc;
    EXPECT_TRUE(BIBModul01::XMLLaden(doc, path("gut.xml")));
    EXPECT_STREQ(doc.child("a").child("b").text().get(), "1");
}

TEST_F(XmlLaden, ReportsTheLineAndPositionOfAParseError) {
    zk::test::WriteFile(path("kaputt.xml"), "<a>\r\n  <b>1</c>\r\n</a>\r\n");
    // The expected text is registered before the call, because the box is shown while XMLLaden
    // runs.
    ui().expectMessage(QStringLiteral("Zeile #: 2"));
    pugi::xml_document doc;
    EXPECT_FALSE(BIBModul01::XMLLaden(doc, path("kaputt.xml")));
    const QString bericht = ui().shownMessages().back().text;
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Error #: "))) << bericht.toStdString();
    // Of the three blanks one belongs to the label and two are the line's own indentation: the
    // quote keeps leading blanks and leaves out the line end.
    EXPECT_TRUE(bericht.contains(QStringLiteral("\r\nSource Text:   <b>1</c>\r\n"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Document URL: file://"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.endsWith(QStringLiteral("\r\n")));
}

TEST_F(XmlLaden, AMissingFileIsReportedWithoutAPosition) {
    // Without a place in the text all three numbers are 0. A real error counts its line and its
    // position in the line from 1, so the two cannot be confused.
    ui().expectMessage(QStringLiteral("Zeile #: 0\r\nPosition in Zeile: 0\r\nPosition In File: 0"));
    pugi::xml_document doc;
    EXPECT_FALSE(BIBModul01::XMLLaden(doc, path("fehlt.xml")));
}

// A long one-line document with its error near the end: the report quotes a
// short piece around the error, not the line, and still names the true place.
TEST_F(XmlLaden, QuotesOnlyAShortPieceOfALongLine) {
    QByteArray doc = "<a>";
    // Each round adds 9 bytes, so with the opening tag the faulty tail starts at byte 1800003.
    for (int i = 0; i < 200000; ++i) doc += "<b>\xc3\xa4</b>";  // "ä", two bytes each
    const qint64 ende = doc.size();
    doc += "<b></c></a>";
    pugi::xml_document probe;
    // The layer itself is asked for the offset, so the report is checked against its answer and
    // not against a fixed number. The ASSERT below makes sure that it lies in the tail.
    const qint64 fehler = zk::xml::LoadXml(probe, doc).offset;
    ASSERT_GT(fehler, ende);
    zk::test::WriteFile(path("lang.xml"), doc);
    ui().expectMessage(QStringLiteral("Zeile #: 1"));
    pugi::xml_document d;
    EXPECT_FALSE(BIBModul01::XMLLaden(d, path("lang.xml")));
    const QString bericht = ui().shownMessages().back().text;
    EXPECT_LT(bericht.size(), 400) << "the line has " << doc.size() << " bytes";
    // The position in the file counts from 0, the one in the line from 1. With a single line they
    // differ by exactly one, and both count bytes: every "ä" before the error counts twice.
    EXPECT_TRUE(bericht.contains(QStringLiteral("Position In File: %1\r\n").arg(fehler)))
        << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Position in Zeile: %1\r\n").arg(fehler + 1)))
        << bericht.toStdString();
    const qsizetype quelle = bericht.indexOf(QStringLiteral("Source Text: "));
    // 13 is the length of "Source Text: "; the quote runs from there to the next line end.
    const QString zitat =
        bericht.mid(quelle + 13, bericht.indexOf(QStringLiteral("\r\n"), quelle) - quelle - 13);
    EXPECT_TRUE(zitat.startsWith(QChar(0x2026))) << zitat.toStdString();
    EXPECT_TRUE(zitat.endsWith(QStringLiteral("<b></c></a>"))) << zitat.toStdString();
    // 40 characters on either side and a "…" for each cut end make 82 at most.
    EXPECT_LE(zitat.size(), 82) << zitat.toStdString();
    // U+FFFD is what decoding half of an "ä" would leave, so its absence shows that the cut fell
    // between two characters.
    EXPECT_FALSE(zitat.contains(QChar(0xFFFD))) << "cut between characters: " << zitat.toStdString();
}

// The quote is cut at both ends around an error in the middle of a line, and
// a short line is quoted whole.
TEST_F(XmlLaden, CutsTheQuoteAroundTheErrorOffset) {
    const QByteArray zeile = QByteArray(300, 'x') + "<!>" + QByteArray(300, 'y');
    // Offset 302 is the ">" (300 is "<", 301 is "!"). The 40 characters before it are 38 "x" and
    // "<!", the 40 from it on are ">" and 39 "y".
    const QString bericht =
        BIBModul01::XmlFehlerBericht(6, QStringLiteral("Fehler"), 302, zeile + "\r\n", "/t.xml");
    EXPECT_TRUE(bericht.contains(QStringLiteral("Source Text: ") + QChar(0x2026) + QString(38, 'x') +
                                 QStringLiteral("<!>") + QString(39, 'y') + QChar(0x2026) +
                                 QStringLiteral("\r\n")))
        << bericht.toStdString();
    // Offset 5 is the ">" of "<b>": the second line starts at 3, so the position in the line is 5
    // - 3 + 1 = 3.
    EXPECT_TRUE(BIBModul01::XmlFehlerBericht(6, QStringLiteral("Fehler"), 5, "a\r\n<b>\r\nc", "/t.xml")
                    .contains(QStringLiteral("Zeile #: 2\r\nPosition in Zeile: 3\r\nPosition In File: 5\r\n"
                                             "Source Text: <b>\r\n")));
}

}  // namespace XmlLadenTest
