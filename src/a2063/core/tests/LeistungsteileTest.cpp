// The work-section table of an import: rebuilt from the carrier's sections
// without reconciling, reconciled with the stored table with it, nothing
// done without sections, and more than 99 refused.
#include <gtest/gtest.h>

#include "a2063/core/Leistungsteile.h"
#include "testsupport/Fixture.h"

namespace LeistungsteileTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

// Each test presets gespeichert, passes Speicher() to LeistungsteileUebernehmen and then checks
// both the table and how often the callback was used, so an unwanted read or write shows up even
// when the table's content ends up right.
class Leistungsteile : public zk::test::Fixture {
protected:
    // A store holding `gespeichert`, counting its reads and writes.
    LeistungsteilSpeicher Speicher() {
        // The callback captures this, so it must not outlive the fixture. Mode 1 reads; every
        // other mode counts as a write and replaces the whole table.
        return [this](qint16 modus, LeistungsteilTabellen& t) {
            if (modus == 1) {
                ++gelesen;
                // The caller gets a copy, so its changes reach gespeichert only through a write
                // call.
                t = gespeichert;
            } else {
                ++geschrieben;
                gespeichert = t;
            }
        };
    }
    // Names are padded with blanks to 40 characters; checks therefore trim them or pad the
    // expected text alike.
    static Leistungsteil Eintrag(const char* nr, const char* name) {
        return {Q(nr), Q(name).leftJustified(40, u' ')};
    }
    LeistungsteilTabellen gespeichert;
    int gelesen = 0;
    int geschrieben = 0;
};

TEST_F(Leistungsteile, WithoutSectionsNothingIsReadOrWritten) {
    EXPECT_TRUE(LeistungsteileUebernehmen({}, false, Speicher()));
    EXPECT_TRUE(LeistungsteileUebernehmen({}, true, Speicher()));
    EXPECT_EQ(gelesen, 0);
    EXPECT_EQ(geschrieben, 0);
}

TEST_F(Leistungsteile, WithoutReconcilingTheTableIsRebuiltAndTheConversionsKept) {
    gespeichert.leistungsteile = {Eintrag("01", "Alt")};
    gespeichert.umrechnungen = {Eintrag("01", "Umrechnung")};
    // The new rows follow the order of the numbers passed in, unsorted and with two digits: 7, 3
    // gives "07", "03", and the stored "01" is dropped. The one read is still needed because the
    // conversions are written back with the table.
    EXPECT_TRUE(LeistungsteileUebernehmen({7, 3}, false, Speicher()));
    EXPECT_EQ(gelesen, 1);
    ASSERT_EQ(geschrieben, 1);
    ASSERT_EQ(gespeichert.leistungsteile.size(), 2u);
    const QString platzhalter = LeistungsteilPlatzhalter().leftJustified(40, u' ');
    EXPECT_EQ(gespeichert.leistungsteile[0].Nr, Q("07"));
    EXPECT_EQ(gespeichert.leistungsteile[0].Name, platzhalter);
    EXPECT_EQ(gespeichert.leistungsteile[1].Nr, Q("03"));
    ASSERT_EQ(gespeichert.umrechnungen.size(), 1u);
    EXPECT_EQ(gespeichert.umrechnungen[0].Name.trimmed(), Q("Umrechnung")) << "written back as it was read";
}

TEST_F(Leistungsteile, MoreThanNinetyNineSectionsAreRefusedAndNothingIsWritten) {
    std::vector<qint32> nummern;
    for (int i = 1; i <= 100; ++i) nummern.push_back(i);
    EXPECT_FALSE(LeistungsteileUebernehmen(nummern, false, Speicher()));
    EXPECT_EQ(geschrieben, 0);
    // Dropping the 100th number leaves 99, the largest count that is accepted.
    nummern.pop_back();
    EXPECT_TRUE(LeistungsteileUebernehmen(nummern, false, Speicher()));
    EXPECT_EQ(gespeichert.leistungsteile.size(), 99u);
}

TEST_F(Leistungsteile, ReconcilingKeepsTheStoredOnesNamesABlankOneAndAddsAMissingOne) {
    // The four places cover a named section, one with a blank name, an empty place and one the
    // carrier does not mention. With 5, 8, 3 coming in, 03 keeps its name, 05 gets the
    // placeholder, 08 fills the empty place and 09 stays, so the size remains 4.
    gespeichert.leistungsteile = {Eintrag("03", "Erdarbeiten"), Eintrag("05", ""), Leistungsteil{},
                                  Eintrag("09", "Dach")};
    gespeichert.umrechnungen = {Eintrag("03", "Umrechnung")};
    EXPECT_TRUE(LeistungsteileUebernehmen({5, 8, 3}, true, Speicher()));
    EXPECT_EQ(gelesen, 1);
    ASSERT_EQ(geschrieben, 1);
    const auto& t = gespeichert.leistungsteile;
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].Name.trimmed(), Q("Erdarbeiten"));
    EXPECT_EQ(t[1].Nr, Q("05"));
    EXPECT_EQ(t[1].Name.trimmed(), LeistungsteilPlatzhalter());
    EXPECT_EQ(t[2].Nr, Q("08"));  // the first free place
    EXPECT_EQ(t[2].Name.trimmed(), LeistungsteilPlatzhalter());
    EXPECT_EQ(t[3].Name.trimmed(), Q("Dach"));
    ASSERT_EQ(gespeichert.umrechnungen.size(), 1u);
    EXPECT_EQ(gespeichert.umrechnungen[0].Name.trimmed(), Q("Umrechnung"));
}

}  // namespace LeistungsteileTest
