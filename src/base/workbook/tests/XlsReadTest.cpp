/*
 * Builds old-format workbooks in memory with test::Biff8Workbook, writes them to the fixture's
 * folder and checks what ReadWorkbook makes of them. The first two tests read intact files and
 * look at values, positions and day numbers under both date systems. The others hand over a wrong,
 * a shortened and many damaged files and look at the refusal.
 */
#include <gtest/gtest.h>

#include "base/workbook/Workbook.h"
#include "base/workbook/tests/Biff8File.h"
#include "testsupport/Fixture.h"

namespace zk::workbook {
namespace {

using XlsReadTest = test::Fixture;

TEST_F(XlsReadTest, CellsOfEveryKindAndSeveralSheets) {
    // A cell is given as row, column, value and whether it is formatted as a date, counted from 0.
    // Row 1 leaves out column 2 and the second sheet has no cells, so gaps and empty sheets are
    // covered too.
    const std::vector<test::XlsSheet> sheets = {
        {QStringLiteral("Lieferanten"),
         {
             {0, 0, QStringLiteral("Name"), false},
             {0, 1, QStringLiteral("Note"), false},
             {1, 0, QStringLiteral("Bau & Söhne GmbH"), false},
             {1, 1, 1.5, false},
             {1, 3, 42, false},
             {2, 0, QStringLiteral("Name"), false},  // the same shared string again
             {2, 1, true, false},
             {2, 2, false, false},
             {3, 4, 45292.0, true},  // 01.01.2024 shown as a date
         }},
        {QStringLiteral("Leer"), {}},
        {QStringLiteral("Größen"), {{0, 0, -7, false}, {0, 1, 1e-3, false}}},
    };
    test::WriteFile(path("liste.xls"), test::Biff8Workbook(sheets));
    Workbook book;
    const WorkbookResult r = ReadWorkbook(path("liste.xls"), book);
    ASSERT_TRUE(r) << r.message.toStdString();
    ASSERT_EQ(book.sheets.size(), 3u);
    const Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Lieferanten"));
    ASSERT_EQ(s.rows.size(), 4u);
    EXPECT_EQ(s.cell(0, 1).toString(), QStringLiteral("Note"));
    EXPECT_EQ(s.cell(1, 0).toString(), QStringLiteral("Bau & Söhne GmbH"));
    EXPECT_EQ(s.cell(1, 1).toDouble(), 1.5);
    EXPECT_FALSE(s.cell(1, 2).isValid());
    EXPECT_EQ(s.cell(1, 3).toDouble(), 42.0);
    // The row reaches to its last written cell, column 3, so it holds 4 entries, the gap at column
    // 2 among them.
    EXPECT_EQ(s.rows[1].size(), 4u);
    EXPECT_EQ(s.cell(2, 0).toString(), QStringLiteral("Name"));
    // Truth values come back as the numbers 1 and 0 from this kind of file.
    EXPECT_EQ(s.cell(2, 1).toDouble(), 1.0);
    EXPECT_EQ(s.cell(2, 2).toDouble(), 0.0);
    EXPECT_EQ(s.cell(3, 4).typeId(), QMetaType::Double);
    EXPECT_EQ(DateFromSerial(s.cell(3, 4).toDouble()), QDate(2024, 1, 1));
    // With DateCells::AsDates the date-formatted cell comes back as a date, while the plain 1.5
    // stays a double.
    Workbook daten;
    ASSERT_TRUE(ReadWorkbook(path("liste.xls"), daten, DateCells::AsDates));
    EXPECT_EQ(daten.sheets[0].cell(3, 4).toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(daten.sheets[0].cell(1, 1).typeId(), QMetaType::Double);
    EXPECT_EQ(book.sheets[1].name, QStringLiteral("Leer"));
    EXPECT_TRUE(book.sheets[1].rows.empty());
    EXPECT_EQ(book.sheets[2].name, QStringLiteral("Größen"));
    EXPECT_EQ(book.sheets[2].cell(0, 0).toDouble(), -7.0);
    EXPECT_DOUBLE_EQ(book.sheets[2].cell(0, 1).toDouble(), 1e-3);
}

TEST_F(XlsReadTest, DatesOfA1904WorkbookGiveTheSameDayNumbers) {
    // 01.01.2024 counted from 01.01.1904.
    test::WriteFile(path("mac.xls"),
                    test::Biff8Workbook({{QStringLiteral("T"), {{0, 0, 45292.0 - 1462, true}}}}, true));
    // The cell stores 45292 - 1462 = 43830; the reader has to add the 1462 days between the two
    // date systems back.
    Workbook book;
    ASSERT_TRUE(ReadWorkbook(path("mac.xls"), book));
    EXPECT_EQ(book.sheets[0].cell(0, 0).toDouble(), 45292.0);
}

TEST_F(XlsReadTest, ACompoundFileWithoutWorkbookIsNoWorkbook) {
    // So an encrypted workbook looks: a compound file with other streams.
    test::WriteFile(path("geheim.xlsx"), test::Biff8Workbook({{QStringLiteral("T"), {}}}, false,
                                                             QStringLiteral("EncryptedPackage")));
    Workbook book;
    const WorkbookResult r = ReadWorkbook(path("geheim.xlsx"), book);
    EXPECT_EQ(r.error, WorkbookError::Kind);
    EXPECT_TRUE(r.message.contains(QStringLiteral("Kennwort")));
}

TEST_F(XlsReadTest, ACutOffFileIsRefused) {
    const QByteArray whole =
        test::Biff8Workbook({{QStringLiteral("T"), {{0, 0, QStringLiteral("x"), false}}}});
    // The directory entries start at byte 1024, so this cut falls inside the first of them, which
    // is 128 bytes long.
    test::WriteFile(path("kurz.xls"), whole.left(1024 + 100));
    Workbook book;
    const WorkbookResult r = ReadWorkbook(path("kurz.xls"), book);
    EXPECT_FALSE(r);
    EXPECT_TRUE(book.sheets.empty());
}

TEST_F(XlsReadTest, BrokenContainersNeverTakeTheProgramDown) {
    // Every byte of the file header and of the two directory entries set to
    // 0xFF: some of these make the reading library run wild (seen with the
    // address checker); the reading survives them all.
    const QByteArray good =
        test::Biff8Workbook({{QStringLiteral("T"), {{0, 0, QStringLiteral("Wert"), false}}}});
    std::vector<qsizetype> positions;
    // Bytes 0 to 75 and 1024 to 1279 give 332 positions, and so 332 files to read.
    for (qsizetype i = 0; i < 76; ++i) positions.push_back(i);
    for (qsizetype i = 1024; i < 1024 + 256; ++i) positions.push_back(i);
    int refused = 0;
    for (const qsizetype at : positions) {
        // A new copy each round keeps the damage to one position at a time.
        QByteArray bad = good;
        bad[at] = '\xff';
        test::WriteFile(path("kaputt.xls"), bad);
        Workbook book;
        const WorkbookResult r = ReadWorkbook(path("kaputt.xls"), book);
        // Success is allowed, since a changed byte may not matter to the reader. A refusal must
        // bring a message and leave no half-read sheets.
        if (!r) {
            ++refused;
            EXPECT_FALSE(r.message.isEmpty()) << at;
            EXPECT_TRUE(book.sheets.empty()) << at;
        }
    }
    // Without a single refusal the checks inside the loop would have tested nothing.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace zk::workbook
