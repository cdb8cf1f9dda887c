// The long-text frame: plain texts composed in it come out as formatting them
// through the document gives them, for every character it takes and every
// paragraph end; what it cannot take goes the long way with the same result.
#include <QTextDocument>

#include <gtest/gtest.h>

#include <optional>

#include "base/core/PrintSettings.h"
#include "documents/core/LangtextFormat.h"
#include "documents/core/LangtextRahmen.h"
#include "testsupport/Fixture.h"

namespace LangtextRahmenTest {

class Rahmen : public zk::test::Fixture {};

QString DurchDasDokument(const QString& text, qint16 raender) {
    QTextDocument doc;
    QString t = text;
    modZk4_01::LangtextFormatieren(doc, t, raender);
    return t;
}

TEST_F(Rahmen, TextsInTheFrameComeOutAsThroughTheDocument) {
    struct Fall {
        const char* text;
        bool imRahmen;  // composed in the frame, not formatted through the document
    };
    const Fall faelle[] = {
        {"eine Zeile", true},
        {"zwei\nZeilen", true},
        {"CR LF\r\nund ein CR\rallein", true},
        {"Absatz\xe2\x80\xa9"
         "ende",
         true},
        {"Umlaute \xc3\xa4\xc3\xb6\xc3\xbc \xc3\x9f \xc3\x84, Zeichen \\ { } und\tTab", true},
        {"3 m\xc2\xb2 \xc3\x97 12,50 \xc2\xb0"
         "C \xc2\xa7 4",
         true},
        {"\xe2\x82\xac 12,50", false},  // outside the upper half of the code page
        {"", false},
        {"\n\nLeerzeilen davor und danach\n\n", false},
        {"Zeile\n", false},
        {"Steuerzeichen \x01 darin", false},
    };
    for (const char* schrift : {"Times New Roman", "Arial"}) {
        zk::printSettings().glPPLTxtFont = QString::fromLatin1(schrift);
        for (const qint16 raender : {qint16(-1), qint16(0)}) {
            QTextDocument doc;
            const std::optional<modZk4_01::LangtextRahmen> rahmen =
                modZk4_01::LangtextRahmen::Ermitteln(doc, raender);
            ASSERT_TRUE(rahmen.has_value()) << schrift;
            modZk4_01::LangtextFormatierer formatierer(raender);
            for (const Fall& f : faelle) {
                SCOPED_TRACE(testing::Message() << schrift << " / " << raender << " / " << f.text);
                const QString text = QString::fromUtf8(f.text);
                const std::string erwartet = DurchDasDokument(text, raender).toStdString();
                const std::optional<QString> imRahmen = rahmen->Rtf(text);
                EXPECT_EQ(imRahmen.has_value(), f.imRahmen);
                if (imRahmen) {
                    EXPECT_EQ(imRahmen->toStdString(), erwartet);
                }
                EXPECT_EQ(formatierer.Formatieren(text).toStdString(), erwartet);
            }
        }
    }
}

TEST_F(Rahmen, RtfAndTextsWithoutPrintFontGoThroughTheDocument) {
    zk::printSettings().glPPLTxtFont = QStringLiteral("Times New Roman");
    modZk4_01::LangtextFormatierer formatierer(-1);
    const QString rtf = DurchDasDokument(QStringLiteral("schon RTF"), 0);
    EXPECT_EQ(formatierer.Formatieren(rtf), DurchDasDokument(rtf, -1));

    zk::printSettings().glPPFont.clear();
    modZk4_01::LangtextFormatierer ohneSchrift(-1);
    EXPECT_EQ(ohneSchrift.Formatieren(QStringLiteral("Zeile\nzwei")),
              DurchDasDokument(QStringLiteral("Zeile\nzwei"), -1));
}

}  // namespace LangtextRahmenTest
