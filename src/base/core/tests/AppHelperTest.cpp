/*
 * Checks the placeholder filling and text replacement of AppHelper, and the lookup and loading of
 * the numbered texts in TextCatalogue. The catalogue tests each make their own object, so texts
 * loaded in one do not reach the other.
 */
#include <gtest/gtest.h>

#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"

namespace {

using zk::AppHelper;

TEST(AppHelper, FillsNumberedPlaceholders) {
    // Values count from 1: "{2}-{1}" with "a" and "b" gives "b-a". A number from 1 to 5 without a
    // value becomes empty, while {0}, {6} and {12} stay as written.
    struct Case {
        const char* format;
        QVariantList values;
        const char* expected;
    } const cases[] = {
        {"Error Retry Cnt = {1}", {3}, "Error Retry Cnt = 3"},
        {"{2}-{1}", {QStringLiteral("a"), QStringLiteral("b")}, "b-a"},
        {"{1}{1}", {7}, "77"},
        {"fehlt: {3}.", {1}, "fehlt: ."},               // no value: empty text
        {"{0} {6} {x} {12}", {1}, "{0} {6} {x} {12}"},  // not a placeholder
        {"Wert={1}", {2.5}, "Wert=2.5"},                // "." whatever the locale
        {"{1}", {QDate(2026, 3, 4)}, "04.03.2026"},
        {"{1}", {QDateTime(QDate(2026, 3, 4), QTime(9, 5, 7))}, "04.03.2026 09:05:07"},
        {"{1}|{2}", {true, false}, "Wahr|Falsch"},
        {"{5}", {1, 2, 3, 4, QStringLiteral("fünf")}, "fünf"},
        {"{1", {1}, "{1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppHelper::FillPlaceholders(QString::fromUtf8(c.format), c.values),
                  QString::fromUtf8(c.expected))
            << c.format;
}

TEST(AppHelper, ReplaceLeavesTextAloneForAnEmptyPattern) {
    EXPECT_EQ(AppHelper::Replace(QStringLiteral("a|b|c"), QStringLiteral("|"), QStringLiteral("\r\n")),
              QStringLiteral("a\r\nb\r\nc"));
    // QString::replace finds an empty pattern at every position and would give "xaxbxcx".
    EXPECT_EQ(AppHelper::Replace(QStringLiteral("abc"), QString(), QStringLiteral("x")),
              QStringLiteral("abc"));
}

TEST(TextCatalogue, ReadsTheBuiltInGermanTexts) {
    zk::TextCatalogue catalogue;
    EXPECT_EQ(catalogue.text(3880), QStringLiteral("Ja"));
    EXPECT_EQ(catalogue.text(21160), QStringLiteral("Sonntag"));
}

TEST(TextCatalogue, ParsesTheResourceFormat) {
    zk::TextCatalogue catalogue;
    catalogue.load(
        QStringLiteral("# Kommentar\r\n42\tZeile 1\\nZeile 2\r\n43\tälter\n43\tneuer\nkaputt\n\t\n"));
    EXPECT_EQ(catalogue.text(42), QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(catalogue.text(43), QStringLiteral("neuer"));
    EXPECT_FALSE(catalogue.has(999999));
    EXPECT_EQ(catalogue.text(999999), QStringLiteral("[Text 999999]"));
}

}  // namespace
