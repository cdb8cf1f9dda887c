// The header window's rules without widgets: the state strings and menu
// items by the focused control, the tabs' toolbar states, what F2 and F3
// open, and where Ctrl+L goes from a header text.
#include <gtest/gtest.h>

#include "purchaseorders/core/BestKopfRegeln.h"

namespace BestKopfRegelnTestDetail {

namespace R = BestKopfRegeln;

// Each state string has eleven places: flags at 0, 1, 3, 5, 7, 8 and 10, separators at 2, 4, 6 and
// 9. A date field shows that toolbar and menu differ: F2 is on there although the first flag pair
// stays "00".
TEST(BestKopfRegelnTest, TheStateStringsAndMenuItemsFollowTheFocusedControl) {
    const struct {
        int im;  // -1: a header text; -2: no input box
        const char* leiste;
        bool f2, f3;
        const char* f2Text;
    } faelle[] = {
        {5, "11|1|1|00|1", true, true, "Adressen nach &Nummern suchen"},     // ordering address number
        {12, "11|1|1|00|1", true, true, "Adressen nach &Nummern suchen"},    // its second place line
        {17, "11|1|1|00|1", true, true, "Adressen nach &Nummern suchen"},    // delivery VAT number
        {30, "11|1|1|00|1", true, true, "Adressen nach &Nummern suchen"},    // invoice street
        {3, "00|1|1|00|1", true, false, "Adressen nach &Nummern suchen"},    // "Bestelldatum": date picker
        {4, "00|1|1|00|1", true, false, "Adressen nach &Nummern suchen"},    // "Liefertermin"
        {13, "00|1|1|00|1", false, false, "Adressen nach &Nummern suchen"},  // "Lohn in %"
        {0, "00|1|1|00|1", false, false, "Adressen nach &Nummern suchen"},
        {34, "00|1|1|00|1", false, false, "Adressen nach &Nummern suchen"},  // country codes
        {35, "00|1|1|00|1", false, false, "Adressen nach &Nummern suchen"},
        {36, "00|1|1|00|1", false, false, "Adressen nach &Nummern suchen"},
        {-1, "10|0|0|11|1", true, false, "Textbausteine nach &Nummer suchen"},
        {-2, "00|1|1|00|1", false, false, "Adressen nach &Nummern suchen"},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.im);
        // Only -1 bypasses FokusVonFeld, since a header text has no field index; -2 goes through
        // it and must come out like a field without a search.
        const R::Fokus fokus = c.im == -1 ? R::Fokus::Text : R::FokusVonFeld(c.im);
        const R::Befehle b = R::BefehleFuer(fokus, true);
        EXPECT_EQ(b.leiste, QString::fromLatin1(c.leiste));
        EXPECT_EQ(b.nummerSuchen, c.f2);
        EXPECT_EQ(b.textSuchen, c.f3);
        EXPECT_EQ(b.nummerText, QString::fromLatin1(c.f2Text));
        // "ID_Help" on and the separators in place in every state.
        EXPECT_EQ(b.leiste.size(), 11);
        EXPECT_EQ(b.leiste.back(), u'1');
        for (int i : {2, 4, 6, 9}) EXPECT_EQ(b.leiste[i], u'|');
    }
}

// The empty string means no toolbar change. The F2 caption falls back to the address wording even
// when a header text has the focus.
TEST(BestKopfRegelnTest, AnotherActiveWindowLeavesTheToolbarAndSwitchesBothSearchesOff) {
    for (R::Fokus fokus : {R::Fokus::Adresse, R::Fokus::Text, R::Fokus::Datum}) {
        const R::Befehle b = R::BefehleFuer(fokus, false);
        EXPECT_TRUE(b.leiste.isEmpty());
        EXPECT_FALSE(b.nummerSuchen);
        EXPECT_FALSE(b.textSuchen);
        EXPECT_EQ(b.nummerText, QStringLiteral("Adressen nach &Nummern suchen"));
    }
}

TEST(BestKopfRegelnTest, TabsBlocksSearchesAndTheBlankWalkStep) {
    // Tab strings use the same eleven places as the state strings, with a dash where the tab gives
    // neither 0 nor 1. Tab 2 gives no string at all.
    EXPECT_EQ(R::LeisteFuerTab(1), QStringLiteral("--|1|-|00|-"));
    EXPECT_EQ(R::LeisteFuerTab(3), QStringLiteral("--|0|-|11|-"));
    EXPECT_TRUE(R::LeisteFuerTab(2).isEmpty());
    EXPECT_EQ(R::HilfeThema(1), 209);
    EXPECT_EQ(R::HilfeThema(2), 210);
    EXPECT_EQ(R::HilfeThema(3), 211);

    // The rows probe the edges of the address blocks: 5 and 12 lie in block 1, 16 and 24 in block
    // 2, 25 and 33 in block 3, while 4 and 13 lie outside. The country codes 34 to 36 count as
    // block 0 and are tied to their address by the separate landBlock number.
    const struct {
        int im, block, landBlock;
    } bloecke[] = {{4, 0, 0},  {5, 1, 0},  {12, 1, 0}, {13, 0, 0}, {16, 2, 0}, {24, 2, 0},
                   {25, 3, 0}, {33, 3, 0}, {34, 0, 1}, {35, 0, 2}, {36, 0, 3}, {37, 0, 0}};
    for (const auto& c : bloecke) {
        EXPECT_EQ(R::BlockVonFeld(c.im), c.block) << c.im;
        EXPECT_EQ(R::LandBlockVonFeld(c.im), c.landBlock) << c.im;
    }

    using S = R::Suche;
    // F3 searches only from an address field: the same key gives Keine in a date field and in a
    // header text, where F2 opens the date picker or the text modules.
    const struct {
        int im;
        bool text, f3;
        S suche;
    } suchen[] = {
        {5, false, false, S::Adresse}, {30, false, true, S::Adresse},  // F3 in block 3's street
        {3, false, false, S::Datum},   {4, false, true, S::Keine},         {34, false, false, S::Keine},
        {13, false, false, S::Keine},  {-1, true, false, S::Textbaustein}, {-1, true, true, S::Keine},
    };
    for (const auto& c : suchen) EXPECT_EQ(R::SucheFuer(c.im, c.text, c.f3), c.suche) << c.im << c.f3;

    // The walk through the header texts runs 0, 1, 2 and then -1, which ends it instead of
    // starting over.
    EXPECT_EQ(R::NaechsterText(0), 1);
    EXPECT_EQ(R::NaechsterText(1), 2);
    EXPECT_EQ(R::NaechsterText(2), -1) << "after \"Ortsbeschreibung\" the window closes";
    // List equality compares place by place, so this fixes the order of the three states as well
    // as their wording.
    EXPECT_EQ(R::LieferStatus(),
              (QStringList{QStringLiteral("offen"), QStringLiteral("teilweise"), QStringLiteral("voll")}));
}

}  // namespace BestKopfRegelnTestDetail
