// Zoom factor, geometry step, system metrics and the date check.
#include <gtest/gtest.h>

#include "base/core/InputSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"
#include "ui/core/DateCheck.h"
#include "ui/core/Desktop.h"
#include "ui/core/FormScaling.h"
#include "ui/core/Zoom.h"

namespace ZoomTest {

// Gives the screen size the test sets and counts beeps instead of sounding them.
struct TestDesktop : zk::Desktop {
    QSize pixels{1024, 768};
    int beeps = 0;
    QSize screenPixels() const override { return pixels; }
    void beep() override { ++beeps; }
};

class Zoom : public zk::test::Fixture {
protected:
    // gtest builds a new fixture for each test, so beeps starts at 0 and the screen at 1024x768
    // each time.
    zk::DesktopSlot::Scope<TestDesktop> desktop_;
};

TEST_F(Zoom, FactorFromSettingScreenAndLanguage) {
    // A positive anpassen is the factor itself, 0 derives it from the screen, and a negative one
    // gives 1.0. "Russland" multiplies the outcome by 1.2: 1.2 from the screen becomes 1.44, and
    // 1.0 from -1 becomes 1.2. Width alone does not decide: 1280x1024 gives 1.2, 1280x720 gives
    // 1.0.
    const struct {
        double anpassen;
        int w, h;
        const char* sprache;
        double faktor;
    } cases[] = {
        {0, 640, 480, "", 1.0},           {0, 800, 600, "", 1.1},          {0, 1024, 768, "", 1.2},
        {0, 1280, 1024, "", 1.2},         {0, 1280, 720, "", 1.0},         {0, 1152, 864, "", 1.2},
        {1.3, 1024, 768, "", 1.3},        {-0.5, 1024, 768, "", 1.0},      {-1, 1024, 768, "Russland", 1.2},
        {0, 1024, 768, "Russland", 1.44}, {-1, 1024, 768, "Austria", 1.0},
    };
    for (const auto& c : cases) {
        zk::inputSettings().glAnpassen = c.anpassen;
        zk::languageSettings().gSprache = QString::fromUtf8(c.sprache);
        desktop_->pixels = {c.w, c.h};
        const float referenz = 8.25f;
        BIBModul01::L_ZoomFaktorSetzen(referenz);
        EXPECT_NEAR(zk::inputSettings().gZoomFaktor, c.faktor, 1e-6)
            << c.anpassen << " " << c.w << "x" << c.h;
    }
    // Uses the factor the last row left behind, 1.0, so the order of the rows matters here.
    EXPECT_DOUBLE_EQ(BIBModul01::L_Zoom(8).toDouble(), 8 * zk::inputSettings().gZoomFaktor);
}

// The font factor is the zoom factor times 0.8 for the other languages: 1.2 * 0.8 = 0.96.
TEST_F(Zoom, FontFactorIsSmallerForOtherLanguages) {
    zk::inputSettings().gZoomFaktor = 1.2;
    zk::languageSettings().gSprache = QStringLiteral("Deutschland");
    EXPECT_DOUBLE_EQ(FormScaling::Schriftfaktor(), 1.2);
    zk::languageSettings().gSprache = QStringLiteral("Russland");
    EXPECT_DOUBLE_EQ(FormScaling::Schriftfaktor(), 0.96);
    zk::languageSettings().gSprache = QStringLiteral("austria");  // compared exactly
    EXPECT_DOUBLE_EQ(FormScaling::Schriftfaktor(), 0.96);
}

TEST_F(Zoom, GeometryStepPutsControlsOnWholePixels) {
    using FormScaling::Lage;
    // At 15 twips a pixel, 100 * 1.1 = 110 is cut to 7 pixels (105) and 315 * 1.1 = 346.5 to 23
    // pixels (345), while 1320 is already 88 whole pixels.
    EXPECT_EQ(FormScaling::Skaliert({100, 100, 1200, 315}, 1.1, 15, 15), (Lage{105, 105, 1320, 345}));
    // Far negative positions scale relative to -75000, so a control parked off the form stays
    // there: -74000 lies 1000 beyond it, 1000 * 1.2 = 1200, giving -73800 and not -88800.
    EXPECT_EQ(FormScaling::Skaliert({-75000, 0, 0, 0}, 1.2, 15, 15).left, -75000);
    EXPECT_EQ(FormScaling::Skaliert({-74000, 0, 0, 0}, 1.2, 15, 15).left, -73800);
}

TEST_F(Zoom, SystemMetricsInTwips) {
    EXPECT_EQ(BIBModul01::GetSystemMetricsTwips(0), 0);
    EXPECT_EQ(BIBModul01::GetSystemMetricsTwips(4), 345);  // 23-pixel caption
    EXPECT_EQ(BIBModul01::GetSystemMetricsTwips(32), 60);
}

TEST_F(Zoom, BeepOnlyWhenWanted) {
    BIBModul01::L_Beep();
    EXPECT_EQ(desktop_->beeps, 0);
    zk::inputSettings().glBeep = -1;
    BIBModul01::L_Beep();
    EXPECT_EQ(desktop_->beeps, 1);
}

TEST_F(Zoom, DateCheckAcceptsExistingDatesOf1900To2099AndAlwaysBeepsOnAFailure) {
    for (const char* gut : {"01.01.1900", "31.12.2099", "29.02.2024", "01.01.2031", "15.06.1919"}) {
        EXPECT_EQ(BIBModul01::DatumPruefen(QString::fromLatin1(gut)), QString::fromLatin1(gut)) << gut;
    }
    // Covers one day outside either end of the range, days their month does not have, 29 February
    // of a common year, day 0 and month 13.
    for (const char* falsch :
         {"31.12.1899", "01.01.2100", "31.02.2020", "29.02.2023", "00.05.2000", "12.13.2000"}) {
        ui().expectMessage(zk::Txt(17020));
        EXPECT_EQ(BIBModul01::DatumPruefen(QString::fromLatin1(falsch)), QString()) << falsch;
    }
    // One beep for each of the six refused dates; the five accepted ones add none.
    EXPECT_EQ(desktop_->beeps, 6);  // whatever glBeep says
    EXPECT_EQ(ui().shownMessages().back().title, zk::Txt(780));
}

}  // namespace ZoomTest
