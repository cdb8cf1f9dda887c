// The price of a filled entry: its components by the number the bill of
// quantities names, marked as split or not, and the block check that
// clears references to missing blocks and the prices of blocks without
// prices.
#include <gtest/gtest.h>

#include "a2063/core/LVFillPosition.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVExportFixture.h"

namespace FillPreiseTest {

using namespace zk::a2063;

QString Q(const char* t) { return QString::fromUtf8(t); }

class FillPreise : public LVExportFixture {};

TEST_F(FillPreise, ComponentsThreeAndFourOnlyWhenTheBillNamesThem) {
    GLTyp::LVPosSatz s;
    s.Anteil1 = 1;
    s.Anteil2 = 2;
    s.Anteil3 = 4;
    s.Anteil4 = 8;
    const struct {
        qint16 anzahl;
        bool split;
        double a1, a2, a3, a4, ep;
    } faelle[] = {
        {1, true, 1, 2, 0, 0, 3},  // no names count as one: 1 and 2 still go
        {2, true, 1, 2, 0, 0, 3},  {3, true, 1, 2, 4, 0, 7},    {4, true, 1, 2, 4, 8, 15},
        {2, false, 3, 0, 0, 0, 3}, {4, false, 15, 0, 0, 0, 15},  // unsplit: the whole as the first
    };
    for (const auto& f : faelle) {
        AbfComPosition pos;
        PreisAusSatz(s, f.split, f.anzahl, pos);
        ASSERT_TRUE(pos.PositionsPreis);
        const AbfComPositionPreis& p = *pos.PositionsPreis;
        EXPECT_EQ(std::tuple(p.Anteil1, p.Anteil2, p.Anteil3, p.Anteil4, p.Einheitspreis),
                  std::tuple(f.a1, f.a2, f.a3, f.a4, f.ep))
            << f.anzahl << " " << f.split;
        EXPECT_EQ(p.Aufgegliedert, f.split);
    }
}

TEST_F(FillPreise, TheBlockCheckClearsMissingReferencesAndPricesOfBlocksWithout) {
    AbfComHeader kopf;
    AbfComPosition pos;
    pos.KopfBlockNr = 4;
    EXPECT_FALSE(KopfBlockPruefen(kopf, Q(" "), pos));  // no block table: nothing checked
    EXPECT_EQ(pos.KopfBlockNr, 4);

    kopf.KopfBlock = std::make_shared<AbfComKopfBlock>();
    auto ohne = kopf.KopfBlock->Eintraege.Add();
    ohne->Nummer = 1;
    ohne->OhnePreise = true;
    kopf.KopfBlock->Eintraege.Add()->Nummer = 2;
    const auto mitPreis = [] {
        AbfComPosition p;
        p.PositionsPreis = std::make_shared<AbfComPositionPreis>();
        p.PositionsPreis->Anteil1 = p.PositionsPreis->Anteil3 = p.PositionsPreis->Einheitspreis = 5;
        return p;
    };
    const struct {
        const char* kenn;
        qint32 nr;
        std::optional<qint32> gemeldet;
        qint32 danach;
        double preis;
    } faelle[] = {
        {"  ", 4, 4, 0, 5},             // a position refers to a missing block
        {"OG", 4, std::nullopt, 4, 5},  // a level keeps its reference
        {"  ", 0, std::nullopt, 0, 5},  // no reference
        {"  ", 1, std::nullopt, 1, 0},  // a block without prices
        {"  ", 2, std::nullopt, 2, 5},
    };
    for (const auto& f : faelle) {
        AbfComPosition p = mitPreis();
        p.KopfBlockNr = f.nr;
        EXPECT_EQ(KopfBlockPruefen(kopf, Q(f.kenn), p), f.gemeldet) << f.kenn << f.nr;
        EXPECT_EQ(p.KopfBlockNr, f.danach) << f.kenn << f.nr;
        EXPECT_EQ(
            std::tuple(p.PositionsPreis->Anteil1, p.PositionsPreis->Anteil3, p.PositionsPreis->Einheitspreis),
            std::tuple(f.preis, f.preis, f.preis))
            << f.kenn << f.nr;
    }
}

TEST_F(FillPreise, TheFillReportsAMissingBlockAndTakesTwoNamedComponents) {
    LVAnlegen(standardLV());
    SatzAendern(kLVErsterPositionsSatz + 7, [](GLTyp::LVPosSatz& s) { s.Anteil3 = 9; });
    AbfComPhase xplv;
    xplv.Header = std::make_shared<AbfComHeader>();
    xplv.Header->KopfBlock = std::make_shared<AbfComKopfBlock>();
    auto block = xplv.Header->KopfBlock->Eintraege.Add();
    block->Nummer = 1;
    block->OhnePreise = true;
    const std::pair<const char*, qint32> verweise[] = {
        {"01", 0},           {"0101", 9},         {"010101", 0},       {"01010101", 0},
        {"0101010101", 0},   {"010101010101", 1}, {"010101010102", 4}, {"010101010103", 0},
        {"010101010104", 0}, {"010101010105", 0}};
    for (const auto& [nr, block] : verweise) {
        auto p = xplv.PositionsListe.Add();
        p->PosNr = Q(nr);
        p->KopfBlockNr = block;
    }
    XPlvAblegen(xplv);
    ui().expectMessage(Q("verweist auf den Block 4"));
    auto a = args();
    a.bExportPA = true;
    const auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    const auto pos = [&](const char* nr) { return phase->PositionsListe.Item(Q(nr)); };
    EXPECT_EQ(pos("0101")->KopfBlockNr, 9);
    EXPECT_EQ(pos("010101010101")->PositionsPreis->Einheitspreis, 0);  // block 1 has no prices
    EXPECT_EQ(pos("010101010102")->KopfBlockNr, 0);
    const auto& p = *pos("010101010103")->PositionsPreis;  // two names: the third is not taken
    EXPECT_EQ(std::tuple(p.Anteil1, p.Anteil3, p.Einheitspreis, p.Aufgegliedert),
              std::tuple(5.0, 0.0, 5.0, true));
}

}  // namespace FillPreiseTest
