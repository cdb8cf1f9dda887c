// Surcharges and discounts of a filled phase: the LV-level values by the
// header's options (per component, on the total, both, a cost-estimate
// variant, zeroing only an existing holder), the heading levels' options,
// their reset and their values, and the fill taking record 16.
#include <QtEndian>

#include <gtest/gtest.h>

#include "a2063/core/LVFillZuschlaege.h"
#include "a2063/core/ProjektLV.h"
#include "a2063/core/tests/LVExportFixture.h"

namespace ZuschlaegeTest {

using namespace zk::a2063;

AbfComHeader Kopf(bool aufLV, bool anteile, bool gesamt) {
    AbfComHeader k;
    k.ZuNa = std::make_shared<AbfComZuNa>();
    k.ZuNa->Optionen = std::make_shared<AbfComZuNaOptionen>();
    k.ZuNa->Optionen->AufLV = aufLV;
    k.ZuNa->Optionen->AufOG = true;
    k.ZuNa->AufPreisanteile = anteile;
    k.ZuNa->AufGesamtpreis = gesamt;
    return k;
}

TEST(Zuschlaege, TheLVLevelValuesByTheHeadersOptions) {
    const LVZuschlagWerte w = {1, 2, 3, 4, 5};
    {  // per component, three components in use
        AbfComHeader k = Kopf(true, true, false);
        LVZuschlaegeSetzen(k, w, 3, false);
        ASSERT_TRUE(k.ZuNaLV && k.ZuNaLV->Eintrag);
        const auto& e = *k.ZuNaLV->Eintrag;
        EXPECT_EQ(std::tuple(e.Anteil1, e.Anteil2, e.Anteil3, e.Anteil4, e.Gesamt, e.AufAnteile),
                  std::tuple(1.0, 2.0, 3.0, 0.0, 0.0, true));
    }
    {  // both: the total wins the switch
        AbfComHeader k = Kopf(true, true, true);
        LVZuschlaegeSetzen(k, w, 4, false);
        EXPECT_DOUBLE_EQ(k.ZuNaLV->Eintrag->Anteil4, 4);
        EXPECT_DOUBLE_EQ(k.ZuNaLV->Eintrag->Gesamt, 5);
        EXPECT_FALSE(k.ZuNaLV->Eintrag->AufAnteile);
    }
    {  // not on the LV, or no settings: nothing made
        AbfComHeader k = Kopf(false, true, true);
        LVZuschlaegeSetzen(k, w, 4, false);
        EXPECT_FALSE(k.ZuNaLV);
        AbfComHeader leer;
        LVZuschlaegeSetzen(leer, w, 4, false);
        EXPECT_FALSE(leer.ZuNaLV);
    }
    {  // a variant: the values count as 0; an existing holder is zeroed, none is made
        AbfComHeader k = Kopf(true, true, true);
        LVZuschlaegeSetzen(k, w, 4, true);
        EXPECT_FALSE(k.ZuNaLV);
        k.ZuNaLV = std::make_shared<AbfComZuNaWerte>();
        k.ZuNaLV->Eintrag = std::make_shared<AbfComZuNaSatz>();
        k.ZuNaLV->Eintrag->Anteil1 = 9;
        k.ZuNaLV->Eintrag->Gesamt = 9;
        k.ZuNaLV->Eintrag->AufAnteile = true;
        LVZuschlaegeSetzen(k, w, 4, true);
        EXPECT_DOUBLE_EQ(k.ZuNaLV->Eintrag->Anteil1, 0);
        EXPECT_DOUBLE_EQ(k.ZuNaLV->Eintrag->Gesamt, 0);
        EXPECT_TRUE(k.ZuNaLV->Eintrag->AufAnteile);  // not touched
    }
}

TEST(Zuschlaege, HeadingLevelsTheirResetAndTheirValues) {
    AbfComHeader k = Kopf(true, true, true);
    k.ZuNa->Optionen->AufULG = true;
    const std::vector<std::pair<const char*, bool>> ebenen = {{"HG", false}, {"OG", true}, {"LG", false},
                                                              {"UG", true},  {"U2", true}, {"  ", false}};
    for (const auto& [kenn, ja] : ebenen)
        EXPECT_EQ(EbeneMitZuschlaegen(k, QString::fromLatin1(kenn)), ja) << kenn;
    AbfComHeader ohne;
    EXPECT_FALSE(EbeneMitZuschlaegen(ohne, QStringLiteral("OG")));

    GLTyp::LVPosSatz s;
    s.Anteil1 = 1.5;
    s.Anteil4 = 4;
    s.Menge = 7;
    AbfComPosition og;
    ZuNaWerteSetzen(k, s, 2, false, og);
    ASSERT_TRUE(og.ZuNaWerte && og.ZuNaWerte->Eintrag);
    EXPECT_DOUBLE_EQ(og.ZuNaWerte->Eintrag->Anteil1, 1.5);
    EXPECT_DOUBLE_EQ(og.ZuNaWerte->Eintrag->Anteil4, 0);  // two components in use
    EXPECT_DOUBLE_EQ(og.ZuNaWerte->Eintrag->Gesamt, 7);
    EXPECT_FALSE(og.ZuNaWerte->Eintrag->AufAnteile);
    og.ZuNaWerte->Eintrag->Anteil3 = 3;
    UeberschriftZuruecksetzen(QStringLiteral("OG"), og);
    const auto& e = *og.ZuNaWerte->Eintrag;
    EXPECT_EQ(std::tuple(e.Anteil1, e.Anteil3, e.Gesamt, e.AufAnteile), std::tuple(0.0, 3.0, 0.0, false));
    AbfComPosition pos;  // a variant's heading: only the total
    ZuNaWerteSetzen(k, s, 4, true, pos);
    EXPECT_DOUBLE_EQ(pos.ZuNaWerte->Eintrag->Anteil1, 0);
    EXPECT_DOUBLE_EQ(pos.ZuNaWerte->Eintrag->Gesamt, 7);
    AbfComPosition ohneHalter;
    UeberschriftZuruecksetzen(QStringLiteral("OG"), ohneHalter);
    EXPECT_FALSE(ohneHalter.ZuNaWerte);
}

class ZuschlaegeFill : public LVExportFixture {};

TEST_F(ZuschlaegeFill, RecordSixteenAndTheHeadingsOfTheLV) {
    LVAnlegen(standardLV());
    SatzAendern(16, [](GLTyp::LVPosSatz& s) {
        QByteArray b = s.toBytes();
        for (int i = 0; i < 5; ++i) qToLittleEndian<double>(i + 1.0, b.data() + i * 8);
        s = GLTyp::LVPosSatz::fromBytes(b);
    });
    SatzAendern(42, [](GLTyp::LVPosSatz& s) {  // the "OG"
        s.Anteil1 = 2.5;
        s.Menge = 0;
    });
    AbfComPhase xplv;
    xplv.Header = std::make_shared<AbfComHeader>(Kopf(true, true, false));
    XPlvAblegen(xplv);
    const auto phase = engine->FillPhaseFromLV(args());
    ASSERT_TRUE(phase);
    ASSERT_TRUE(phase->Header->ZuNaLV && phase->Header->ZuNaLV->Eintrag);
    EXPECT_DOUBLE_EQ(phase->Header->ZuNaLV->Eintrag->Anteil2, 2);
    EXPECT_DOUBLE_EQ(phase->Header->ZuNaLV->Eintrag->Gesamt, 0);
    const auto og = phase->PositionsListe.GetItem(1);
    ASSERT_TRUE(og->ZuNaWerte && og->ZuNaWerte->Eintrag);
    EXPECT_DOUBLE_EQ(og->ZuNaWerte->Eintrag->Anteil1, 2.5);
    EXPECT_FALSE(phase->PositionsListe.GetItem(0)->ZuNaWerte);  // "HG" is not on
}

}  // namespace ZuschlaegeTest
