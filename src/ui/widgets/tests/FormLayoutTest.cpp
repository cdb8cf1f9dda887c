// Window placement and layout memory through the registry, on a desktop
// whose monitors the test gives and takes away.
#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"
#include "ui/core/Desktop.h"
#include "ui/widgets/FormLayout.h"
#include "ui/widgets/QtDesktop.h"

namespace FormLayoutTest {

// Saves a window's place and column widths with L_FormLayoutSpeichern, loads them into a new
// window of the same name with L_FormLayoutLaden and compares the two. The only link between both
// windows is the registry, under the forms key and the window's name, where lengths stand in twips
// at 15 to a pixel. The desktop scope gives the code under test two monitors, and a test can
// remove one between saving and loading. Further tests cover centring with L_FormZentrieren and
// the real QtDesktop.
struct TestDesktop : zk::Desktop {
    // The second monitor lies left of the first, so places on it have a negative x. The first has
    // a work area 40 pixels shorter than its bounds, which tells centring in the work area from
    // centring on the whole screen.
    QList<zk::Monitor> list{{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
                            {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)}};
    QList<zk::Monitor> monitors() const override { return list; }
    QSize screenPixels() const override { return {1920, 1080}; }
};

// A window with a grid SS of `spalten` columns.
struct Fenster : QWidget {
    // The place of 100, 50, the size of 400 x 300 and the width of 60 for the columns are what a
    // test finds when nothing was loaded. A test that saves must choose other values to prove
    // anything.
    explicit Fenster(const QString& name, int spalten = 3) {
        setObjectName(name);
        setGeometry(100, 50, 400, 300);
        modell.setColumnCount(spalten);
        gitter = new QTableView(this);
        gitter->setObjectName(QStringLiteral("SS"));
        gitter->setModel(&modell);
        for (int c = 0; c < spalten; ++c) gitter->setColumnWidth(c, 60);
    }
    // The view does not own its model, so the window holds it as a member.
    QStandardItemModel modell;
    QTableView* gitter;
};

class FormLayout : public zk::test::Fixture {
protected:
    // Returns the raw variant, so a test can tell a missing value, which is invalid, from an empty
    // one.
    static QVariant Wert(const QString& fenster, const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                        zk::programIdentity().gFormsKey + u'\\' + fenster, name);
    }
    zk::DesktopSlot::Scope<TestDesktop> desktop_;
};

TEST_F(FormLayout, WindowAndGridComeBackAsTheyWereLeft) {
    {
        // The block destroys this window before the next one is built, so the second can take its
        // layout only from the registry.
        Fenster f(QStringLiteral("RundFrm"));
        f.setGeometry(300, 200, 500, 350);
        f.gitter->setColumnWidth(0, 120);
        f.gitter->setColumnHidden(1, true);
        BIBModul01::L_FormLayoutSpeichern(f);
    }
    EXPECT_EQ(Wert(QStringLiteral("RundFrm"), QStringLiteral("WindowState")).toString(), QStringLiteral("0"));
    // 300 pixels times 15 are 4500 twips; the width of 500 pixels gives 7500 in the same way.
    EXPECT_EQ(Wert(QStringLiteral("RundFrm"), QStringLiteral("Left")).toString(), QStringLiteral("4500"));
    EXPECT_EQ(Wert(QStringLiteral("RundFrm"), QStringLiteral("Width")).toString(), QStringLiteral("7500"));
    // The hidden column 1 is stored as -1 between the entries of its neighbours, in place of a
    // width.
    EXPECT_TRUE(
        Wert(QStringLiteral("RundFrm"), QStringLiteral("SS")).toString().contains(QStringLiteral("|-1|")));

    Fenster f(QStringLiteral("RundFrm"));
    BIBModul01::L_FormLayoutLaden(f);
    EXPECT_EQ(f.pos(), QPoint(300, 200));
    EXPECT_EQ(f.size(), QSize(500, 350));
    EXPECT_NEAR(f.gitter->columnWidth(0), 120, 1);
    EXPECT_TRUE(f.gitter->isColumnHidden(1));
    EXPECT_NEAR(f.gitter->columnWidth(2), 60, 1);

    // Nothing was ever saved under this name, so loading must leave the window as it was built.
    Fenster neu(QStringLiteral("NieGespeichertFrm"));
    BIBModul01::L_FormLayoutLaden(neu);
    EXPECT_EQ(neu.geometry(), QRect(100, 50, 400, 300));
}

TEST_F(FormLayout, GridsThatGainedOrLostColumns) {
    {
        Fenster f(QStringLiteral("SpaltenFrm"), 2);
        f.gitter->setColumnWidth(1, 90);
        BIBModul01::L_FormLayoutSpeichern(f);
    }
    // The value holds the widths 60 and 90. Columns 2 and 3 have no entry of their own and take
    // the last stored width, 90.
    Fenster mehr(QStringLiteral("SpaltenFrm"), 4);
    BIBModul01::L_FormLayoutLaden(mehr);
    EXPECT_NEAR(mehr.gitter->columnWidth(2), 90, 1);
    EXPECT_NEAR(mehr.gitter->columnWidth(3), 90, 1);
    // Fewer columns than entries: the first entry is used and the rest is passed over.
    Fenster weniger(QStringLiteral("SpaltenFrm"), 1);
    BIBModul01::L_FormLayoutLaden(weniger);
    EXPECT_NEAR(weniger.gitter->columnWidth(0), 60, 1);
}

TEST_F(FormLayout, NegativePositionIsKeptAndCheckedAgainstTheMonitors) {
    {
        Fenster f(QStringLiteral("LinksFrm"));
        f.move(-500, 20);  // on the monitor left of the primary one
        BIBModul01::L_FormLayoutSpeichern(f);
        // Saving must not move the window.
        EXPECT_EQ(f.pos(), QPoint(-500, 20));
    }
    EXPECT_EQ(Wert(QStringLiteral("LinksFrm"), QStringLiteral("Left")).toString(), QStringLiteral("-7500"));
    {
        Fenster f(QStringLiteral("LinksFrm"));
        BIBModul01::L_FormLayoutLaden(f);
        EXPECT_EQ(f.pos(), QPoint(-500, 20));
    }
    desktop_->list.removeLast();  // the left monitor is gone
    Fenster f(QStringLiteral("LinksFrm"));
    BIBModul01::L_FormLayoutLaden(f);
    // The stored place lies on no monitor now, so the window is centred in the work area of the
    // remaining one: (1920 - 400) / 2 = 760 and (1040 - 300) / 2 = 370.
    EXPECT_EQ(f.pos(), QPoint((1920 - 400) / 2, (1040 - 300) / 2));
}

TEST_F(FormLayout, FixedDialogKeepsItsPlaceButGetsItsColumns) {
    {
        Fenster f(QStringLiteral("FestFrm"));
        f.move(10, 10);
        f.gitter->setColumnWidth(2, 150);
        BIBModul01::L_FormLayoutSpeichern(f);
    }
    Fenster f(QStringLiteral("FestFrm"));
    // The fixed size has to be set before loading, since it decides that the stored place of 10,
    // 10 is not used. The window keeps the 100, 50 it was built with.
    f.setFixedSize(400, 300);
    BIBModul01::L_FormLayoutLaden(f);
    EXPECT_EQ(f.pos(), QPoint(100, 50));
    EXPECT_NEAR(f.gitter->columnWidth(2), 150, 1);
}

TEST_F(FormLayout, MaximisedWindowComesBackMaximisedAndVariantsKeepTheirOwnLayout) {
    {
        Fenster f(QStringLiteral("VarFrm"));
        f.setProperty("Tag", QStringLiteral("2"));
        f.move(30, 40);
        BIBModul01::L_FormLayoutSpeichern(f);
        f.setWindowState(Qt::WindowMaximized);
        BIBModul01::L_FormLayoutSpeichern(f);
    }
    // The tag is appended to the window's name to form the key, so tag 2 is stored under VarFrm2.
    // The normal place of 30 pixels is still there as 450 twips after the second, maximised save.
    EXPECT_EQ(Wert(QStringLiteral("VarFrm2"), QStringLiteral("Left")).toString(), QStringLiteral("450"));
    Fenster f(QStringLiteral("VarFrm"));
    f.setProperty("Tag", QStringLiteral("2"));
    BIBModul01::L_FormLayoutLaden(f);
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
    Fenster andere(QStringLiteral("VarFrm"));
    // With tag 1 the key is another one, where nothing was saved, so the window stays normal.
    andere.setProperty("Tag", QStringLiteral("1"));
    BIBModul01::L_FormLayoutLaden(andere);
    EXPECT_FALSE(andere.windowState() & Qt::WindowMaximized);
}

TEST_F(FormLayout, ListViewWithoutColumnsDeletesItsValue) {
    QWidget f;
    f.setObjectName(QStringLiteral("ListeFrm"));
    auto* liste = new QTreeWidget(&f);
    liste->setObjectName(QStringLiteral("LV"));
    // The index is appended to the control's name: LV with index 0 is stored as LV0.
    liste->setProperty("Index", 0);
    liste->setColumnCount(2);
    liste->header()->resizeSection(0, 100);
    BIBModul01::L_FormLayoutSpeichern(f);
    EXPECT_TRUE(Wert(QStringLiteral("ListeFrm"), QStringLiteral("LV0"))
                    .toString()
                    .startsWith(QStringLiteral("1500|")));
    // Moved away from the saved 100 pixels, so that loading has something to restore.
    liste->header()->resizeSection(0, 40);
    BIBModul01::L_FormLayoutLaden(f);
    EXPECT_EQ(liste->header()->sectionSize(0), 100);
    liste->setColumnCount(0);
    BIBModul01::L_FormLayoutSpeichern(f);
    EXPECT_FALSE(Wert(QStringLiteral("ListeFrm"), QStringLiteral("LV0")).isValid());
}

// A main window whose child area is 800 x 600 pixels beside a quick-menu panel.
struct Hauptfenster : QMainWindow {
    Hauptfenster() {
        setObjectName(QStringLiteral("MDIMain"));
        flaeche = new QMdiArea;
        setCentralWidget(flaeche);
        qm = new QWidget(this);
        qm->setObjectName(QStringLiteral("QMPic"));
        qm->resize(200, 600);
        setGeometry(0, 0, 1000, 600);
        show();
        // Set after show(), because showing lets the main window's layout size its central widget.
        flaeche->resize(800, 600);
    }
    QMdiArea* flaeche;
    QWidget* qm;
};

TEST_F(FormLayout, ChildWindowsStayInsideTheMainWindowsArea) {
    Hauptfenster haupt;
    {
        auto* f = new Fenster(QStringLiteral("KindFrm"));
        QMdiSubWindow* rahmen = haupt.flaeche->addSubWindow(f);
        rahmen->setGeometry(-50, 500, 300, 300);
        BIBModul01::L_FormLayoutSpeichern(*f);
        // Deletes the child window with it, as the frame owns its content.
        delete rahmen;
    }
    auto* f = new Fenster(QStringLiteral("KindFrm"));
    QMdiSubWindow* rahmen = haupt.flaeche->addSubWindow(f);
    BIBModul01::L_FormLayoutLaden(*f);
    // The stored x of -50 is moved to 0. The stored height of 300 from y 500 would pass the lower
    // edge, so it is cut to what is left, 100 pixels in an area of 600.
    EXPECT_EQ(rahmen->pos(), QPoint(0, 500));
    EXPECT_EQ(rahmen->height(), haupt.flaeche->height() - 500);

    rahmen->resize(300, 200);
    // A visible panel takes 200 pixels from the width to centre in. For a frame of 1000 pixels x
    // is (1000 - 200 - 300) / 2 = 250.
    haupt.qm->setVisible(true);
    BIBModul01::L_FormZentrieren(*f);
    EXPECT_EQ(rahmen->pos(),
              QPoint((haupt.frameGeometry().width() - 200 - 300) / 2, (haupt.flaeche->height() - 200) / 2));
}

TEST_F(FormLayout, DialogIsCentredOnTheMainWindowsMonitor) {
    Hauptfenster haupt;
    haupt.move(-1280, 0);  // on the left monitor
    QWidget dialog;
    dialog.resize(400, 300);
    BIBModul01::L_FormZentrieren(dialog, &haupt);
    // Centred on the left monitor: 440 pixels from its edge at -1280 gives x = -840, and y is 362.
    EXPECT_EQ(dialog.pos(), QPoint((1280 - 400) / 2 - 1280, (1024 - 300) / 2));
}

TEST(QtDesktop, ReportsTheScreensInLogicalPixels) {
    const zk::QtDesktop desktop;
    const QList<zk::Monitor> monitore = desktop.monitors();
    ASSERT_FALSE(monitore.isEmpty());
    EXPECT_EQ(monitore.first().bounds.size(), desktop.screenPixels());
    EXPECT_TRUE(monitore.first().bounds.contains(monitore.first().work));
    // 1440 twips to the inch at 96 dots per inch make 15 a pixel; the tolerance leaves room for a
    // slightly different resolution.
    EXPECT_NEAR(desktop.twipsPerPixelX(), 15, 1);
    EXPECT_EQ(desktop.systemMetric(0), 0);
    EXPECT_GT(desktop.systemMetric(2), 0);
}

}  // namespace FormLayoutTest
