// Every row of the extension table: a new file has exactly its reserved
// records, zero bytes and the header of the row; the lookup finds the row by
// the path's last four characters in any letter case.
#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/core/QuickPak.h"
#include "base/storage/ExtensionTable.h"
#include "base/storage/tests/StoreTestSupport.h"
#include "testsupport/Fixture.h"

namespace ExtensionTableTestDetail {

using zk::storage::DateiArt;

// The table's rows are the test parameters, so a wrong row fails under its own name while the
// others still run.
class NewFileOfEveryKind : public zk::test::Fixture, public ::testing::WithParamInterface<DateiArt> {};

TEST_P(NewFileOfEveryKind, HasItsReservedRecordsAndHeader) {
    const DateiArt row = GetParam();
    // Both names must be set before the open, because creating the file writes them into the
    // header compared below. Their umlauts bring the encoding into the comparison: Ä must arrive
    // as the single byte C4 and ö as F6.
    zk::programIdentity().glUsr = QStringLiteral("ANDRÄ");
    zk::programIdentity().gFirma = QStringLiteral("Bau & Söhne GmbH");
    const QString file = path(QStringLiteral("daten") + QString::fromLatin1(row.extension));

    // Nothing has written this path yet, so the open itself has to create the file.
    StoreTest::Opened o = StoreTest::Open(file, 100);
    ASSERT_GT(o.channel, 0);
    // A new file ends with its reserved records: a row whose data starts at record 6 reports 5
    // here.
    EXPECT_EQ(o.last, row.firstRecord - 1);
    EXPECT_FALSE(o.wasOpen);
    QString name;
    qint16 length = 0, mode = 0, first = 0, format = 0;
    BIBModul01::DB_KanalInfo(o.channel, &name, &length, &mode, &first, &format);
    // The name comes back padded with blanks to 255 characters, hence the trimming before it is
    // compared with the path.
    EXPECT_EQ(name.size(), 255);
    EXPECT_EQ(name.trimmed(), file);
    EXPECT_EQ(length, row.recordLength);
    EXPECT_EQ(mode, 100);
    EXPECT_EQ(first, row.firstRecord);
    EXPECT_EQ(format, 710);
    StoreTest::Close(o);

    // The size follows from the row: 512-byte records with data from record 6 on give 5 * 512 =
    // 2560 zero bytes.
    QByteArray expected(static_cast<qsizetype>(row.recordLength) * (row.firstRecord - 1), '\0');
    const auto day = static_cast<qint16>(zk::Date2Num());
    // Only the first 64 bytes differ from zero; a stray byte anywhere behind them fails the
    // comparison.
    expected.replace(0, 64,
                     StoreTest::HeaderBytes(row.firstRecord - 1, row.firstRecord, 710, row.recordLength, day,
                                            "ANDR\xC4", "Bau & S\xF6hne GmbH"));
    EXPECT_EQ(zk::test::ReadFile(file), expected);
}

// Both calls must give iterators into the same table, since they form one range.
INSTANTIATE_TEST_SUITE_P(AllRows, NewFileOfEveryKind,
                         ::testing::ValuesIn(zk::storage::ExtensionTable().begin(),
                                             zk::storage::ExtensionTable().end()),
                         [](const ::testing::TestParamInfo<DateiArt>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // leading dot is skipped: ".Z5A" becomes "Z5A".
                             return std::string(info.param.extension + 1);
                         });

TEST(ExtensionLookup, FindsEveryRowInAnyLetterCase) {
    // The exact count makes a row added or dropped by accident fail; a deliberate change of the
    // table has to change it too.
    EXPECT_EQ(zk::storage::ExtensionTable().size(), 76u);
    for (const DateiArt& row : zk::storage::ExtensionTable()) {
        const QString ext = QString::fromLatin1(row.extension);
        for (const QString& form : {ext, ext.toUpper(), ext.toLower()}) {
            const auto found = zk::storage::LookupExtension(QStringLiteral("/p/x") + form);
            ASSERT_TRUE(found.has_value()) << form.toStdString();
            // The row must come back in the table's own spelling, whatever was asked for. Two rows
            // differing only in letter case would fail here, because their upper-case forms are
            // the same and can find only one of them.
            EXPECT_STREQ(found->extension, row.extension);
        }
    }
    struct Case {
        const char* path;
        const char* row;  // nullptr: not in the table
    } const cases[] = {
        {"/p/ANGEBOT.z5a", ".Z5A"}, {"/p/A.ZKF", ".ZkF"}, {"/p/A.zki", ".ZkI"}, {"/p/A.XYZ", nullptr},
        {"/p/A.Z5", nullptr},       {"Z5A", nullptr},     {"/p/AZ5A", nullptr},
    };
    // The misses each break the four-character rule differently: "/p/A.Z5" ends in "A.Z5", "Z5A"
    // has only three characters, and "/p/AZ5A" has no dot in front of its last three.
    for (const Case& c : cases) {
        const auto found = zk::storage::LookupExtension(QString::fromLatin1(c.path));
        ASSERT_EQ(found.has_value(), c.row != nullptr) << c.path;
        if (c.row != nullptr) {
            EXPECT_STREQ(found->extension, c.row) << c.path;
        }
    }
}

}  // namespace ExtensionTableTestDetail
