// The order header's rules by focused control: F2 and F3 per input box, the
// commands' states and the status list.
#include <gtest/gtest.h>

#include "quotes/core/AuftragsKopfRegeln.h"

namespace AuftragsKopfRegelnTestDetail {

namespace R = AuftragsKopfRegeln;
using S = AnbotsKopfRegeln::Suche;

TEST(AuftragsKopfRegeln, F2AndF3OpenTheSearchOfEachBox) {
    const struct {
        int im;
        bool text;
        S f2, f3;
    } faelle[] = {
        {0, false, S::Keine, S::Keine},  // title
        {1, false, S::Bauvorhaben, S::Bauvorhaben},
        {2, false, S::Keine, S::Keine},  // sign
        {3, false, S::Keine, S::Keine},  // place
        {4, false, S::Datum, S::Keine},  // date: F3 does nothing
        {5, false, S::Kunde, S::Kunde},  // customer number
        {6, false, S::Kunde, S::Kunde},  // VAT number
        {8, false, S::Kunde, S::Kunde},  // second name line
        {9, false, S::Kunde, S::Kunde},
        {10, false, S::Keine, S::Keine},  // fourth name line
        {11, false, S::Kunde, S::Kunde},
        {14, false, S::Kunde, S::Kunde},        // second town line
        {15, false, S::Keine, S::Keine},        // country code
        {20, false, S::Keine, S::Keine},        // factor
        {-1, true, S::Textbaustein, S::Keine},  // a text control
        {-1, false, S::Keine, S::Keine},        // nothing focused
    };
    for (const auto& c : faelle) {
        EXPECT_EQ(R::SucheFuer(c.im, c.text, false), c.f2) << c.im;
        EXPECT_EQ(R::SucheFuer(c.im, c.text, true), c.f3) << c.im;
    }
}

TEST(AuftragsKopfRegeln, TheCommandsFollowTheFocusedBox) {
    const struct {
        int im;  // -1: a text control
        bool nummer, text;
        const char* caption;
        const char* leiste;
    } faelle[] = {
        {0, false, false, "Adresse nach &Nummer suchen", "00|1|1|00|1"},
        {5, true, true, "Adresse nach &Nummer suchen", "11|1|1|00|1"},
        {4, true, false, "Datum suchen", "10|1|1|00|1"},
        {15, false, false, "Adresse nach &Nummer suchen", "00|1|1|00|1"},
        {-1, true, false, "Textbausteine nach &Nummer suchen", "10|1|1|11|1"},
    };
    for (const auto& c : faelle) {
        const R::Fokus f = c.im < 0 ? R::Fokus::Text : R::FokusVonFeld(c.im);
        const R::Befehle b = R::BefehleFuer(f, true);
        EXPECT_EQ(b.nummerSuchen, c.nummer) << c.im;
        EXPECT_EQ(b.textSuchen, c.text) << c.im;
        EXPECT_EQ(b.nummerText, QString::fromUtf8(c.caption)) << c.im;
        EXPECT_EQ(b.leiste, QString::fromUtf8(c.leiste)) << c.im;
    }
    // Not the active window: both items off, the toolbar as it was.
    const R::Befehle b = R::BefehleFuer(R::Fokus::Datum, false);
    EXPECT_FALSE(b.nummerSuchen);
    EXPECT_TRUE(b.leiste.isEmpty());
}

TEST(AuftragsKopfRegeln, TheOrderStatusHasTwoEntries) {
    EXPECT_EQ(R::Status(), (QStringList{QStringLiteral("Offen"), QStringLiteral("Beauftragt")}));
}

}  // namespace AuftragsKopfRegelnTestDetail
