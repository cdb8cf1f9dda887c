// A position's quantity-version table through its chain in the ".PLT".
#include <vector>

#include <gtest/gtest.h>

#include "a2063/core/MengenVersionen.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace MengenVersionenTest {

using namespace zk::a2063;

class MengenVersionenFixture : public zk::test::Fixture {
protected:
    // The file is opened through the chain routine's own opening mode. EXPECT stands here because
    // the ASSERT macros return from the function, which a constructor does not allow.
    MengenVersionenFixture() {
        QString plt = path(QStringLiteral("Bau.PLT"));
        QStringList zeilen;
        QList<qint32> leer(2, 0);
        qint16 anzahl = 0;
        EXPECT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kMengenZeile,
                                              QStringLiteral("q"), {}, kanal, hoechster, zeilen, leer, anzahl,
                                              &offen));
    }
    ~MengenVersionenFixture() override { BIBModul01::DB_Close(kanal, offen); }

    static std::vector<GLTyp::ZahlenSatz> Eintraege(int n, double basis) {
        std::vector<GLTyp::ZahlenSatz> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            v[size_t(i)].Angebot = qint16(i % 7);
            v[size_t(i)].Stand = qint16(i % 4);
            // Steps of 0.125 are exact in binary, so the tables can be compared with == after the
            // round trip.
            v[size_t(i)].Menge = basis + i * 0.125;
            v[size_t(i)].Anteil1 = -i;
            v[size_t(i)].Anteil4 = 1e300;
            v[size_t(i)].Feld44 = i;
            // The byte runs through its 256 values only in a table of at least 256 entries, here
            // the one with 1000.
            v[size_t(i)].Feld48 = QByteArray(57, char(i % 256));  // every byte value, NUL included
        }
        return v;
    }

    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool offen = false;
};

TEST_F(MengenVersionenFixture, TablesRoundTripAndGrowAndShrink) {
    GLTyp::LVPosSatz satz;
    satz.PosNr = QStringLiteral("01.02.03      ");
    std::vector<GLTyp::ZahlenSatz> gelesen;
    // A record that never had a table reads as an empty one, not as a failure.
    ASSERT_TRUE(MengenVersionenLesen(satz, kanal, hoechster, gelesen));
    EXPECT_TRUE(gelesen.empty());
    // The same satz goes through the rounds, so each write meets the chain left by the one before:
    // new, grown, shrunk, removed. Feld349 holds its start and falls back to 0 for no entries.
    for (const int n : {1, 1000, 3, 0}) {
        const auto eintraege = Eintraege(n, n);
        ASSERT_TRUE(MengenVersionenSchreiben(satz, eintraege, kanal, hoechster)) << n;
        EXPECT_EQ(satz.Feld349 > 0, n > 0);
        ASSERT_TRUE(MengenVersionenLesen(satz, kanal, hoechster, gelesen)) << n;
        EXPECT_TRUE(gelesen == eintraege) << n;
    }
}

}  // namespace MengenVersionenTest
