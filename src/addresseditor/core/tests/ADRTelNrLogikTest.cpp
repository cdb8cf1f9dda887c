// Splitting and composing telephone numbers: the dialog's examples, the end
// of the country code, and a round trip for every code of the list.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRTelNrLogik.h"

namespace ADRTelNrLogikTest {

TEST(TelNr, SplitsIntoItsFourParts) {
    const struct {
        const char* text;
        const char* land;
        const char* vorwahl;
        const char* nummer;
        const char* durchwahl;
    } faelle[] = {
        {"+43 (662) 123456 - 12", "43", "662", "123456", "12"},
        {"123456-7", "", "", "123456", "7"},
        {"", "", "", "", ""},
        {"   ", "", "", "", ""},
        {"+43123456", "43", "", "123456", ""},  // composed without an area code
        {"+7123456", "7", "", "123456", ""},    // the one-digit code of the list
        {"+423123", "423", "", "123", ""},      // a three-digit code
        {"+99912345", "999", "", "12345", ""},  // no code of the list: three digits
        {"+43", "43", "", "", ""},
        {"Tel. +49 (30) 1 - 2", "49", "30", "1", "2"},  // text before "+" is dropped
        {"(0662) 44", "", "0662", "44", ""},
        {"+43 ( 662 ) 5", "43", " 662 ", "5", ""},  // the area code is not trimmed
        {"12) 34 (5", "", "", "12) 34 (5", ""},     // ")" before "(": no area code
        {" - 5", "", "", "", "5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const TelNrTeile t = ADRTelNrLogik::TelNrZerlegen(QString::fromUtf8(f.text));
        EXPECT_EQ(t.land, QString::fromUtf8(f.land));
        EXPECT_EQ(t.vorwahl, QString::fromUtf8(f.vorwahl));
        EXPECT_EQ(t.nummer, QString::fromUtf8(f.nummer));
        EXPECT_EQ(t.durchwahl, QString::fromUtf8(f.durchwahl));
    }
}

TEST(TelNr, ComposesFromTheParts) {
    const struct {
        TelNrTeile teile;
        const char* text;
    } faelle[] = {
        {{"43", "662", "123456", "12"}, "+43 (662) 123456 - 12"},
        {{"", "", "123456", "7"}, "123456 - 7"},
        {{"", "", "", "5"}, " - 5"},
        {{"43", "", "123456", ""}, "+43123456"},
        {{"7   ", "", "123", ""}, "+7123"},
        {{"", "662", "", ""}, " (662) "},
        {{"", "", "", ""}, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ADRTelNrLogik::TelNrZusammensetzen(f.teile), QString::fromUtf8(f.text));
}

TEST(TelNr, EveryCodeOfTheListComesBackWithAndWithoutAreaCode) {
    const QList<LandesVorwahl> liste = ADRTelNrLogik::Vorwahlen();
    ASSERT_EQ(liste.size(), 14);
    EXPECT_EQ(liste.first().code, QStringLiteral("7   "));
    for (const LandesVorwahl& v : liste) {
        for (const char* vorwahl : {"", "662"}) {
            const TelNrTeile ein{v.code, QString::fromUtf8(vorwahl), QStringLiteral("0123456"),
                                 QStringLiteral("9")};
            const QString text = ADRTelNrLogik::TelNrZusammensetzen(ein);
            const TelNrTeile aus = ADRTelNrLogik::TelNrZerlegen(text);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(aus.land, v.code.trimmed());
            EXPECT_EQ(aus.vorwahl, QString::fromUtf8(vorwahl));
            EXPECT_EQ(aus.nummer, QStringLiteral("0123456"));
            EXPECT_EQ(aus.durchwahl, QStringLiteral("9"));
            EXPECT_EQ(ADRTelNrLogik::TelNrZusammensetzen(aus), text);
        }
    }
}

}  // namespace ADRTelNrLogikTest
