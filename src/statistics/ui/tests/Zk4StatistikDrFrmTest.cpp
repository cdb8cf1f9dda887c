// The statistics print window as a user works it: the option rules on its
// widgets, the frames that grey only their title, cancelling with the
// workbook ticked, and the article search of the range while another copy
// edits the price list.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include "base/core/Clock.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"
#include "pricelist/ui/Zk4PrLiSucheFrm.h"
#include "statistics/ui/Zk4StatistikDrFrm.h"
#include "testsupport/Fixture.h"
#include "testsupport/OtherProgram.h"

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

// "Bildschirm" with the workbook ticked and no row marked: the run says why
// nothing is shown, then where the workbook went.
TEST_F(StatistikDrFenster, ScreenWithTheWorkbookAndNothingMarkedSaysWhy) {
    zk::grid::GridModel g;
    g.setMaxCols(8);
    Zk4StatistikDrFrm w;
    w.setPAktion(QStringLiteral("R"));
    w.setPSS(&g);
    w.show();
    w.Chk[kExcel]->setChecked(true);
    ui().expectMessage(QStringLiteral("kein Beleg markiert"))
        .expectMessage(QStringLiteral("Zk4_Rechnungsstatistik.xlsx' wurde erstellt."));
    QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
    ui().verifyAllUsed();
    EXPECT_TRUE(ui().shownMessages().front().text.endsWith(QStringLiteral("nur ihre Spaltenköpfe.")));
}

// "Bildschirm" in a goods-group or cost-type mode over a price list that
// defines none: the window says where they are defined and stays open with
// its entries; the article mode is then open to the user.
TEST_F(StatistikDrFenster, AGroupModeWithoutGroupsIsRefusedAndTheEntriesStay) {
    zk::currentProject().gPreisliste = path(QStringLiteral("PL"));
    zk::test::WriteFile(zk::currentProject().gPreisliste + QStringLiteral(".ZMP"), PlTest::ZmpBytes({}));
    zk::grid::GridModel g;
    g.setMaxCols(8);
    g.setMaxRows(1);
    g.setText(1, 1, QStringLiteral("A1"));
    g.setMarked(1, true);
    for (const int modus : {0, 1}) {
        SCOPED_TRACE(modus == 0 ? "Warengruppen" : "Kostenarten");
        Zk4StatistikDrFrm w;
        w.setPAktion(QStringLiteral("A"));
        w.setPSS(&g);
        w.show();
        QTest::mouseClick(w.Opt0[modus], Qt::LeftButton);
        w.Chk[kExcel]->setChecked(true);
        QTest::keyClicks(w.Im[2], QStringLiteral("Baustelle Nord"));
        ui().expectMessage(modus == 0 ? QStringLiteral("Bearbeiten → „Warengruppen“")
                                      : QStringLiteral("Bearbeiten → „Kostenarten“"));
        QTest::mouseClick(w.Cmd[0], Qt::LeftButton);
        ui().verifyAllUsed();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Opt0[modus]->isChecked());
        EXPECT_TRUE(w.Chk[kExcel]->isChecked());
        EXPECT_EQ(w.Im[2]->text(), QStringLiteral("Baustelle Nord"));
        EXPECT_TRUE(w.Opt0[2]->isEnabled());
        QTest::mouseClick(w.Cmd[2], Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("*.xlsx")}, QDir::Files).isEmpty());
}

// F2 and F3 in the article range while another desk
// holds the price list open for editing: the chosen article is read from
// the list opened read-only; F2 with an empty upper bound first copies the
// lower one there; a cancelled search changes nothing more.
TEST_F(StatistikDrFenster, F2AndF3SearchTheArticleWhileAnotherCopyEditsTheList) {
    const QString pl = path(QStringLiteral("Liste"));
    PlTest::StandardListe(pl);
    zk::currentProject().gPreisliste = pl;
    zk::Clock echteZeit;
    const zk::ProcessWide<zk::Clock>::Borrow uhr(echteZeit);
    zk::test::ForkedDesk editor([&](int stop, int started) {
        int code = 0;
        {
            const zk::test::OtherProgram anderesProgramm;
            StoreTest::Opened o = StoreTest::Open(pl + QStringLiteral(".ZMP"), 103);
            if (o.channel <= 0) ::_exit(2);
            if (::write(started, "o", 1) != 1) code = 3;
            struct pollfd p {
                stop, POLLIN, 0
            };
            (void)::poll(&p, 1, 20000);
            StoreTest::Close(o);
        }
        ::_exit(code);
    });
    ASSERT_TRUE(editor.started());

    Zk4StatistikDrFrm w;
    w.setPAktion(QStringLiteral("R"));
    w.show();
    QTest::mouseClick(w.Opt0[2], Qt::LeftButton);
    QTest::keyClicks(w.Im[0], QStringLiteral("101"));
    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4PrLiSucheFrm&>(o);
        f.show();
        EXPECT_EQ(f.TabStrip1->currentIndex(), 0);
        EXPECT_EQ(f.SS[0]->grid().text(1, f.SS[0]->grid().activeRow()).trimmed(), QStringLiteral("1010"));
        f.SS[0]->setFocus();
        QTest::keyClick(f.SS[0], Qt::Key_Down);
        QTest::keyClick(f.SS[0], Qt::Key_Return);
        return f.result();
    });
    QTest::keyClick(w.Im[0], Qt::Key_F2);
    ui().verifyAllUsed();
    EXPECT_EQ(w.Im[0]->text(), QStringLiteral("1020          "));  // the 14 characters of the article number
    EXPECT_EQ(w.Im[1]->text(), QStringLiteral("101"));

    ui().expectWindow(QStringLiteral("Zk4PrLiSucheFrm"), [](QObject& o) {
        auto& f = static_cast<Zk4PrLiSucheFrm&>(o);
        f.show();
        EXPECT_EQ(f.TabStrip1->currentIndex(), 0);  // F3 too starts on the number list
        f.reject();
        return f.result();
    });
    QTest::keyClick(w.Im[1], Qt::Key_F3);
    ui().verifyAllUsed();
    EXPECT_EQ(w.Im[0]->text(), QStringLiteral("1020          "));
    EXPECT_EQ(w.Im[1]->text(), QStringLiteral("101"));
    const int status = editor.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
