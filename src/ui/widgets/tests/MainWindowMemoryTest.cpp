// The main window's place from one start to the next, on a desktop whose
// monitors the test gives and takes away: maximised over a centred frame at
// the first start, as it was left at a later one, and brought back onto the
// monitors when it was left where there is none now.
#include <QMainWindow>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"
#include "ui/core/Desktop.h"
#include "ui/widgets/MainWindowMemory.h"

namespace MainWindowMemoryTest {

// A 1400 x 1000 monitor with a task bar and a full HD one at its right.
struct TestDesktop : zk::Desktop {
    QList<zk::Monitor> list{{QRect(0, 0, 1400, 1000), QRect(0, 0, 1400, 960)},
                            {QRect(1400, 0, 1920, 1080), QRect(1400, 0, 1920, 1080)}};
    QList<zk::Monitor> monitors() const override { return list; }
    QSize screenPixels() const override { return {1400, 1000}; }
};

// The title bar and borders the default desktop reports: 23 and 2 x 4 pixels.
const QSize kRahmen(8, 31);

struct Haupt : QMainWindow {
    Haupt() { setObjectName(QStringLiteral("MDIMain")); }
};

class MainWindowMemory : public zk::test::Fixture {
protected:
    static void Setzen(const char* name, const QVariant& wert) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER,
                                 zk::programIdentity().gFormsKey + QStringLiteral("\\MDIMain"),
                                 QString::fromLatin1(name), wert);
    }
    static QString Wert(const char* name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER,
                                        zk::programIdentity().gFormsKey + QStringLiteral("\\MDIMain"),
                                        QString::fromLatin1(name))
            .toString();
    }
    // A frame remembered in pixels (the inner size is stored, in twips).
    static void Gemerkt(int zustand, const QRect& rahmen) {
        Setzen("WindowState", zustand);
        Setzen("Left", rahmen.x() * 15);
        Setzen("Top", rahmen.y() * 15);
        Setzen("Width", (rahmen.width() - kRahmen.width()) * 15);
        Setzen("Height", (rahmen.height() - kRahmen.height()) * 15);
    }
    // Where the window's frame goes before it is shown.
    static QRect Rahmen(const QWidget& w) { return QRect(w.pos(), w.size() + kRahmen); }

    zk::DesktopSlot::Scope<TestDesktop> desktop_;
};

TEST_F(MainWindowMemory, TheFirstStartIsMaximisedOverACentredWindow) {
    Haupt w;
    BIBModul01::HauptfensterPlatzieren(w, QSize(768, 576));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    // Three quarters of the primary monitor's work area, centred in it: its
    // title bar lies on the screen.
    EXPECT_EQ(Rahmen(w), QRect(175, 120, 1050, 720));
}

TEST_F(MainWindowMemory, ALaterStartRestoresTheWindowAsItWasLeft) {
    QRect links;
    {
        Haupt w;
        w.move(1500, 100);
        w.resize(1000, 700);
        w.show();
        links = w.frameGeometry();
        BIBModul01::HauptfensterMerken(w);
    }
    EXPECT_EQ(Wert("WindowState"), QStringLiteral("0"));
    EXPECT_EQ(Wert("Left"), QString::number(links.x() * 15));
    EXPECT_EQ(Wert("Width"), QStringLiteral("15000"));
    Haupt w;
    BIBModul01::HauptfensterPlatzieren(w, QSize(768, 576));
    EXPECT_FALSE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w.size(), QSize(1000, 700));
    w.show();
    EXPECT_EQ(w.frameGeometry().topLeft(), links.topLeft()) << "the frame where it was";

    // Maximised when left maximised, over the normal frame it had.
    Gemerkt(2, QRect(200, 150, 900, 600));
    Haupt m;
    BIBModul01::HauptfensterPlatzieren(m, QSize(768, 576));
    EXPECT_TRUE(m.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Rahmen(m), QRect(200, 150, 900, 600));
}

TEST_F(MainWindowMemory, ARememberedPlaceIsClampedToTheMonitorsOfToday) {
    const struct {
        const char* fall;
        QRect gemerkt;
        QRect platz;
    } faelle[] = {
        {"as it was", {1500, 100, 1000, 800}, {1500, 100, 1000, 800}},
        {"title bar above the edge", {6, -20, 776, 607}, {6, 0, 776, 607}},
        {"larger than the monitor", {-100, -100, 1800, 1200}, {0, 0, 1400, 960}},
    };
    for (const auto& f : faelle) {
        Gemerkt(0, f.gemerkt);
        Haupt w;
        BIBModul01::HauptfensterPlatzieren(w, QSize(768, 576));
        EXPECT_EQ(Rahmen(w), f.platz) << f.fall;
    }
    // The monitor on the right is gone: the window comes onto the one left.
    desktop_->list.removeLast();
    Gemerkt(0, {1500, 100, 1000, 800});
    Haupt w;
    BIBModul01::HauptfensterPlatzieren(w, QSize(768, 576));
    EXPECT_EQ(Rahmen(w), QRect(400, 100, 1000, 800));
}

TEST_F(MainWindowMemory, AWindowLeftMaximisedKeepsTheNormalFrameItHadBefore) {
    {
        Haupt w;
        BIBModul01::HauptfensterPlatzieren(w, QSize(768, 576));
        w.show();
        BIBModul01::HauptfensterMerken(w);
    }
    EXPECT_EQ(Wert("WindowState"), QStringLiteral("2"));
    EXPECT_EQ(Wert("Left"), QString()) << "never left as a normal window";
    Haupt w;
    BIBModul01::HauptfensterPlatzieren(w, QSize(768, 576));
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(Rahmen(w), QRect(175, 120, 1050, 720));
}

}  // namespace MainWindowMemoryTest
