// Placeholders filled into an RTF source: one pass, values escaped, so
// what prints is exactly the value, whatever characters it holds.
#include <gtest/gtest.h>

#include <QTextDocument>

#include "richtext/core/RtfPlaceholders.h"
#include "richtext/core/RtfReader.h"

namespace RtfPlaceholdersTestDetail {

// Values are filled into RTF sources and the outcome is checked from two sides. The first test
// sends the filled source through the reader with Gedruckt, so escaping and reading have to cancel
// each other out; the other tests compare the raw bytes of FillPlaceholders and EscapeValue.
// Gedruckt reports a failed read without stopping, so the text comparison after it still runs.
QString Gedruckt(const QByteArray& rtf) {
    QTextDocument doc;
    const zk::rtf::RtfReadResult r = zk::rtf::Read(rtf, doc);
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    return doc.toPlainText();
}

TEST(RtfPlaceholders, EveryValuePrintsAsItStands) {
    const QString werte[] = {
        QStringLiteral("Huber & Söhne"),    QStringLiteral("C:\\Projekte\\2026\\"),
        QStringLiteral("/home/bau/{alt}/"), QStringLiteral("Preis 10 €, Ω-Profil"),
        QStringLiteral("}{\\par\\b fett"),  QStringLiteral("Straße 1\tTür 2"),
    };
    for (const QString& wert : werte) {
        SCOPED_TRACE(wert.toStdString());
        const QByteArray rtf =
            zk::rtf::FillPlaceholders("{\\rtf1\\ansi Kunde: <NAME1>.}", {{"<NAME1>", wert}});
        EXPECT_EQ(Gedruckt(rtf), QStringLiteral("Kunde: ") + wert + QLatin1Char('.'));
    }
}

TEST(RtfPlaceholders, OnePassEveryOccurrenceValuesNeverScannedAgain) {
    // The value of <NAME1> is itself a placeholder name and has to stay as it is. <NR> and <NRX>
    // differ only before the closing bracket, the empty name must match nowhere, and the cut-off
    // <NA at the end is copied unchanged.
    const std::vector<zk::rtf::Placeholder> werte = {{"<NAME1>", "<UIDNR>"},
                                                     {"<UIDNR>", "ATU12345678"},
                                                     {"<NR>", "0007"},
                                                     {"<NRX>", "lang"},
                                                     {"", "leer"}};
    EXPECT_EQ(zk::rtf::FillPlaceholders("<NAME1> <UIDNR> <NR><NRX> <NR> <NA", werte),
              QByteArray("<UIDNR> ATU12345678 0007lang 0007 <NA"));
    EXPECT_EQ(zk::rtf::FillPlaceholders("ohne", {}), QByteArray("ohne"));
}

TEST(RtfPlaceholders, EscapesByCharacterClass) {
    EXPECT_EQ(zk::rtf::EscapeValue(QStringLiteral("a\\b{c}")), QByteArray("a\\\\b\\{c\\}"));
    EXPECT_EQ(zk::rtf::EscapeValue(QStringLiteral("ä€")), QByteArray("\\'e4\\'80"));
    EXPECT_EQ(zk::rtf::EscapeValue(QString(QChar(0x03A9))), QByteArray("\\u937?"));
    EXPECT_EQ(zk::rtf::EscapeValue(QString(QChar(0xFB01))), QByteArray("\\u-1279?"));
    // The space after \line only ends the control word; U+0001 is dropped.
    EXPECT_EQ(zk::rtf::EscapeValue(QStringLiteral("x\ny\x01")), QByteArray("x\\line y"));
}

}  // namespace RtfPlaceholdersTestDetail
