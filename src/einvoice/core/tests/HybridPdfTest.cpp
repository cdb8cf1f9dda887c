// The hybrid PDF: the XML comes back byte for byte, the file is sound, marked
// PDF/A-3 with the hybrid standard's metadata, and its text is the printout's.
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "einvoice/core/HybridPdf.h"
#include "einvoice/core/tests/ERechnungTestSupport.h"

namespace HybridPdfTestDetail {

// True only when all five programs are found. After this check an empty result of Ausfuehren means
// that a program failed or ran out of time, not that it is missing.
bool Werkzeuge() {
    for (const char* w : {"pdfdetach", "pdffonts", "pdfinfo", "pdftotext", "qpdf"})
        if (QStandardPaths::findExecutable(QLatin1String(w)).isEmpty()) return false;
    return true;
}

TEST(HybridPdf, CarriesTheXmlAsAssociatedFileOfAPdfA3) {
    if (!Werkzeuge()) GTEST_SKIP() << "poppler-utils or qpdf not installed";
    const QTemporaryDir tmp;
    const QString gedruckt = tmp.filePath(QStringLiteral("gedruckt.pdf"));
    const QString hybrid = tmp.filePath(QStringLiteral("hybrid.pdf"));
    const QByteArray druck = ERechnungTest::DruckPdf(QStringLiteral("Rechnung 2023-001 Summe 276,00"));
    zk::test::WriteFile(gedruckt, druck);
    // Umlauts, an entity and the final line break are in here because re-encoding or reformatting
    // the XML would change them, and the copy taken out later is compared byte by byte.
    const QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rsm:CrossIndustryInvoice>Ä &amp; ß"
        "</rsm:CrossIndustryInvoice>\n";
    // The time is handed in and fixed in UTC, so the modification date in the metadata can be
    // expected literally, on a computer in any time zone.
    const zk::einvoice::HybridPdfErgebnis h = zk::einvoice::HybridPdf(
        druck, xml, QStringLiteral("Rechnung"), QDateTime(QDate(2023, 10, 22), QTime(9, 30), Qt::UTC));
    ASSERT_TRUE(h.ok()) << h.fehler.toStdString();
    zk::test::WriteFile(hybrid, h.pdf);

    // Ausfuehren accepts only exit code 0. qpdf ends with another code for mere warnings too, so a
    // file it can read but complains about fails here.
    EXPECT_TRUE(ERechnungTest::Ausfuehren(QStringLiteral("qpdf"), {QStringLiteral("--check"), hybrid}))
        << "qpdf --check";
    const auto liste =
        ERechnungTest::Ausfuehren(QStringLiteral("pdfdetach"), {QStringLiteral("-list"), hybrid});
    ASSERT_TRUE(liste);
    EXPECT_TRUE(liste->contains("1: factur-x.xml")) << liste->toStdString();
    const QString zurueck = tmp.filePath(QStringLiteral("zurueck.xml"));
    // pdfdetach counts attachments from 1, and the listing above has shown that number 1 is the
    // XML.
    ASSERT_TRUE(ERechnungTest::Ausfuehren(
        QStringLiteral("pdfdetach"),
        {QStringLiteral("-save"), QStringLiteral("1"), QStringLiteral("-o"), zurueck, hybrid}));
    EXPECT_EQ(zk::test::ReadFile(zurueck), xml);

    const auto info = ERechnungTest::Ausfuehren(QStringLiteral("pdfinfo"), {hybrid});
    ASSERT_TRUE(info);
    EXPECT_TRUE(
        QString::fromUtf8(*info).contains(QRegularExpression(QStringLiteral("PDF version:\\s+1\\.7\\n"))))
        << info->toStdString();
    const auto meta = ERechnungTest::Ausfuehren(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), hybrid});
    ASSERT_TRUE(meta);
    for (const char* teil :
         {"<pdfaid:part>3</pdfaid:part>", "<pdfaid:conformance>B</pdfaid:conformance>",
          "<fx:DocumentFileName>factur-x.xml</fx:DocumentFileName>",
          "<fx:ConformanceLevel>EN 16931</fx:ConformanceLevel>", "<pdfaSchema:prefix>fx</pdfaSchema:prefix>",
          "<xmp:ModifyDate>2023-10-22T09:30:00+00:00</xmp:ModifyDate>"})
        EXPECT_TRUE(meta->contains(teil)) << teil;

    // The association, the relationship and the output intent in the file itself.
    const auto json = ERechnungTest::Ausfuehren(QStringLiteral("qpdf"), {QStringLiteral("--json"), hybrid});
    ASSERT_TRUE(json);
    for (const char* teil : {"\"/AFRelationship\": \"/Alternative\"", "\"/AF\"", "\"/S\": \"/GTS_PDFA1\"",
                             "\"mimetype\": \"text/xml\""})
        EXPECT_TRUE(json->contains(teil)) << teil;

    // PDF/A wants every font embedded: the printout's are, and stay so.
    const auto schriften = ERechnungTest::Ausfuehren(QStringLiteral("pdffonts"), {hybrid});
    ASSERT_TRUE(schriften);
    const QList<QByteArray> zeilen = schriften->trimmed().split('\n');
    // The first two rows are the heading and its dashes, so a document with one font has at least
    // three.
    ASSERT_GT(zeilen.size(), 2) << "no font";
    // The column "emb" is the fourth run of dashes under the heading.
    qsizetype emb = 0;
    // Each pass moves behind the next blank in the row of dashes, so three passes end at the start
    // of the fourth column. Splitting a font's row at its blanks would not do, as a type such as
    // "CID TrueType" contains one itself.
    for (int lauf = 0; lauf < 3; ++lauf) emb = zeilen[1].indexOf(' ', emb) + 1;
    for (qsizetype i = 2; i < zeilen.size(); ++i)
        EXPECT_EQ(zeilen[i].mid(emb, 3), "yes") << zeilen[i].toStdString();

    const auto textVorher =
        ERechnungTest::Ausfuehren(QStringLiteral("pdftotext"), {gedruckt, QStringLiteral("-")});
    const auto textNachher =
        ERechnungTest::Ausfuehren(QStringLiteral("pdftotext"), {hybrid, QStringLiteral("-")});
    ASSERT_TRUE(textVorher && textNachher);
    EXPECT_TRUE(textVorher->contains("Rechnung 2023-001"));
    // Compared with the text of the printout and not with a fixed string, so any change to the
    // visible page text shows, whatever the tool adds in line breaks.
    EXPECT_EQ(*textNachher, *textVorher);
}

TEST(HybridPdf, AFileThatIsNoPdfGivesItsReasonAndNoPdf) {
    // The third input is the beginning of a real PDF: its header is right, but the cross-reference
    // table at the end is cut off. Checking the first bytes alone would let it pass.
    for (const QByteArray& kaputt :
         {QByteArray("kein PDF"), QByteArray(), ERechnungTest::DruckPdf("x").left(200)}) {
        const zk::einvoice::HybridPdfErgebnis h =
            zk::einvoice::HybridPdf(kaputt, "<x/>", QString(), QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
        EXPECT_FALSE(h.ok());
        EXPECT_FALSE(h.fehler.isEmpty());
        // A failure must not hand out a half-built file next to its reason.
        EXPECT_TRUE(h.pdf.isEmpty());
    }
}

}  // namespace HybridPdfTestDetail
