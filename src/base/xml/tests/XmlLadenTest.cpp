// Loading an XML file for a caller that shows the reason of a failure.
#include <gtest/gtest.h>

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
    ui().expectMessage(QStringLiteral("Zeile #: 2"));
    pugi::xml_document doc;
    EXPECT_FALSE(BIBModul01::XMLLaden(doc, path("kaputt.xml")));
    const QString bericht = ui().shownMessages().back().text;
    EXPECT_TRUE(bericht.startsWith(QStringLiteral("Error #: "))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("\r\nSource Text:   <b>1</c>\r\n"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.contains(QStringLiteral("Document URL: file://"))) << bericht.toStdString();
    EXPECT_TRUE(bericht.endsWith(QStringLiteral("\r\n")));
}

TEST_F(XmlLaden, AMissingFileIsReportedWithoutAPosition) {
    ui().expectMessage(QStringLiteral("Zeile #: 0\r\nPosition in Zeile: 0\r\nPosition In File: 0"));
    pugi::xml_document doc;
    EXPECT_FALSE(BIBModul01::XMLLaden(doc, path("fehlt.xml")));
}

}  // namespace XmlLadenTest
