// Where the main window opens: the first start's place, and a remembered
// frame brought back onto the monitors there are now.
#include <gtest/gtest.h>

#include "ui/core/MainWindowPlacement.h"

namespace MainWindowPlacementTest {

// A 1400 x 1000 monitor with a task bar of 40 pixels at its bottom, a full
// HD one at its right and a smaller one left of it.
const zk::Monitor kPrimaer{QRect(0, 0, 1400, 1000), QRect(0, 0, 1400, 960)};
const zk::Monitor kRechts{QRect(1400, 0, 1920, 1080), QRect(1400, 0, 1920, 1080)};
const zk::Monitor kLinks{QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)};

TEST(MainWindowPlacement, TheFirstStartIsMaximisedOverACentredFrameOfASensibleSize) {
    const struct {
        const char* fall;
        QList<zk::Monitor> monitore;
        QSize wunsch;
        QRect rahmen;
    } faelle[] = {
        // 640 x 480 at zoom 1.2: grown to three quarters of the work area.
        {"small wish", {kPrimaer}, {768, 576}, {175, 120, 1050, 720}},
        {"wish larger than three quarters", {kPrimaer}, {1200, 800}, {100, 80, 1200, 800}},
        {"wish larger than the work area", {kPrimaer}, {2000, 1200}, {0, 0, 1400, 960}},
        // The primary monitor comes first, wherever it lies.
        {"primary on the right", {kRechts, kPrimaer}, {768, 576}, {1400 + 240, 135, 1440, 810}},
        {"no monitors", {}, {768, 576}, {0, 0, 768, 576}},
    };
    for (const auto& f : faelle) {
        const zk::HauptfensterPlatz p = zk::ErsterStartPlatz(f.monitore, f.wunsch);
        EXPECT_TRUE(p.maximiert) << f.fall;
        EXPECT_EQ(p.rahmen, f.rahmen) << f.fall;
    }
}

TEST(MainWindowPlacement, ARememberedFrameIsBroughtOntoTheMonitors) {
    const QList<zk::Monitor> zwei{kPrimaer, kRechts};
    const struct {
        const char* fall;
        QList<zk::Monitor> monitore;
        QRect gemerkt;
        QRect platz;
    } faelle[] = {
        {"inside the work area", zwei, {100, 50, 900, 700}, {100, 50, 900, 700}},
        {"on the second monitor", zwei, {1500, 100, 1000, 800}, {1500, 100, 1000, 800}},
        {"left of a monitor on the left", {kPrimaer, kLinks}, {-1200, 10, 1000, 700}, {-1200, 10, 1000, 700}},
        // The title bar above the screen's top edge: moved down to it.
        {"title bar above the edge", zwei, {6, -30, 768, 576}, {6, 0, 768, 576}},
        {"under the task bar", zwei, {200, 500, 800, 600}, {200, 360, 800, 600}},
        {"partly off the left edge", zwei, {-300, 100, 800, 600}, {0, 100, 800, 600}},
        // Mostly on the second monitor: it goes there.
        {"across both", zwei, {1200, 100, 1000, 600}, {1400, 100, 1000, 600}},
        // A monitor that is gone: onto the nearest one left.
        {"monitor gone", {kPrimaer}, {1500, 100, 1000, 800}, {400, 100, 1000, 800}},
        {"far away", {kPrimaer}, {-5000, -4000, 800, 600}, {0, 0, 800, 600}},
        // Larger than the monitor it is brought to: as large as its work area.
        {"larger than the work area", {kPrimaer}, {-50, -50, 1600, 1200}, {0, 0, 1400, 960}},
        {"no monitors", {}, {-50, -50, 800, 600}, {-50, -50, 800, 600}},
    };
    for (const auto& f : faelle) EXPECT_EQ(zk::InsSichtbare(f.gemerkt, f.monitore), f.platz) << f.fall;
}

}  // namespace MainWindowPlacementTest
