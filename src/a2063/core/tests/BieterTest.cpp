// The prices of one bidder written into a filled phase through the
// engine's bidder step (groups and positions, a bidder's text, records
// taking no part, a bidder number beyond the file's count, the empty
// step), and a bidder's carrier read as a phase.
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"

namespace BieterTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

// Prices reach a phase in two stages: gefuellt() makes the phase from the bill, then
// FillPhaseFromPV asks the bidder step record by record. schritt() swaps that step for one that
// notes the records asked for in aufgerufen.
class Bieter : public LVExportFixture {
protected:
    // The bidder file with `anzahl` bidders; every record of the LV but the
    // last position takes part.
    void BieterAnlegen(qint16 anzahl) {
        QString pvf = path(Q("Bau.PVF"));
        qint16 k = 0;
        qint32 l = 0;
        bool o = false;
        ASSERT_TRUE(BIBModul01::DB_Open(pvf, 999, k, l, o));
        ASSERT_TRUE(BIBModul01::DB_Open(pvf, 100, k, l, o));
        qint16 laenge = 0;
        BIBModul01::DB_KanalInfo(k, nullptr, &laenge);
        QByteArray satz(laenge, '\0');
        // Record 2 holds the number of bidders as 16 bits at offset 28, so it has to be at least
        // 30 bytes long.
        qToLittleEndian<qint16>(anzahl, satz.data() + 28);
        ASSERT_TRUE(zk::storage::PutRecord(k, 2, satz).ok());
        BIBModul01::DB_Close(k, o);
        // Feld293 = 1 makes a record take part; what comes after 49 is not marked.
        for (qint32 r = 41; r <= 49; ++r) SatzAendern(r, [](GLTyp::LVPosSatz& s) { s.Feld293 = 1; });
    }
    std::shared_ptr<AbfComPhase> gefuellt() {
        auto a = args();
        a.bCreateNewPhaseFromLV = true;
        return engine->FillPhaseFromLV(a);
    }
    // An engine whose bidder step gives `werte` (amounts 1, 2, 5) and `text` per number.
    void schritt(std::map<QString, std::tuple<double, double, double, const char*>> werte) {
        EngineSteps s = EngineSteps::standard();
        // werte is captured by value because the step outlives this call. The step expects bidder
        // 2, so a test that gets as far as calling it has to pass 2.
        s.bieterWerte = [werte, this](qint32 satzNr, qint16 plv, qint16 bieter, qint16 pvf, qint32,
                                      qint16 laenge, std::array<double, 7>& b, QString& text) {
            EXPECT_GT(plv, 0);
            EXPECT_GT(pvf, 0);
            EXPECT_EQ(bieter, 2);
            EXPECT_GT(laenge, 29);
            aufgerufen << satzNr;
            QByteArray puffer(kLVSatzLaenge, '\0');
            EXPECT_TRUE(zk::storage::GetRecord(plv, satzNr, puffer).ok());
            const auto it = werte.find(GLTyp::LVPosSatz::fromBytes(puffer).PosNr.trimmed());
            // A position not listed leaves the amounts and the text as they came in.
            if (it == werte.end()) return;
            b[1] = std::get<0>(it->second);
            b[2] = std::get<1>(it->second);
            b[5] = std::get<2>(it->second);
            text = Q(std::get<3>(it->second));
        };
        // The engine is a new one on the same store. A phase filled before can still be used, as
        // the test holds it itself.
        engine = std::make_unique<ABFComCls>(
            [this](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
                return std::make_unique<MemoryExchangeLibrary>(store);
            },
            s);
    }
    QList<qint32> aufgerufen;
};

TEST_F(Bieter, TheBidderStepsPricesGoIntoGroupsAndPositions) {
    LVAnlegen(standardLV());
    BieterAnlegen(3);
    // The numbers are two components and a total. Components are added up: 4 and 5 give 9. A total
    // alone goes whole into the first component: 9 gives 9, 0 and 9. A position with both takes 7
    // and 8 and ignores 99.
    schritt({{Q("01"), {4, 5, 0, ""}},
             {Q("0101"), {0, 0, 9, ""}},
             {Q("010101"), {1, 0, 9, ""}},  // a group with both: unchanged
             {Q("010101010101"), {7, 8, 99, ""}},
             {Q("010101010102"), {0, 0, 6, ""}},
             {Q("010101010103"), {3, 3, 0, "Angebot mit eigenem Text"}}});
    auto phase = gefuellt();
    ASSERT_TRUE(phase);
    auto preis = [&](int i) {
        const auto p = phase->PositionsListe.GetItem(i);
        // -1 stands for an entry without a price object and keeps it apart from a price of 0.
        return p->PositionsPreis ? std::tuple(p->PositionsPreis->Anteil1, p->PositionsPreis->Anteil2,
                                              p->PositionsPreis->Einheitspreis)
                                 : std::tuple(-1.0, -1.0, -1.0);
    };
    // Taken before the bidder's prices go in, for the two entries that must keep theirs: the group
    // with components and total, and the position whose own text comes in place of its components
    // 3 and 3.
    const auto vorher3 = preis(2);
    const auto vorher7 = preis(7);
    engine->FillPhaseFromPV(zk::currentProject().gProjekt, *phase, 2);
    // Each record taking part is asked for once, in the order of the file.
    EXPECT_EQ(aufgerufen, (QList<qint32>{41, 42, 43, 44, 45, 46, 47, 48, 49}));
    EXPECT_EQ(preis(0), std::tuple(4.0, 5.0, 9.0));
    EXPECT_EQ(preis(1), std::tuple(9.0, 0.0, 9.0));
    EXPECT_EQ(preis(2), vorher3);
    EXPECT_EQ(preis(5), std::tuple(7.0, 8.0, 15.0));  // a position's components win
    EXPECT_EQ(preis(6), std::tuple(6.0, 0.0, 6.0));
    EXPECT_EQ(preis(7), vorher7);  // the text only
    EXPECT_TRUE(phase->PositionsListe.GetItem(7)->MitText);
    EXPECT_FALSE(phase->PositionsListe.GetItem(5)->MitText);
}

TEST_F(Bieter, TheEmptyStepAnUnknownBidderAndNoPathChangeNothing) {
    LVAnlegen(standardLV());
    BieterAnlegen(1);
    auto phase = gefuellt();
    ASSERT_TRUE(phase);
    const AbfComPhase vorher = *phase;
    const auto gleich = [&] {
        for (int i = 0; i < phase->PositionsListe.Count(); ++i) {
            const auto a = phase->PositionsListe.GetItem(i);
            const auto b = vorher.PositionsListe.GetItem(i);
            // A text counts as a change too, not just another unit price.
            if (a->MitText ||
                (a->PositionsPreis && a->PositionsPreis->Einheitspreis != b->PositionsPreis->Einheitspreis))
                return false;
        }
        return true;
    };
    engine->FillPhaseFromPV(zk::currentProject().gProjekt, *phase, 1);  // the default step
    EXPECT_TRUE(gleich());
    schritt({{Q("010101010101"), {7, 8, 0, ""}}});
    // The file counts one bidder, so number 2 ends the call before the step is asked for a single
    // record.
    engine->FillPhaseFromPV(zk::currentProject().gProjekt, *phase, 2);  // only one bidder
    EXPECT_TRUE(aufgerufen.isEmpty());
    engine->FillPhaseFromPV(QString(), *phase, 2);
    EXPECT_TRUE(aufgerufen.isEmpty());
    EXPECT_TRUE(gleich());
    // The channels were closed.
    EXPECT_TRUE(NichtMehrOffen("Bau.PLV"));
}

TEST_F(Bieter, ABiddersCarrierMissingOrWithoutFindings) {
    std::shared_ptr<AbfComPhase> phase;
    const QString datei = path(Q("Bieter.onlv"));
    ui().expectMessage(zk::AppHelper::FillPlaceholders(zk::Txt(46445), {datei}));
    // The message names the missing file, and phase stays empty.
    EXPECT_FALSE(engine->PVImportPhase(datei, phase));
    EXPECT_FALSE(phase);

    AbfComPhase p;
    p.PositionsListe.Add()->PosNr = Q("01");
    AbfComValidationResults r;
    // The save goes into the memory library under this name, not to disk. The empty file made
    // below merely lets the name be found; the one position comes out of the library.
    ASSERT_TRUE(engine->AbfComObj_->OnlvSave(p, r, datei, {}).ok());
    QFile f(datei);  // the carrier exists on disk for the check of its name
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(engine->PVImportPhase(datei, phase));
    ASSERT_TRUE(phase);
    EXPECT_EQ(phase->PositionsListe.Count(), 1);
}

}  // namespace BieterTest
