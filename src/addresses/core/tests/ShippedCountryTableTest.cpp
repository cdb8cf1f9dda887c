// The country table the program ships in its program folder reads as the
// address store expects: German names, three-letter codes, umlauts intact.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "addresses/core/CountryTable.h"
#include "testsupport/SourceTree.h"

namespace ShippedCountryTableTest {

TEST(ShippedCountryTable, GivesGermanNamesAndAlpha3Codes) {
    // Resolved as text: the test data folder itself need not exist.
    const QString file = QDir::cleanPath(
        zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../../../resources/ADR_Laendercodes.csv"));
    ASSERT_TRUE(QFile::exists(file));
    zk::adr::CountryTable table;
    table.load(file, QStringLiteral("Austria"), QStringLiteral("Deutschland"));
    EXPECT_GT(table.size(), 240);
    EXPECT_LE(table.size(), zk::adr::CountryTable::kMaxZeilen);

    QString other;
    EXPECT_EQ(table.name(1, QStringLiteral("AT"), other), QStringLiteral("Österreich"));
    EXPECT_EQ(other, QStringLiteral("AUT"));
    EXPECT_EQ(table.name(2, QStringLiteral("DEU"), other), QStringLiteral("Deutschland"));
    EXPECT_EQ(other, QStringLiteral("DE"));
    EXPECT_EQ(table.id3(QStringLiteral("CH")), QStringLiteral("CHE"));
    EXPECT_EQ(table.codeOfName(QStringLiteral("frankreich")), QStringLiteral("FR"));
}

}  // namespace ShippedCountryTableTest
