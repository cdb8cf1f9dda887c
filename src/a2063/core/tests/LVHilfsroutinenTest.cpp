// The number-in-list test and the replacement of typographic characters.
#include <QLocale>

#include <gtest/gtest.h>

#include "a2063/core/LVHilfsroutinen.h"
#include "testsupport/Fixture.h"

namespace LVHilfsroutinenTest {

class LVHilfsroutinen : public zk::test::Fixture {};

TEST_F(LVHilfsroutinen, ANumberIsFoundInItsList) {
    // Both sides are compared as numbers: " 12 " equals "12.0" and "1e1" equals 10. What isn't a
    // number never matches, so "x" isn't found even in "x|y". Empty parts are skipped.
    const struct {
        const char* wert;
        const char* liste;
        bool drin;
    } faelle[] = {
        {"12", "3|12|20", true},
        {"12", "3|x12", false},
        {"", "3|12", false},
        {"12", "", false},
        {"12", "3||12", true},
        {" 12 ", "3| 12.0 ", true},
        {"1.5", "1.50|2", true},
        {"x", "x|y", false},
        {"12", "12a|3", false},
        {"1e1", "10", true},
        {"-3", "3|-3", true},
        {"12", "|", false},
        // Under any locale a comma is no decimal point: these are not numbers.
        {"1,5", "1,9", false},
        {"1,5", "1|1,5", false},
        {"1", "1,9", false},
    };
    // The default locale holds for the whole process, so it is kept here and put back after the
    // loop.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Austria));
    for (const auto& f : faelle)
        EXPECT_EQ(BIBModul01::ZahlInListe(QString::fromUtf8(f.wert), QString::fromUtf8(f.liste)), f.drin)
            << f.wert << " in " << f.liste;
    QLocale::setDefault(vorher);
}

TEST_F(LVHilfsroutinen, TypographicQuotesAndTheDashBecomePlain) {
    // The closing mark ” isn't among the replaced characters and must survive.
    QString text = QString::fromUtf8("„Wort“ – rechts” bleibt");
    EXPECT_EQ(BIBModul01::SonderzeichenErsetzen(text), QString::fromUtf8("\"Wort\" - rechts” bleibt"));
    // The text passed in is changed too, not only the returned one.
    EXPECT_EQ(text, QString::fromUtf8("\"Wort\" - rechts” bleibt"));
}

}  // namespace LVHilfsroutinenTest
