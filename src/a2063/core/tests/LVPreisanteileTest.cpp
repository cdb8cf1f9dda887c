// The check for positions with several price-component entries.
#include <vector>

#include <gtest/gtest.h>

#include "a2063/core/LVPreisanteile.h"
#include "a2063/core/MengenVersionen.h"
#include "a2063/core/ProjektLV.h"
#include "base/core/CurrentProject.h"
#include "base/storage/Chains.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "testsupport/Fixture.h"

namespace LVPreisanteileTest {

using namespace zk::a2063;

// Checks that a bill is rejected as soon as one position has two price-component entries that
// count. The fixture keeps two channels open, one for the position records and one for their
// tables, and Position fills both so that LVPreisanteilePruefen can walk the records up to
// `letzter`. The counting is per position, never summed over the bill.
class LVPreisanteile : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::test::Fixture::SetUp();
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        QString datei = path(QStringLiteral("Bau.PLV"));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 999, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        QString plt = path(QStringLiteral("Bau.PLT"));
        QStringList zeilen;
        QList<qint32> bloecke(2, 0);
        qint16 anzahl = 0;
        ASSERT_TRUE(BIBModul01::DB_Folgedaten(0, plt, kMengenZeile, QStringLiteral("q"), QString(), pltKanal,
                                              hoechster, zeilen, bloecke, anzahl, &pltOffen));
    }
    void TearDown() override {
        BIBModul01::DB_Close(pltKanal, pltOffen);
        BIBModul01::DB_Close(kanal, offen);
        zk::test::Fixture::TearDown();
    }
    // Position record `nr` with the table `eintraege` (none when empty).
    void Position(qint32 nr, const std::vector<GLTyp::ZahlenSatz>& eintraege) {
        GLTyp::LVPosSatz satz;
        satz.PosNr = QStringLiteral("01.%1").arg(nr).leftJustified(14, u' ');
        if (!eintraege.empty()) {
            // The table goes first and the record after it, so that whatever the writer enters in
            // `satz` is contained in the bytes stored below.
            ASSERT_TRUE(MengenVersionenSchreiben(satz, eintraege, pltKanal, hoechster));
        }
        ASSERT_TRUE(zk::storage::PutRecord(kanal, nr, satz.toBytes()).ok());
        // The check ends at this record, so positions have to be written in ascending order.
        letzter = nr;
    }
    static GLTyp::ZahlenSatz Eintrag(qint16 angebot, double menge) {
        GLTyp::ZahlenSatz e;
        e.Angebot = angebot;
        e.Menge = menge;
        return e;
    }

    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    qint16 pltKanal = 0;
    qint32 hoechster = 0;
    bool pltOffen = false;
};

TEST_F(LVPreisanteile, PositionsWithoutTablesOrWithOneCountedEntryPass) {
    Position(41, {});
    // The first entry counts through its quantity 5; the second has offer number 0, so its 7 does
    // not count. That leaves one.
    Position(42, {Eintrag(0, 5), Eintrag(0, 7)});  // later entries count by their offer number only
    Position(43, {Eintrag(2, 0)});
    EXPECT_TRUE(BIBModul01::LVPreisanteilePruefen(kanal, letzter));
}

TEST_F(LVPreisanteile, TwoCountedEntriesOfOnePositionFail) {
    Position(41, {Eintrag(1, 0)});
    // Entry one counts by its quantity 3.5, the second not at all, the third by offer number 4:
    // two in one position. Record 41 alone, with one, would pass.
    Position(42, {Eintrag(0, 3.5), Eintrag(0, 0), Eintrag(4, 0)});
    EXPECT_FALSE(BIBModul01::LVPreisanteilePruefen(kanal, letzter));
    EngineSteps leer = EngineSteps::standard();
    // The same file passes once the reading step returns empty tables, which shows that the
    // verdict rests on the entries delivered by that step.
    leer.mengenVersionenLesen = [](const GLTyp::LVPosSatz&, qint16, qint32&,
                                   std::vector<GLTyp::ZahlenSatz>& e) {
        e.clear();
        return true;
    };
    EXPECT_TRUE(BIBModul01::LVPreisanteilePruefen(kanal, letzter, leer));
}

}  // namespace LVPreisanteileTest
