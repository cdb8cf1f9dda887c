// The additional-order particulars of exported positions: the entry of
// the order in the quantity-version table with the position's number and
// status, negative entries, the quantity of the additional-order case, free
// and billed quantities, the price components taken from the entries, and
// two entries with components ending the fill with message 50600.
#include <gtest/gtest.h>

#include "a2063/core/LVFillZusatzauftrag.h"
#include "a2063/core/MengenVersionen.h"
#include "a2063/core/tests/LVExportFixture.h"
#include "base/core/AppHelper.h"
#include "base/core/TextCatalogue.h"
#include "base/storage/Chains.h"
#include "base/storage/RecordFileStore.h"

namespace ZusatzauftragTest {

using namespace zk::a2063;

GLTyp::ZahlenSatz Eintrag(qint16 angebot, qint16 stand, double menge, double a1 = 0, double a2 = 0) {
    GLTyp::ZahlenSatz z;
    z.Angebot = angebot;
    z.Stand = stand;
    z.Menge = menge;
    z.Anteil1 = a1;
    z.Anteil2 = a2;
    return z;
}

TEST(Zusatzauftrag, TheEntryOfTheOrderGivesNumberAndStatus) {
    const std::vector<GLTyp::ZahlenSatz> t = {Eintrag(1, 0, 5), Eintrag(-4, 0, 0), Eintrag(3, 2, 7),
                                              Eintrag(4, 3, 9)};
    struct Fall {
        qint16 flag, zAuft;
        qint16 satzZA;
        int index;
        qint32 nr, stand;
        int negative;
    };
    const Fall faelle[] = {
        {1, 2, 0, 2, 2, 2, 1},    // entry 3 - 1 = 2, its status with the flag
        {0, 2, 0, 2, 2, 1, 1},    // without the flag: status 1 for a numbered offer
        {1, 0, 0, 0, 0, 0, 0},    // entry 1: order 0
        {0, 7, 5, -1, 5, 0, 1},   // no entry: the record's offer number
        {1, -1, 0, 2, -1, 2, 0},  // -1: the last entry of status 2, from the end
    };
    for (const Fall& f : faelle) {
        ZusatzauftragEingabe e;
        e.preisanteilFlag = f.flag;
        e.zAuftNr = f.zAuft;
        GLTyp::LVPosSatz s;
        s.Feld354 = f.satzZA;
        AbfComPosition pos;
        QStringList negative;
        EXPECT_EQ(ZusatzauftragZuordnen(t, e, s, pos, negative), f.index) << f.zAuft;
        EXPECT_EQ(pos.Zusatzangebot, f.nr) << f.zAuft;
        EXPECT_EQ(pos.ZusatzangebotsStand, f.stand) << f.zAuft;
        EXPECT_EQ(negative.size(), f.negative) << f.zAuft;
    }
}

TEST(Zusatzauftrag, QuantitiesAndPricesOfTheAdditionalOrderCase) {
    const std::vector<GLTyp::ZahlenSatz> t = {Eintrag(1, 0, 5), Eintrag(2, 1, 8, 3, 4),
                                              Eintrag(3, 1, 9, 6, 0)};
    GLTyp::LVPosSatz s;
    s.Menge = 100;
    s.Feld117 = 2;
    s.Feld125 = 3;
    s.Feld133 = 11;
    s.Feld149 = 13;
    s.Anteil1 = 50;
    ZusatzauftragEingabe e;
    e.preisanteilFlag = 1;
    e.lvArt = 9;
    e.zAuftNr = 1;
    e.mgBasisFreieMenge = 2;
    AbfComPosition pos;
    ZusatzauftragMengen(t, 1, e, s, pos);
    EXPECT_DOUBLE_EQ(pos.Menge, 8);
    EXPECT_DOUBLE_EQ(pos.FreieMenge, 13);
    EXPECT_DOUBLE_EQ(pos.AbgerechneteMenge, 2);
    EXPECT_DOUBLE_EQ(pos.AbgerechneteMengeGesamt, 5);
    ZusatzauftragMengen(t, -1, e, s, pos);
    EXPECT_DOUBLE_EQ(pos.Menge, 0);
    e.lvArt = 3;  // no additional-order case: the record's quantity
    e.pavOhneDaten = false;
    pos.AbgerechneteMenge = -1;
    ZusatzauftragMengen(t, 1, e, s, pos);
    EXPECT_DOUBLE_EQ(pos.Menge, 100);
    EXPECT_DOUBLE_EQ(pos.AbgerechneteMenge, -1);

    e.lvArt = 9;
    qint32 doppelt = 0;
    GLTyp::LVPosSatz p = s;
    EXPECT_TRUE(ZusatzauftragPreise(t, 1, e, p, doppelt));
    EXPECT_DOUBLE_EQ(p.Anteil1, 3);
    EXPECT_DOUBLE_EQ(p.Anteil2, 4);
    p = s;
    EXPECT_TRUE(ZusatzauftragPreise(t, -1, e, p, doppelt));
    EXPECT_DOUBLE_EQ(p.Anteil1, 0);
    e.usePriceInfoFromZA = true;
    p = s;
    EXPECT_TRUE(ZusatzauftragPreise(t, 2, e, p, doppelt));
    EXPECT_DOUBLE_EQ(p.Anteil1, 6);
    e.usePriceInfoFromZA = false;  // entries 2 and 3 both carry components
    p = s;
    EXPECT_FALSE(ZusatzauftragPreise(t, 2, e, p, doppelt));
    EXPECT_EQ(doppelt, 2);
}

class ZusatzauftragFill : public LVExportFixture {};

TEST_F(ZusatzauftragFill, TwoOrdersWithComponentsEndTheFillWithNothing) {
    LVAnlegen(standardLV());
    // The first position's table: offers 1 and 2, both with components.
    QString plt = path(QStringLiteral("Bau.PLT"));
    qint16 kanal = 0;
    qint32 hoechster = 0;
    QStringList zeilen;
    QList<qint32> leer(2, 0);
    qint16 anzahl = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Folgedaten(BIBModul01::FolgedatenModus::Oeffnen, plt, kMengenZeile, QString(),
                                          {}, kanal, hoechster, zeilen, leer, anzahl, &offen));
    qint32 kopf = 0;
    SatzAendern(46, [&](GLTyp::LVPosSatz& s) {
        ASSERT_TRUE(
            MengenVersionenSchreiben(s, {Eintrag(2, 1, 3, 1, 1), Eintrag(3, 1, 4, 2, 2)}, kanal, hoechster));
        kopf = s.Feld349;
    });
    BIBModul01::DB_Close(kanal, offen);
    ASSERT_GT(kopf, 0);
    auto a = args();
    a.bCreateNewPhaseFromLV = true;
    a.LvArt = 9;
    a.ZAuftNr = 2;
    a.bUsePriceInfoFromZA = false;
    ui().expectMessage(zk::AppHelper::FillPlaceholders(
        zk::Txt(50600), {QStringLiteral("010101010101"), QStringLiteral("002")}));
    EXPECT_FALSE(engine->FillPhaseFromLV(a));
    // Taken from the order's own entry, the same table passes.
    a.bUsePriceInfoFromZA = true;
    const auto phase = engine->FillPhaseFromLV(a);
    ASSERT_TRUE(phase);
    const auto p = phase->PositionsListe.GetItem(5);
    EXPECT_DOUBLE_EQ(p->Menge, 4);
    EXPECT_DOUBLE_EQ(p->PositionsPreis->Anteil1, 2);
    EXPECT_EQ(p->Zusatzangebot, 2);
    EXPECT_EQ(p->ZusatzangebotsStand, 1);
}

}  // namespace ZusatzauftragTest
