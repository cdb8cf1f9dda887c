// The cost-centre workbook: captions from row 3, rows without a code left
// out, and a file that is no workbook.
#include <gtest/gtest.h>

#include <QFile>

#include "base/core/FolderSettings.h"
#include "base/workbook/Workbook.h"
#include "internal/core/LizKostenstellen.h"
#include "testsupport/Fixture.h"
#include "ui/core/Desktop.h"

namespace LizKostenstellenTestDetail {

// Stands in for the desktop and counts the beeps, so a test can read desktop->beeps to see whether
// the reader complained.
struct ZaehlDesktop : zk::Desktop {
    int beeps = 0;
    void beep() override { ++beeps; }
};

class Kostenstellen : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder() + QStringLiteral("/"); }
    QString datei() const { return folder() + QStringLiteral("/Kostenstellen_Dravik.xls"); }
    // The fixture object is built anew for each test, so the count starts at 0 every time.
    zk::DesktopSlot::Scope<ZaehlDesktop> desktop;
};

TEST_F(Kostenstellen, ThirtyFiveListedRowsUnderTheCaptionsOfRowThree) {
    zk::workbook::Workbook book;
    zk::workbook::Sheet s;
    s.rows.push_back({QStringLiteral("Liste der Kostenstellen")});
    s.rows.push_back({});
    s.rows.push_back({QString(), QStringLiteral("Bezeichnung"), QStringLiteral("Kst.")});
    // Three rows stand above, so i is the row's own number in the sheet. Rows 4 to 40 are 37, and
    // 10 and 20 carry no code, which leaves 35.
    for (int i = 4; i <= 40; ++i) {
        const bool ohne = i == 10 || i == 20;
        s.rows.push_back(
            {QString(), QStringLiteral("Stelle %1").arg(i), ohne ? QString() : QStringLiteral("K%1").arg(i)});
    }
    book.sheets.push_back(s);
    QString geschrieben;  // the list file keeps its old name whatever kind of workbook it holds
    ASSERT_TRUE(zk::workbook::WriteWorkbook(folder() + QStringLiteral("/k.xlsx"), book, &geschrieben));
    // The writer may report another path than the one asked for; an empty report means the asked
    // one was used.
    ASSERT_TRUE(
        QFile::rename(geschrieben.isEmpty() ? folder() + QStringLiteral("/k.xlsx") : geschrieben, datei()));
    const auto l = modZk4_01::KostenstellenLesen();
    EXPECT_EQ(l.titelCode, QStringLiteral("Kst."));
    EXPECT_EQ(l.titelName, QStringLiteral("Bezeichnung"));
    ASSERT_EQ(l.zeilen.size(), 35);
    // Index 4 is the fifth listed row: 4, 5, 6, 7, 8, all before the first row left out.
    EXPECT_EQ(l.zeilen.at(4).code, QStringLiteral("K8"));
    EXPECT_EQ(l.zeilen.at(4).name, QStringLiteral("Stelle 8"));
    EXPECT_EQ(desktop->beeps, 0);
}

TEST_F(Kostenstellen, AFileThatIsNoWorkbookBeepsAndAMissingOneDoesNot) {
    // Nothing has been written yet, so this is the missing file. It has to come first: the count
    // runs on, and the 1 below must belong to the text file alone.
    EXPECT_TRUE(modZk4_01::KostenstellenLesen().zeilen.isEmpty());
    EXPECT_EQ(desktop->beeps, 0);
    zk::test::WriteFile(datei(), "Kostenstelle;Name\r\nK1;Eins\r\n");
    EXPECT_TRUE(modZk4_01::KostenstellenLesen().zeilen.isEmpty());
    EXPECT_EQ(desktop->beeps, 1);
}

}  // namespace LizKostenstellenTestDetail
