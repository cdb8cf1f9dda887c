// A whole statistics run: collection, printout on the display list, the
// workbook in the export folder and its message, the work file gone; a
// price list without groups refuses the group printout with a message; a
// full disk under the work file stops the run with its reason.
#include <QDir>

#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "documents/core/tests/DialogeTestSupport.h"
#include "grid/core/GridModel.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "statistics/core/StatistikLauf.h"
#include "testsupport/FaultyFileIo.h"

namespace {

using namespace zk::statistics;
using DialogeTest::Pos;

// Runs the whole statistics from the grid to the result and checks what is left on disk. Two
// offers are stored and listed as marked rows; each test then changes the marks or the options and
// starts the run. The result carries the counts, the messages, whether it printed and the path of
// the workbook. Work files and workbooks go to separate folders, so each can be checked for
// leftovers on its own.
class Lauf : public DialogeTest::Projekt {
protected:
    void SetUp() override {
        // The base class has to come first: the folder and the project used below belong to its
        // set-up, and an override does not run it by itself.
        DialogeTest::Projekt::SetUp();
        tmp = folder() + QStringLiteral("/tmp");
        exp = folder() + QStringLiteral("/exp");
        QDir().mkpath(tmp);
        QDir().mkpath(exp);
        zk::folderSettings().glTmpPf = tmp + QStringLiteral("/");
        zk::folderSettings().glExpPf = exp + QStringLiteral("/");
        zk::currentProject().gPreisliste = folder() + QStringLiteral("/PL");
        // The price list is made with no entries. The group run depends on this, as it must refuse
        // for want of groups.
        zk::test::WriteFile(zk::currentProject().gPreisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
        // Quantity 2 at a price of 10, so the article run has to show 20 for article "100".
        anbot(QStringLiteral("A1"), {{QString(), QStringLiteral("100"), 2, 10, 0, 0, 3}});
        anbot(QStringLiteral("A2"), {{QString(), QStringLiteral("200"), 1, 5, 0, 0, 3}});
        grid.setMaxCols(8);
        grid.setMaxRows(2);
        for (int r = 1; r <= 2; ++r) {
            // The text in column 1 is the offer's number, which links the row to the stored offer.
            grid.setText(1, r, QStringLiteral("A%1").arg(r));
            grid.setMarked(r, true);
        }
    }
    QString tmp, exp;
    zk::grid::GridModel grid;
};

TEST_F(Lauf, ArticleRunPrintsWritesTheWorkbookAndLeavesNoWorkFile) {
    StatistikDrLogik l;
    l.modusWaehlen(StatistikModus::Artikel);
    l.optionKlick(kExcel, true);
    const StatistikLaufErgebnis e = StatistikLaufen(grid, l, {QStringLiteral("A"), QString(), 3});
    EXPECT_EQ(e.dokumente, 2);
    EXPECT_EQ(e.saetze, 2);
    EXPECT_TRUE(e.gedruckt);
    // The one message reports the workbook; a successful run adds no other.
    ASSERT_EQ(e.meldungen.size(), 1);
    EXPECT_TRUE(e.meldungen.at(0).text.endsWith(QStringLiteral("Zk4_Anbotsstatistik.xlsx' wurde erstellt.")));
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(e.exceldatei, b).ok());
    // The heading and one row for each of the two articles.
    ASSERT_EQ(b.sheets.at(0).rows.size(), 3u);
    EXPECT_EQ(b.sheets.at(0).cell(1, 0).toString(), QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(b.sheets.at(0).cell(1, 9).toDouble(), 20);
    EXPECT_TRUE(QDir(tmp).entryList(QDir::Files).isEmpty());
}

TEST_F(Lauf, GroupRunWithoutGroupTableSaysSoAndPrintsNothing) {
    StatistikDrLogik l;
    // The options are left as they open, which means commodity groups and no workbook.
    const StatistikLaufErgebnis e = StatistikLaufen(grid, l, {QStringLiteral("A"), QString(), 3});
    EXPECT_FALSE(e.gedruckt);
    ASSERT_EQ(e.meldungen.size(), 1);
    EXPECT_TRUE(
        e.meldungen.at(0).text.startsWith(QStringLiteral("In der Preisliste sind keine Warengruppen")));
    EXPECT_TRUE(e.meldungen.at(0).text.contains(QStringLiteral("Bearbeiten → „Warengruppen“")));
    EXPECT_EQ(e.meldungen.at(0).stil, zk::MsgStyle::vbExclamation);
    // The refusal can also be asked for without a run and must give the same text. The ASSERT
    // guards the access through the arrow below.
    ASSERT_TRUE(StatistikAblehnung(grid, l).has_value());
    EXPECT_EQ(StatistikAblehnung(grid, l)->text, e.meldungen.at(0).text);
    EXPECT_TRUE(QDir(tmp).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(exp).entryList(QDir::Files).isEmpty());
}

TEST_F(Lauf, NoMarkedRowWritesTheHeadingOnlyWorkbook) {
    grid.setMarked(1, false);
    grid.setMarked(2, false);
    StatistikDrLogik l;
    l.modusWaehlen(StatistikModus::Artikel);
    l.optionKlick(kExcel, true);
    // With no row marked there is nothing to print, but the workbook is still written, with its
    // heading as the only row.
    const StatistikLaufErgebnis e = StatistikLaufen(grid, l, {QStringLiteral("A"), QString(), 3});
    EXPECT_FALSE(e.gedruckt);
    zk::workbook::Workbook b;
    ASSERT_TRUE(zk::workbook::ReadWorkbook(e.exceldatei, b).ok());
    EXPECT_EQ(b.sheets.at(0).rows.size(), 1u);
}

TEST_F(Lauf, FullDiskUnderTheWorkFileStopsWithTheReasonAndWritesNoWorkbook) {
    StatistikDrLogik l;
    l.modusWaehlen(StatistikModus::Artikel);
    l.optionKlick(kExcel, true);
    // Declared outside the block so that the result outlives the faulty file access, and the
    // checks below work with normal files again.
    StatistikLaufErgebnis e;
    {
        zk::test::FaultyFileIoScope io;
        // Writes fail from the first one on, so not even one batch of records reaches the work
        // file.
        io->failFrom(zk::test::FaultyFileIo::Op::Write, 1, ENOSPC);
        e = StatistikLaufen(grid, l, {QStringLiteral("A"), QString(), 3});
    }
    EXPECT_FALSE(e.gedruckt);
    ASSERT_EQ(e.meldungen.size(), 1);
    // The message has to contain the system's own text for the error, not just say that the run
    // failed.
    EXPECT_TRUE(e.meldungen.at(0).text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))))
        << e.meldungen.at(0).text.toStdString();
    // The run stops before the workbook: no path in the result and nothing in the export folder.
    EXPECT_TRUE(e.exceldatei.isEmpty());
    EXPECT_TRUE(QDir(tmp).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(exp).entryList(QDir::Files).isEmpty());
}

}  // namespace
