// Failure messages show Qt values as text: the printers reach every test
// through its precompiled header, without an include of their own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

TEST(QtPrinters, QtValuesPrintAsReadableText) {
    EXPECT_EQ(testing::PrintToString(QStringLiteral("Müller & Söhne")), "\"Müller & Söhne\"");
    EXPECT_EQ(testing::PrintToString(QByteArray("PK\x03\x04", 4)), "\"PK\\x03\\x04\" (4 bytes)");
    EXPECT_EQ(testing::PrintToString(QDate(2026, 2, 1)), "01.02.2026");
    EXPECT_EQ(testing::PrintToString(QDate()), "(no date)");
    EXPECT_EQ(testing::PrintToString(QStringList{QStringLiteral("a"), QStringLiteral("b c")}),
              "{\"a\", \"b c\"}");
    EXPECT_EQ(testing::PrintToString(QVariant(12)), "QVariant(int, \"12\")");
    EXPECT_EQ(testing::PrintToString(QVariant()), "QVariant()");
}
