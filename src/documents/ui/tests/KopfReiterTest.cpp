// The tab switch's steps of a header window alone, over a strip of three
// tabs whose switches are handed on as a window hands them: no steps before
// the window is loaded nor while it fills its controls (where the rules say
// so), the tab left before the tab shown, a tab chosen again as a click on
// it, and which tab such a click counts as left.
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/ui/KopfReiter.h"
#include "testsupport/Fixture.h"

namespace KopfReiterTestDetail {

class KopfReiterTest : public zk::test::Fixture {
protected:
    void SetUp() override {
        for (int t = 0; t < 3; ++t) reiter.addTab(new QWidget, QStringLiteral("%1").arg(t + 1));
        // The window hands each switch on with its state at that moment.
        QObject::connect(&reiter, &QTabWidget::currentChanged, &reiter,
                         [this](int index) { tabs.gewechselt(index, geladen, zeigt); });
    }
    void anlegen(bool wiederVomReiter, int start = 0, bool stumm = true) {
        tabs.anlegen(reiter, {.anzahl = 3,
                              .vor = [this](int t) { schritte.push_back("vor " + std::to_string(t)); },
                              .nach = [this](int t) { schritte.push_back("nach " + std::to_string(t)); },
                              .stumm = stumm,
                              .start = start,
                              .wiederVomReiter = wiederVomReiter});
    }
    QTabWidget reiter;
    bool geladen = false, zeigt = false;
    std::vector<std::string> schritte;
    KopfReiter tabs;
};

TEST_F(KopfReiterTest, ASwitchRunsTheTabLeftThenTheTabShownOnlyOnceLoadedAndNotWhileFilling) {
    anlegen(false);
    reiter.setCurrentIndex(1);  // not loaded: the strip switches, no steps
    EXPECT_TRUE(schritte.empty());
    EXPECT_EQ(tabs.gezeigt(), 0);

    geladen = true;
    reiter.setCurrentIndex(2);
    EXPECT_EQ(schritte, (std::vector<std::string>{"vor 0", "nach 3"}));
    EXPECT_EQ(tabs.gezeigt(), 3);

    schritte.clear();
    zeigt = true;
    reiter.setCurrentIndex(0);
    EXPECT_TRUE(schritte.empty());
    EXPECT_EQ(tabs.gezeigt(), 3);
    zeigt = false;
    tabs.waehlen(2);
    EXPECT_EQ(schritte, (std::vector<std::string>{"vor 3", "nach 2"}));

    // Steps whose rules do not wait for the fill run while the window fills its controls.
    schritte.clear();
    anlegen(false, 2, false);
    zeigt = true;
    reiter.setCurrentIndex(2);
    EXPECT_EQ(schritte, (std::vector<std::string>{"vor 2", "nach 3"}));
}

TEST_F(KopfReiterTest, ChoosingATabSwitchesTheStripOnceAndTheTabShownRunsAsAClickOnIt) {
    anlegen(false, 1);
    geladen = true;
    tabs.waehlen(1);  // shown already: the tab left is the start
    tabs.waehlen(2);
    tabs.waehlen(2);
    tabs.waehlen(0);  // no tab: nothing
    tabs.waehlen(4);
    EXPECT_EQ(schritte, (std::vector<std::string>{"vor 1", "nach 1", "vor 1", "nach 2", "vor 2", "nach 2"}));
    EXPECT_EQ(reiter.currentIndex(), 1);
    EXPECT_EQ(tabs.gezeigt(), 2);
}

TEST_F(KopfReiterTest, AClickOnTheTabShownLeavesTheStripsTabWhereTheStepsShowedAnotherBefore) {
    // The strip switched before the window was loaded: the steps still count their start.
    reiter.setCurrentIndex(2);
    for (const bool wiederVomReiter : {false, true}) {
        schritte.clear();
        anlegen(wiederVomReiter, 1);
        geladen = true;
        tabs.waehlen(3);
        EXPECT_EQ(schritte, (std::vector<std::string>{wiederVomReiter ? "vor 3" : "vor 1", "nach 3"}));
        EXPECT_EQ(tabs.gezeigt(), wiederVomReiter ? 1 : 3);
        geladen = false;
    }
}

}  // namespace KopfReiterTestDetail
