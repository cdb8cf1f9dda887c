// The statistics print window as a user works it: the option rules on its
// widgets, the frames that grey only their title, and cancelling with the
// workbook ticked.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "grid/core/GridModel.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "testsupport/Fixture.h"

namespace {

using namespace zk::statistics;

class StatistikDrFenster : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::folderSettings().glTmpPf = folder() + QStringLiteral("/");
        zk::folderSettings().glExpPf = folder() + QStringLiteral("/");
    }
};

TEST_F(StatistikDrFenster, ArticleModeKeepsTheFramesEnabledAndEmptiesTheRangeOnTheWayBack) {
    Zk4StatistikDrFrm w;
    w.setPAktion(QStringLiteral("A"));
    w.show();
    EXPECT_TRUE(w.Opt0[0]->isChecked());
    EXPECT_TRUE(w.Opt[1]->isChecked());
    EXPECT_FALSE(w.Chk[kDetail]->isEnabled());
    EXPECT_FALSE(w.Im[0]->isEnabled());
    QTest::mouseClick(w.Opt0[1], Qt::LeftButton);
    EXPECT_EQ(w.Opt[1]->text(), QStringLiteral("Kost&enart"));
    QTest::mouseClick(w.Opt0[2], Qt::LeftButton);
    EXPECT_TRUE(w.Opt[0]->isChecked());
    EXPECT_TRUE(w.Chk[kGruppensummen]->isChecked());
    EXPECT_TRUE(w.FraOptionen->isEnabled());  // only its title greys
    EXPECT_TRUE(w.Chk[kDetail]->isEnabled());
    EXPECT_TRUE(w.Chk[kExcel]->isEnabled());
    EXPECT_FALSE(w.Chk[kGruppensummen]->isEnabled());
    EXPECT_FALSE(w.Opt[0]->isEnabled());
    EXPECT_TRUE(w.Im[0]->isEnabled());
    QTest::keyClicks(w.Im[0], QStringLiteral("100"));
    QTest::mouseClick(w.Opt0[0], Qt::LeftButton);
    EXPECT_TRUE(w.Im[0]->text().isEmpty());
    EXPECT_TRUE(w.Opt[0]->isChecked());
}

TEST_F(StatistikDrFenster, CancelAndEscWithTheWorkbookTickedWriteNothing) {
    zk::grid::GridModel g;
    g.setMaxCols(8);
    for (const bool esc : {false, true}) {
        Zk4StatistikDrFrm w;
        w.setPAktion(QStringLiteral("R"));
        w.setPSS(&g);
        w.show();
        w.Chk[kExcel]->setChecked(true);
        if (esc)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(w.Cmd[2], Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Rejected);
        EXPECT_FALSE(w.isVisible());
    }
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

}  // namespace
