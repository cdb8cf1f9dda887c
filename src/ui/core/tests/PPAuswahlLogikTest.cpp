// The print-target choice's rules: what shows for the values given, and
// what the choice answers.
#include <gtest/gtest.h>

#include "ui/core/PPAuswahlLogik.h"

namespace PPAuswahlLogikTest {

using L = PPAuswahlLogik;

// The rows pin these rules: a negative nrErste hides the page field, and its value falls back to
// 1, as it does for 0. hide acts as two bits: 1 takes the printer away and makes the screen the
// default, 2 takes the screen away. With 3 both are gone, yet bildschirmStandard stays true.
TEST(PPAuswahlLogik, WhatShowsForTheValuesGiven) {
    struct Fall {
        int nrErste, hide;
        const char* option1;
        bool seite;
        int seiteWert;
        bool drucker, bildschirm, bildschirmStandard, option;
    };
    const Fall faelle[] = {
        {5, 0, "Mit Preisen", true, 5, true, true, false, true},
        {0, 1, "", true, 1, false, true, true, false},
        {-1, 2, "", false, 1, true, false, false, false},
        {-3, 3, "x", false, 1, false, false, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nrErste << " " << f.hide);
        // The second option text is null in each row, so option2 has to stay hidden throughout.
        const L::Anzeige a = L::Zeigen({f.nrErste, f.hide, QString::fromUtf8(f.option1), QString()});
        EXPECT_EQ(a.seite, f.seite);
        EXPECT_EQ(a.seiteWert, f.seiteWert);
        EXPECT_EQ(a.drucker, f.drucker);
        EXPECT_EQ(a.bildschirm, f.bildschirm);
        EXPECT_EQ(a.bildschirmStandard, f.bildschirmStandard);
        EXPECT_EQ(a.option1, f.option);
        EXPECT_FALSE(a.option2);
    }
}

TEST(PPAuswahlLogik, TheChoiceAnswersAndCancelKeepsTheValues) {
    const L::Anzeige mitSeite = L::Zeigen({2, 0, QString(), QString()});
    const L::Anzeige ohneSeite = L::Zeigen({-1, 0, QString(), QString()});
    const L::Antwort schirm = L::Waehlen(L::Wahl::Bildschirm, mitSeite, 4, true, false);
    EXPECT_EQ(schirm.weiter, -1);
    EXPECT_EQ(schirm.vorschau, -1);
    // The page entered (4) is answered, not the 2 the choice was opened with. Flags answer as -1,
    // ticks as 1 or 0.
    EXPECT_EQ(schirm.nrErste, 4);
    EXPECT_EQ(schirm.option1, 1);
    EXPECT_EQ(schirm.option2, 0);
    const L::Antwort drucker = L::Waehlen(L::Wahl::Drucker, ohneSeite, 4, false, true);
    EXPECT_EQ(drucker.weiter, -1);
    EXPECT_EQ(drucker.vorschau, 0);
    EXPECT_FALSE(drucker.nrErste) << "a hidden page field answers no page";
    EXPECT_EQ(drucker.option2, 1);
    // Cancel gets a visible page field and both ticks, and still answers no page.
    const L::Antwort ab = L::Waehlen(L::Wahl::Abbrechen, mitSeite, 4, true, true);
    EXPECT_EQ(ab.weiter, 0);
    EXPECT_EQ(ab.vorschau, 0);
    EXPECT_FALSE(ab.weiterGegangen);
    EXPECT_FALSE(ab.nrErste);
}

}  // namespace PPAuswahlLogikTest
