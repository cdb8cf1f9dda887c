// The caption table of the address management window: 121 entries, the
// built texts (access keys, joins, dots, tab prefixes, the fixed caption)
// and the access-key rule.
#include <gtest/gtest.h>

#include "addresseditor/core/ADRBeschriftungen.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"

namespace ADRBeschriftungenTest {

namespace B = ADRBeschriftungen;

class Beschriftungen : public zk::test::Fixture {};

// Control and index must both match, because entries such as the tabs of SSTab share one control
// name and differ only in the index. The result is nullptr if there is no such entry. The pointer
// leads into the list Tabelle() hands out, so it relies on that list staying in place.
const B::Eintrag* Finden(const QString& control, int index = 0) {
    for (const B::Eintrag& e : B::Tabelle())
        if (e.control == control && e.index == index) return &e;
    return nullptr;
}

TEST_F(Beschriftungen, HoldsTheHundredAndTwentyOneEntriesEachWithAText) {
    // Stops the test on a wrong size, since first() and last() below must not be called on an
    // empty list.
    ASSERT_EQ(B::Tabelle().size(), 121);
    for (const B::Eintrag& e : B::Tabelle()) {
        SCOPED_TRACE(e.control.toStdString());
        // The number 0 stands for "no catalogue text" and is not looked up. Such an entry must
        // still yield a text, which the check at the end of the loop demands of all entries.
        if (e.nummer != 0) {
            EXPECT_TRUE(zk::TextCatalogue::current().has(e.nummer)) << e.nummer;
        }
        if (e.nummer2 != 0) {
            EXPECT_TRUE(zk::TextCatalogue::current().has(e.nummer2)) << e.nummer2;
        }
        EXPECT_FALSE(B::Text(e).isEmpty());
    }
    EXPECT_EQ(B::Tabelle().first().art, B::Art::Fenster);
    EXPECT_EQ(B::Tabelle().first().nummer, 5065);
    EXPECT_EQ(B::Tabelle().last().control, QStringLiteral("Cmd(1)"));
}

TEST_F(Beschriftungen, BuildsEachKindOfEntry) {
    // A reference to the catalogue in use: the texts set here are the ones B::Text reads, so the
    // expected captions do not depend on the catalogue's own wording.
    auto& t = zk::TextCatalogue::current();
    t.set(16015, QStringLiteral("Neue Adresse"));
    t.set(23370, QStringLiteral("Alt + Einfg"));
    t.set(5305, QStringLiteral("Adresse löschen"));
    t.set(23365, QStringLiteral("Alt + Entf"));
    t.set(3805, QStringLiteral("Anmerkung"));
    t.set(9540, QStringLiteral("Zuordnungen"));
    t.set(5145, QStringLiteral("&Adressenliste"));
    t.set(23210, QStringLiteral("Kontakte"));
    t.set(9885, QStringLiteral("Historie"));
    t.set(5120, QStringLiteral("Anmerkung"));
    struct Fall {
        const char* control;
        int index;
        const char* text;
    };
    // Expected texts by kind of entry: a command is followed by a gap and its shortcut;
    // "Anmerkung" gets its access key at the third character and three dots; menDruck(9) joins two
    // texts with a dash; a tab is prefixed with its index plus one, so index 1 gives "&2 - ". The
    // adjoining string literals of the first two cases form one text.
    const Fall faelle[] = {
        {"menB(0)", 0,
         "&Neue Adresse"
         "          "
         "Alt + Einfg"},
        {"menB(3)", 0,
         "Adresse löschen"
         "               "
         "Alt + Entf"},
        {"CmdAnspAnm", 0, "An&merkung..."},
        {"CmdKontAnm", 0, "An&merkung..."},
        {"Cmd0", 0, "&Zuordnungen..."},
        {"CmdAnspZuo", 0, "&Zuordnungen..."},
        {"menDruck(0)", 0, "&Adressenliste ..."},
        {"menDruck(9)", 0, "&Kontakte - Historie"},
        {"menAbfr(0)", 0, "&Kontakte"},
        {"SSTab", 1, "&2 - Anmerkung"},
        {"SSTab", 5, "&6 - Kontakte"},
        {"menDatAus(7)", 0, "Velmar financials"},
        // Their numbers carry other texts in the catalogue ("Datum", "Lohn 2"): as designed.
        {"menB(10)", 0, "&Suchtabellen"},
        {"L1(14)", 0, "Kostenstellennummer"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.control);
        // Must be checked before the entry is used below, since Finden gives nullptr for an
        // unknown control.
        const B::Eintrag* e = Finden(QString::fromLatin1(f.control), f.index);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(B::Text(*e), QString::fromUtf8(f.text));
    }
    // The fixed caption does not follow the language.
    t.set(5065, QStringLiteral("Address management"));
    EXPECT_EQ(B::Text(*Finden(QStringLiteral("menDatAus(7)"))), QStringLiteral("Velmar financials"));
    // The counterpart to the fixed caption: the window title follows the catalogue at once, so
    // Text builds it anew on each call and does not keep it.
    EXPECT_EQ(B::Text(B::Tabelle().first()), QStringLiteral("Address management"));
}

TEST_F(Beschriftungen, SharedTextsAndTheAddressKinds) {
    // One text for several controls.
    const std::pair<int, int> geteilt[] = {{5255, 2},  {23210, 3}, {3545, 2},  {5105, 2}, {5210, 2},
                                           {9540, 2},  {3805, 2},  {18775, 3}, {1245, 2}, {23334, 2},
                                           {23350, 2}, {5160, 3},  {5165, 3}};
    for (const auto& [nummer, anzahl] : geteilt) {
        int n = 0;
        // Counts the first number of an entry only; a text used as the second half of a joined
        // caption is not included. For 23210 the three are seen in the captions with "Kontakte"
        // tested above.
        for (const B::Eintrag& e : B::Tabelle()) n += e.nummer == nummer ? 1 : 0;
        EXPECT_EQ(n, anzahl) << nummer;
    }
    QList<int> arten;
    for (const B::Eintrag& e : B::Tabelle())
        if (e.art == B::Art::Listeneintrag) arten << e.nummer;
    // The order counts too: the list entries must stand in the table in the order of the address
    // kinds.
    EXPECT_EQ(arten, (QList<int>{12875, 31090, 31095}));
    // A control with a fixed caption must have no entry in the table, so that its text has one
    // source only.
    for (const QString& c : B::FesteBeschriftungen()) EXPECT_EQ(Finden(c), nullptr) << c.toStdString();
}

TEST_F(Beschriftungen, AccessKeyMarksTheCharacterAtItsPosition) {
    struct Fall {
        const char* text;
        int k;
        const char* ergebnis;
    };
    // The position counts from 1. An existing single mark is removed first, so "Bra&nchen" with 1
    // becomes "&Branchen" and never carries two. A doubled ampersand is a printed character and
    // stays: "A&&B" gains a third one in front of the B. Position 0, a position past the end such
    // as 9 in "Kurz", and an empty text leave the text as it is.
    const Fall faelle[] = {
        {"Branchen", 1, "&Branchen"},  {"Anmerkung", 3, "An&merkung"},
        {"&Branchen", 1, "&Branchen"}, {"Bra&nchen", 1, "&Branchen"},
        {"A&&B", 3, "A&&&B"},          {"Kurz", 0, "Kurz"},
        {"Kurz", 9, "Kurz"},           {"", 1, ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(B::MitZugriff(QString::fromUtf8(f.text), f.k), QString::fromUtf8(f.ergebnis)) << f.text;
}

}  // namespace ADRBeschriftungenTest
