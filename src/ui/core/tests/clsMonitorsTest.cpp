// Monitors of a desktop given by the test, and window placement on them.
#include <gtest/gtest.h>

#include "testsupport/Fixture.h"
#include "ui/core/Desktop.h"
#include "ui/core/LayoutValues.h"
#include "ui/core/clsMonitors.h"

namespace clsMonitorsTest {

using zk::FormLage;
using zk::MDIMainLage;

struct TestDesktop : zk::Desktop {
    QList<zk::Monitor> list;
    QList<zk::Monitor> monitors() const override { return list; }
    QSize screenPixels() const override { return {1920, 1080}; }
};

// The primary monitor with a task bar at its bottom, a second one at its left.
const zk::Monitor kPrimaer{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const zk::Monitor kLinks{QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)};

class Monitors : public zk::test::Fixture {
protected:
    Monitors() { desktop_->list = {kPrimaer, kLinks}; }
    zk::DesktopSlot::Scope<TestDesktop> desktop_;

    // A main window in twips on the pixels given.
    static MDIMainLage Haupt(int x, int y, int w, int h) { return {x * 15.0, y * 15.0, w * 15.0, h * 15.0}; }
};

TEST_F(Monitors, ListingFindsEveryMonitorAlsoLeftOfThePrimaryOne) {
    const clsMonitors m;
    ASSERT_EQ(m.Monitors.size(), 2);
    EXPECT_EQ(m.DesktopLeft(), -1280);
    EXPECT_EQ(m.DesktopWidth(), 3200);
    const clsMonitor* links = m.Item(QStringLiteral("2"));
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->Left, -1280);
    EXPECT_EQ(links->Width, 1280);
    EXPECT_EQ(links->WorkBottom, 1024);

    desktop_->list.clear();  // a system without monitor support
    const clsMonitors pseudo;
    ASSERT_EQ(pseudo.Monitors.size(), 1);
    const clsMonitor* p = pseudo.Item(QStringLiteral("0"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Right, 1920);
    EXPECT_EQ(p->Bottom, 1080);
}

TEST_F(Monitors, DialogIsCentredOnTheWorkAreaOfTheMainWindowsMonitor) {
    const clsMonitors m;
    FormLage dialog{0, 0, 6000, 3000};
    m.CenterFormOnMDI(dialog, Haupt(-1280, 0, 1280, 1024));  // main window maximised on the left monitor
    EXPECT_EQ(dialog.Left, (19200 - 6000) / 2 - 19200);
    EXPECT_EQ(dialog.Top, (15360 - 3000) / 2);

    m.CenterFormOnMDI(dialog, Haupt(-200, 0, 1000, 800));  // straddling: its middle is on the primary
    EXPECT_EQ(dialog.Left, (28800 - 6000) / 2);
    EXPECT_EQ(dialog.Top, (15600 - 3000) / 2);

    m.CenterFormOnMDI(dialog, Haupt(-1280, 1100, 600, 400));  // middle below both: the nearest
    EXPECT_EQ(dialog.Left, (19200 - 6000) / 2 - 19200);
}

TEST_F(Monitors, ChildWindowIsCentredBesideTheQuickMenu) {
    const clsMonitors m;
    MDIMainLage haupt = Haupt(0, 0, 1000, 800);
    haupt.ScaleHeight = 700 * 15.0;
    haupt.QMPicWidth = 200 * 15.0;
    FormLage kind{0, 0, 6000, 3000, true};
    m.CenterFormOnMDI(kind, haupt);
    EXPECT_EQ(kind.Left, (15000 - 6000) / 2);
    EXPECT_EQ(kind.Top, (10500 - 3000) / 2);
    haupt.QMPicVisible = true;
    m.CenterFormOnMDI(kind, haupt);
    EXPECT_EQ(kind.Left, (12000 - 6000) / 2);
    FormLage gross{0, 0, 20000, 12000, true};
    m.CenterFormOnMDI(gross, haupt);
    EXPECT_LT(gross.Left, 0);
    EXPECT_LT(gross.Top, 0);
}

TEST_F(Monitors, RestoredWindowOnAMonitorThatIsGoneIsCentredAgain) {
    FormLage fenster{-1000 * 15.0, 100 * 15.0, 6000, 3000};
    clsMonitors{}.CheckLeftTop(fenster, Haupt(0, 0, 1920, 1040));
    EXPECT_EQ(fenster.Left, -15000);  // its corner is still on the left monitor, so it stays

    desktop_->list = {kPrimaer};
    fenster.Left = -15000;
    clsMonitors{}.CheckLeftTop(fenster, Haupt(0, 0, 1920, 1040));
    EXPECT_EQ(fenster.Left, (28800 - 6000) / 2);
    EXPECT_EQ(fenster.Top, (15600 - 3000) / 2);

    FormLage halb{1900 * 15.0, 10 * 15.0, 6000, 3000};  // mostly off-screen, corner on the monitor
    clsMonitors{}.CheckLeftTop(halb, Haupt(0, 0, 1920, 1040));
    EXPECT_EQ(halb.Left, 1900 * 15.0);
}

TEST_F(Monitors, CentringOnAReferenceWindowsMonitor) {
    const clsMonitors m;
    FormLage fenster{0, 0, 6000, 3000};
    const FormLage referenz{-600 * 15.0, 10 * 15.0, 100, 100};
    m.CenterFormOnMonitor(fenster, &referenz);
    EXPECT_EQ(fenster.Left, (19200 - 6000) / 2 - 19200);
    m.CenterFormOnMonitor(fenster);
    EXPECT_EQ(fenster.Left, (28800 - 6000) / 2);
}

TEST_F(Monitors, ColumnListsWriteAndReadBack) {
    EXPECT_EQ(LayoutValues::Spaltenliste({4, 12, -1, 30.5}), QStringLiteral("4|12|-1|30,5|"));
    LayoutValues::SpaltenLeser leser(QStringLiteral("4|x|30,5|-1|"));
    EXPECT_EQ(leser.naechster(), 4);
    EXPECT_EQ(leser.naechster(), 4);  // no number: the last one read
    EXPECT_EQ(leser.naechster(), 30.5);
    EXPECT_EQ(leser.naechster(), -1);
    EXPECT_EQ(leser.naechster(), -1);  // past the end: the last one again
    EXPECT_EQ(LayoutValues::SpaltenLeser(QString()).naechster(), 0);
    EXPECT_EQ(LayoutValues::Wertname(QStringLiteral("SS"), 2), QStringLiteral("SS2"));
    EXPECT_EQ(LayoutValues::Wertname(QStringLiteral("SS"), -1), QStringLiteral("SS"));
}

}  // namespace clsMonitorsTest
