// The conversion periods of an imported billing phase into the project's
// conversion-percentage table (through the work-section store), and the
// work sections of the phase into the work-section table.
#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/core/LVFillLauf.h"
#include "a2063/core/Leistungsteile.h"
#include "a2063/core/tests/AbrechnungFixture.h"
#include "base/core/AnsiCodec.h"

namespace AbrechnungUmrechnungTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }
QString Fest(const char* t, int n) { return Q(t).leftJustified(n, u' '); }
// Reads the first two bytes as a 16-bit number, low byte first: the bytes 3 and 0 give 3. Shorter
// texts are filled up with zero bytes, so an empty one gives 0.
qint16 Zahl(const QString& nr) {
    const QByteArray b = zk::ToAnsi(nr).leftJustified(2, '\0');
    return qint16(quint8(b[0]) | (quint8(b[1]) << 8));
}

// Replaces the work-section store by memory: a test fills `gespeichert`, calls the import step
// directly on a phase and compares `geschrieben`. No carrier file is involved.
class Umrechnung : public AbrechnungFixture {
protected:
    void SetUp() override {
        AbrechnungFixture::SetUp();
        gespeichert.leistungsteile = {
            {Q("01"), Fest("Erdbau", 40)}, {Q("02"), Fest("Beton", 40)}, {Q("03"), Fest("Ausbau", 40)}};
        engine->leistungsteilSpeicher = [this](qint16 modus, LeistungsteilTabellen& t) {
            aufrufe.push_back(modus);
            if (modus == 1) {
                // Copies entry by entry into the table passed in, so its size stays as the engine
                // prepared it. The table must already be large enough for the stored entries.
                for (size_t i = 0; i < gespeichert.leistungsteile.size(); ++i)
                    t.leistungsteile[i] = gespeichert.leistungsteile[i];
                for (size_t i = 0; i < gespeichert.umrechnungen.size(); ++i)
                    t.umrechnungen[i] = gespeichert.umrechnungen[i];
            } else {
                geschrieben = t;
            }
        };
    }
    // Creates the table on first use, so repeated calls add groups to the same one. Each pair
    // holds the two percentages of one work section, in the order of the sections.
    static std::shared_ptr<AbfComUmrechnungsgruppe> Gruppe(AbfComPhase& p, qint32 nummer, const char* ab,
                                                           std::vector<std::pair<double, double>> saetze) {
        if (!p.Header->Umrechnungstabelle)
            p.Header->Umrechnungstabelle = std::make_shared<AbfComUmrechnungstabelle>();
        auto g = p.Header->Umrechnungstabelle->Gruppen.Add();
        g->Nummer = nummer;
        g->GueltigAb = Q(ab);
        for (const auto& [p1, p2] : saetze) {
            auto s = g->Saetze.Add();
            s->Prozent1 = p1;
            s->Prozent2 = p2;
        }
        return g;
    }
    LeistungsteilTabellen gespeichert, geschrieben;
    std::vector<qint16> aufrufe;
};

TEST_F(Umrechnung, AHeaderWithoutPeriodsOpensNothingAndLeavesTheStore) {
    AbfComPhase p = Phase();
    engine->ImportUmrechnungsprozentsaetze(p);
    p.Header->Umrechnungstabelle = std::make_shared<AbfComUmrechnungstabelle>();
    engine->ImportUmrechnungsprozentsaetze(p);
    // Not even a reading call may occur, neither without a table nor with an empty one.
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Umrechnung, NewPeriodsFollowTheLastUsedEntryWithTheirServicePeriod) {
    Periode("002", "202304");
    Periode("003", "202305");
    AbfComPhase p = Phase();
    Gruppe(p, 1, "2023.05.01", {{2, 3}, {4, 5}, {6, 7}});
    Gruppe(p, 2, "2023.06.01", {{1.5, -2}});
    engine->ImportUmrechnungsprozentsaetze(p);
    ASSERT_EQ(aufrufe, (std::vector<qint16>{1, 2}));
    const auto& u = geschrieben.umrechnungen;
    // 1 + (1 + 3) + (1 + 1) = 7 entries.
    ASSERT_EQ(u.size(), 7u) << "AMF, period 1 with three sections, period 2 with one";
    EXPECT_EQ(u[0].Name.trimmed(), Q("AMF"));
    EXPECT_EQ(u[0].Satz, (std::array<double, 4>{1, 1, 0, 0}));
    EXPECT_EQ(u[1].Zeitraum, 1);
    // The period ends the day before the next one starts on 01.06.2023.
    EXPECT_EQ(u[1].Name.trimmed(), Q("01.05.2023 - 31.05.2023"));
    // `Nr` holds the service period as a binary number here, not as digits: May 2023 is entry 003.
    // Section entries such as `u[4]` keep their two digits.
    EXPECT_EQ(Zahl(u[1].Nr), 3);
    EXPECT_EQ(u[2].Name.trimmed(), Q("Erdbau"));
    EXPECT_EQ(u[4].Nr, Q("03"));
    // The first period is the base, so its rates 4 and 5 are not applied.
    EXPECT_EQ(u[3].Satz, (std::array<double, 4>{100, 100, 0, 0})) << "the first period";
    EXPECT_EQ(u[3].Prozent, (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(u[5].Zeitraum, 2);
    EXPECT_EQ(Zahl(u[5].Nr), 0) << "no service period of June";
    // Later periods add their percentages to 100: 100 + 1.5 = 101.5 and 100 - 2 = 98.
    EXPECT_EQ(u[6].Satz, (std::array<double, 4>{101.5, 98, 0, 0}));
    EXPECT_EQ(u[6].Prozent, (std::array<double, 4>{1.5, -2, 0, 0}));
}

TEST_F(Umrechnung, AStoredPeriodIsSkippedAndTheNextIsNoLongerTheFirst) {
    Leistungsteil amf{QString(2, QChar(0)), Fest("AMF", 40)};
    amf.Satz = {7, 7, 0, 0};
    Leistungsteil alt{QString(2, QChar(0)), Fest("01.01.2023 - 31.01.2023", 40)};
    alt.Zeitraum = 1;
    gespeichert.umrechnungen = {amf, alt};
    AbfComPhase p = Phase();
    // Starts on the same day as the stored period, so it is skipped together with its rates of 9.
    Gruppe(p, 1, "2023.01.01", {{9, 9}});
    Gruppe(p, 2, "2023.02.01", {{2, 3}});
    engine->ImportUmrechnungsprozentsaetze(p);
    const auto& u = geschrieben.umrechnungen;
    ASSERT_EQ(u.size(), 4u);
    EXPECT_EQ(u[0].Satz, (std::array<double, 4>{7, 7, 0, 0})) << "a stored AMF entry stays";
    EXPECT_EQ(u[1].Name, alt.Name);
    EXPECT_EQ(u[2].Zeitraum, 2);
    EXPECT_EQ(u[2].Name.trimmed(), Q("01.02.2023 -"));
    // 100 + 2 and 100 + 3. Were the skipped period not counted, this one would be the first and
    // show 100 twice.
    EXPECT_EQ(u[3].Satz, (std::array<double, 4>{102, 103, 0, 0}));
}

TEST_F(Umrechnung, MoreRatesThanWorkSectionsFailAndWriteNothing) {
    gespeichert.leistungsteile.clear();
    AbfComPhase p = Phase();
    Gruppe(p, 1, "2023.01.01", std::vector<std::pair<double, double>>(100, {1, 1}));
    EXPECT_THROW(engine->ImportUmrechnungsprozentsaetze(p), FillFehler);
    // The store was read once and the failure came before the write, so nothing half finished is
    // stored.
    EXPECT_EQ(aufrufe, (std::vector<qint16>{1}));
}

}  // namespace AbrechnungUmrechnungTest
