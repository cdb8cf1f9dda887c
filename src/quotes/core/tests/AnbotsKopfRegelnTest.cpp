// The quote header window's rules without widgets: the commands by focus,
// the searches of F2 and F3 and the calendar subject.
#include <gtest/gtest.h>

#include "quotes/core/AnbotsKopfRegeln.h"

namespace AnbotsKopfRegelnTestDetail {

namespace R = AnbotsKopfRegeln;

// The field index goes through FokusVonFeld to a focus, and BefehleFuer turns that focus into the
// toolbar mask, the F2 and F3 states and the F2 menu text. Both steps are checked for each row, so
// a wrong mapping shows apart from a wrong command.
TEST(AnbotsKopfRegeln, CommandsFollowTheFocusedControl) {
    struct Fall {
        int im;
        R::Fokus fokus;
        // Eleven characters with separators at 2, 4, 6 and 9. Address focus changes only the first
        // two places, from 00 to 11.
        const char* leiste;
        bool f2, f3;
        const char* f2Text;
    };
    const Fall faelle[] = {
        {0, R::Fokus::Sonstiges, "00|1|1|00|1", false, false, "Adresse nach &Nummer suchen"},
        {4, R::Fokus::Adresse, "11|1|1|00|1", true, true, "Adresse nach &Nummer suchen"},
        {11, R::Fokus::Adresse, "11|1|1|00|1", true, true, "Adresse nach &Nummer suchen"},
        {15, R::Fokus::Adresse, "11|1|1|00|1", true, true, "Adresse nach &Nummer suchen"},
        {12, R::Fokus::Sonstiges, "00|1|1|00|1", false, false, "Adresse nach &Nummer suchen"},
        // The date picker through F2 and the menu only: the toolbar keeps the plain states.
        {3, R::Fokus::Datum, "00|1|1|00|1", true, false, "Adresse nach &Nummer suchen"},
        {16, R::Fokus::Datum, "00|1|1|00|1", true, false, "Adresse nach &Nummer suchen"},
        // The release date opens its picker through its own key, not the menu.
        {22, R::Fokus::Sonstiges, "00|1|1|00|1", false, false, "Adresse nach &Nummer suchen"},
        {18, R::Fokus::Sonstiges, "00|1|1|00|1", false, false, "Adresse nach &Nummer suchen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.im);
        EXPECT_EQ(R::FokusVonFeld(f.im), f.fokus);
        const R::Befehle b = R::BefehleFuer(R::FokusVonFeld(f.im), true);
        EXPECT_EQ(b.leiste, QString::fromLatin1(f.leiste));
        EXPECT_EQ(b.nummerSuchen, f.f2);
        EXPECT_EQ(b.textSuchen, f.f3);
        EXPECT_EQ(b.nummerText, QString::fromUtf8(f.f2Text));
    }
    // No row above maps to Text, so this focus is passed in directly. It turns on places 0, 7 and
    // 8 of the mask and is the one case here with a different F2 text.
    const R::Befehle text = R::BefehleFuer(R::Fokus::Text, true);
    EXPECT_EQ(text.leiste, QStringLiteral("10|1|1|11|1"));
    EXPECT_TRUE(text.nummerSuchen);
    EXPECT_FALSE(text.textSuchen);
    EXPECT_EQ(text.nummerText, QStringLiteral("Textbausteine nach &Nummer suchen"));
    // Another window active: both items off, the toolbar left as it is.
    const R::Befehle inaktiv = R::BefehleFuer(R::Fokus::Adresse, false);
    EXPECT_TRUE(inaktiv.leiste.isEmpty());
    EXPECT_FALSE(inaktiv.nummerSuchen);
    EXPECT_FALSE(inaktiv.textSuchen);
}

TEST(AnbotsKopfRegeln, EveryMaskHasOneCharacterPerToolbarItem) {
    for (R::Fokus f : {R::Fokus::Sonstiges, R::Fokus::Adresse, R::Fokus::Datum, R::Fokus::Text}) {
        const QString m = R::BefehleFuer(f, true).leiste;
        // The length must hold before the loops below index up to 10, so a wrong size ends the
        // test here.
        ASSERT_EQ(m.size(), 11);
        // Positions, keys, address editor and help are on in every mask.
        for (int i : {3, 5, 10}) EXPECT_EQ(m.at(i), u'1') << m.toStdString();
        for (int i : {2, 4, 6, 9}) EXPECT_EQ(m.at(i), u'|') << m.toStdString();
    }
    // The tab masks share the eleven-place layout, but only places 3, 7 and 8 carry a state: tab 1
    // gives 1 and 00, tabs 2 and 3 give 0 and 11.
    EXPECT_EQ(R::LeisteFuerTab(1), QStringLiteral("--|1|-|00|-"));
    EXPECT_EQ(R::LeisteFuerTab(2), QStringLiteral("--|0|-|11|-"));
    EXPECT_EQ(R::LeisteFuerTab(3), QStringLiteral("--|0|-|11|-"));
}

TEST(AnbotsKopfRegeln, SearchByControlAndKey) {
    struct Fall {
        int im;
        bool text, f3;
        R::Suche suche;
    };
    // The search can't be derived from the focus alone: 22 and 18 count as Sonstiges above, yet F2
    // finds Datum and Land for them. With F3 only the address fields still search, and -1 needs
    // the text flag to reach Textbaustein.
    const Fall faelle[] = {
        {4, false, false, R::Suche::Kunde},       {7, false, true, R::Suche::Kunde},
        {11, false, false, R::Suche::Kunde},      {15, false, false, R::Suche::Bauvorhaben},
        {15, false, true, R::Suche::Bauvorhaben}, {3, false, false, R::Suche::Datum},
        {16, false, false, R::Suche::Datum},      {22, false, false, R::Suche::Datum},
        {3, false, true, R::Suche::Keine},        {18, false, false, R::Suche::Land},
        {18, false, true, R::Suche::Keine},       {0, false, false, R::Suche::Keine},
        {12, false, false, R::Suche::Keine},      {-1, true, false, R::Suche::Textbaustein},
        {-1, true, true, R::Suche::Keine},        {-1, false, false, R::Suche::Keine},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.im << " text " << f.text << " f3 " << f.f3);
        EXPECT_EQ(R::SucheFuer(f.im, f.text, f.f3), f.suche);
    }
}

TEST(AnbotsKopfRegeln, ListsHelpAndSubject) {
    // Status texts are found by position, so an entry inserted in front would shift them; 11 is
    // the last index of twelve.
    EXPECT_EQ(R::Status().size(), 12);
    EXPECT_EQ(R::Status().at(R::kStatusVersandt), QStringLiteral("Versandt"));
    EXPECT_EQ(R::Status().at(11), QStringLiteral("Nachgerufen"));
    EXPECT_EQ(R::Rundungen().size(), 5);
    EXPECT_EQ(R::Preisaufteilungen().at(1), QStringLiteral("Lohn + Sonstiges"));
    // Topic numbers skip 8004004 between tabs 2 and 3, so they can't be computed from the tab; 4
    // yields 0.
    EXPECT_EQ(R::HilfeThema(1), 8004002);
    EXPECT_EQ(R::HilfeThema(2), 8004003);
    EXPECT_EQ(R::HilfeThema(3), 8004005);
    EXPECT_EQ(R::HilfeThema(4), 0);
    // The number keeps its padding: six trailing blanks plus the one before the dash make seven.
    // An empty title still leaves the dash and its blank.
    EXPECT_EQ(R::KalenderBetreff(QStringLiteral("0004      "), QString()),
              QStringLiteral("Anbot: 0004       - "));
    EXPECT_EQ(R::KalenderBetreff(QStringLiteral("0004"), QStringLiteral("Bad")),
              QStringLiteral("Anbot: 0004 - Bad"));
}

}  // namespace AnbotsKopfRegelnTestDetail
