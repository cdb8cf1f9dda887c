// The grid's Excel export, read back by openpyxl and by our own reader.
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "base/workbook/tests/OpenpyxlRead.h"
#include "grid/ui/GridExcelExport.h"
#include "testsupport/Fixture.h"

namespace zk::grid {
namespace {

class GridExcelExportTest : public test::Fixture {
protected:
    GridExcelExportTest() {
        grid.setMaxCols(5);
        grid.setMaxRows(4);
        ColumnFormat zahl;
        zahl.cellType = CellType::Float;
        zahl.decimals = 2;
        grid.setColFormat(2, zahl);
        ColumnFormat haken;
        haken.cellType = CellType::CheckBox;
        grid.setColFormat(4, haken);
        grid.setText(1, 0, QStringLiteral("Firma"));
        grid.setText(2, 0, QStringLiteral("Umsatz"));
        grid.setText(3, 0, QStringLiteral("Notiz"));
        grid.setText(4, 0, QStringLiteral("Aktiv"));
        grid.setText(5, 0, QStringLiteral("Ort"));
        grid.setColWidth(1, 24);
        grid.setColWidth(5, 15);
        grid.setColHidden(3, true);
        const QStringList firmen = {QStringLiteral("Bäckerei Öztürk"), QStringLiteral("Groß & Söhne"),
                                    QStringLiteral("verborgen"), QStringLiteral("Müller")};
        const QStringList umsatz = {QStringLiteral("1.234,50"), QStringLiteral("-0,75"), QStringLiteral("9"),
                                    QString()};
        const QStringList aktiv = {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"), QString()};
        const QStringList orte = {QStringLiteral("Graz"), QString(), QStringLiteral("Linz"),
                                  QStringLiteral("Wien")};
        for (int r = 1; r <= 4; ++r) {
            grid.setText(1, r, firmen[r - 1]);
            grid.setText(2, r, umsatz[r - 1]);
            grid.setText(3, r, QStringLiteral("intern"));
            grid.setText(4, r, aktiv[r - 1]);
            grid.setText(5, r, orte[r - 1]);
        }
        grid.setRowHidden(3, true);
    }
    GridModel grid;
};

TEST_F(GridExcelExportTest, ShownCellsReadBackWithOpenpyxl) {
    QString written;
    const workbook::WorkbookResult r = ExportToExcel(grid, path("Zk4_Rechnungsstatistik.XLS"),
                                                     QStringLiteral("Rechnungsstatistik"), &written);
    ASSERT_TRUE(r) << r.message.toStdString();
    EXPECT_EQ(written, path("Zk4_Rechnungsstatistik.xlsx"));

    QJsonArray sheets;
    QString problem;
    ASSERT_TRUE(test::ReadWithOpenpyxl(written, sheets, problem))
        << "python3-openpyxl is needed: " << problem.toStdString();
    ASSERT_EQ(sheets.size(), 1);
    const QJsonObject sheet = sheets[0].toObject();
    EXPECT_EQ(sheet["name"].toString(), QStringLiteral("Rechnungsstatistik"));
    const QJsonArray rows = sheet["rows"].toArray();
    ASSERT_EQ(rows.size(), 4);  // titles and the three shown rows
    auto cell = [&](int row, int col) { return rows[row].toArray()[col].toObject(); };
    ASSERT_EQ(rows[0].toArray().size(), 4);  // the hidden column is left out
    EXPECT_EQ(cell(0, 0)["v"].toString(), QStringLiteral("Firma"));
    EXPECT_EQ(cell(0, 3)["v"].toString(), QStringLiteral("Ort"));
    EXPECT_TRUE(cell(0, 1)["b"].toBool());
    EXPECT_FALSE(cell(1, 0)["b"].toBool());
    EXPECT_EQ(cell(1, 0)["v"].toString(), QStringLiteral("Bäckerei Öztürk"));
    EXPECT_EQ(cell(1, 1)["v"].toDouble(), 1234.5);
    EXPECT_EQ(cell(1, 2)["v"].toDouble(), 1.0);
    EXPECT_EQ(cell(2, 0)["v"].toString(), QStringLiteral("Groß & Söhne"));
    EXPECT_EQ(cell(2, 1)["v"].toDouble(), -0.75);
    EXPECT_EQ(cell(2, 2)["v"].toDouble(), 0.0);
    EXPECT_TRUE(cell(2, 3)["v"].isNull());  // an empty cell
    EXPECT_EQ(cell(3, 0)["v"].toString(), QStringLiteral("Müller"));
    EXPECT_TRUE(cell(3, 1)["v"].isNull());
    EXPECT_EQ(cell(3, 2)["v"].toDouble(), 0.0);  // an unticked check box
    const QJsonObject widths = sheet["widths"].toObject();
    EXPECT_NEAR(widths["A"].toDouble(), 24, 1);
    EXPECT_NEAR(widths["D"].toDouble(), 15, 1);
}

TEST_F(GridExcelExportTest, ShownCellsReadBackWithOurReader) {
    // The contact query names its file without an extension: none is added.
    QString written;
    ASSERT_TRUE(ExportToExcel(grid, path("Kontakte"), QStringLiteral("Kontakte"), &written));
    EXPECT_EQ(written, path("Kontakte"));
    workbook::Workbook book;
    ASSERT_TRUE(workbook::ReadWorkbook(written, book));
    ASSERT_EQ(book.sheets.size(), 1u);
    const workbook::Sheet& s = book.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Kontakte"));
    ASSERT_EQ(s.rows.size(), 4u);
    EXPECT_EQ(s.cell(0, 1).toString(), QStringLiteral("Umsatz"));
    EXPECT_EQ(s.cell(1, 0).toString(), QStringLiteral("Bäckerei Öztürk"));
    EXPECT_EQ(s.cell(1, 1).toDouble(), 1234.5);
    EXPECT_EQ(s.cell(1, 3).toString(), QStringLiteral("Graz"));
    EXPECT_EQ(s.cell(2, 2).toDouble(), 0.0);
    EXPECT_FALSE(s.cell(2, 3).isValid());
    EXPECT_EQ(s.cell(3, 3).toString(), QStringLiteral("Wien"));
}

TEST_F(GridExcelExportTest, AGridWithoutTitlesStartsWithItsFirstRow) {
    for (int c = 1; c <= grid.maxCols(); ++c) grid.setText(c, 0, QString());
    ASSERT_TRUE(ExportToExcel(grid, path("Gruppen.xlsx"), QString()));
    workbook::Workbook book;
    ASSERT_TRUE(workbook::ReadWorkbook(path("Gruppen.xlsx"), book));
    EXPECT_EQ(book.sheets[0].name, QStringLiteral("Tabelle1"));
    EXPECT_EQ(book.sheets[0].cell(0, 0).toString(), QStringLiteral("Bäckerei Öztürk"));
    EXPECT_EQ(book.sheets[0].rows.size(), 3u);
}

TEST_F(GridExcelExportTest, AFailedExportSaysSoAndLeavesTheOldFile) {
    test::WriteFile(path("alt.xlsx"), "alter Inhalt");
    grid.setText(1, 1, QString(workbook::kMaxTextLength + 1, u'x'));
    const workbook::WorkbookResult tooLong = ExportToExcel(grid, path("alt.xlsx"), QStringLiteral("Anbote"));
    EXPECT_FALSE(tooLong);
    EXPECT_FALSE(tooLong.message.isEmpty());
    EXPECT_EQ(test::ReadFile(path("alt.xlsx")), QByteArray("alter Inhalt"));
    EXPECT_FALSE(ExportToExcel(grid, path("fehlt/Anbote"), QStringLiteral("Anbote")));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("alt.xlsx")});
}

}  // namespace
}  // namespace zk::grid
