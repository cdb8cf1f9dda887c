// The price bases: quote prices before the lists, list 2 after list 1,
// surcharges, the rounding modes and their boundaries, discounts, and
// articles found nowhere.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "documents/core/Positionen.h"
#include "pricelist/core/clsZk4PreisGrLa.h"
#include "pricelist/core/tests/PreislisteTestSupport.h"

namespace clsZk4PreisGrLaTest {

using GLTyp::PosSatz;

// Result of one search, pre-filled with values that no sample article has: bez "unverändert", eh
// "?" and ekp -1 survive only if Preissuche leaves its outputs alone, which is how a miss is
// checked.
struct Preis {
    double lo = 0, so = 0, ep = 0, rab = 0;
    bool gefunden = false;
    QString bez = QStringLiteral("unverändert"), eh = QStringLiteral("?"), artNr;
    double ekp = -1;
};

// Builds three lists and, on request, a quote in the fixture's folder. Lists 1 and 2 share L1 at
// different prices, and R1 and S1 can stand both in the quote and in list 1, so the price found
// tells which source answered.
class PreisGrLa : public zk::test::Fixture {
protected:
    QString liste(int i) const { return path(QStringLiteral("Liste%1").arg(i)); }
    void SetUp() override {
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
        // EKPreis is 7.5 in every list article and 3.0 in every quote position, which makes the
        // source visible there too.
        auto art = [](const QString& nr, double lo, double so = 0, qint16 rgr = 0) {
            GLTyp::PLSatz s = PlTest::Artikel(nr, QStringLiteral("Artikel ") + nr, lo, so, rgr);
            s.EKPreis = 7.5;
            return s;
        };
        zk::test::WriteFile(
            liste(1) + QStringLiteral(".ZMP"),
            PlTest::ZmpBytes({art(QStringLiteral("R1"), 50), art(QStringLiteral("L1"), 100, 0, 2),
                              art(QStringLiteral("S1"), 20)}));
        // Group 2 belongs to L1 here and group 3 to L2 below; the other articles keep group 0.
        PlTest::RabattGruppen(liste(1), {{2, 15.0}});
        zk::test::WriteFile(
            liste(2) + QStringLiteral(".ZMP"),
            PlTest::ZmpBytes({art(QStringLiteral("L2"), 100, 50, 3), art(QStringLiteral("L1"), 1)}));
        PlTest::RabattGruppen(liste(2), {{3, 5.0}});
        QList<GLTyp::PLSatz> rund;
        for (const auto& [nr, lo, so] :
             std::initializer_list<std::tuple<const char*, double, double>>{{"D1", 8.555, 0},
                                                                            {"D2", 12.34, 0},
                                                                            {"D3", 150.5, 0},
                                                                            {"D4", 2345, 0},
                                                                            {"D5", 5.04, 4.97},
                                                                            {"D6", 9.995, 0},
                                                                            {"D7", 99.96, 0},
                                                                            {"D8", 1999.6, 0},
                                                                            {"D9", 2000.4, 0}})
            rund << art(QString::fromLatin1(nr), lo, so);
        zk::test::WriteFile(liste(3) + QStringLiteral(".ZMP"), PlTest::ZmpBytes(rund));
    }
    // A quote "0001" in the project with these positions.
    void anbot(const QList<PosSatz>& positionen) {
        const QString prj = zk::currentProject().gProjekt;
        QString z5f = prj + QStringLiteral(".Z5F");
        qint16 kanal = 0;
        qint32 hoechster = 0;
        bool warOffen = false;
        BIBModul01::DB_Open(z5f, 201, kanal, hoechster, warOffen);
        ASSERT_GT(kanal, 0);
        // Positions count from 1, so an empty element 0 goes in front, while anzahl counts the
        // real ones alone. For two positions p has 3 elements and bloecke 4.
        QList<PosSatz> p = QList<PosSatz>{PosSatz{}} + positionen;
        QList<qint32> bloecke(p.size() + 1, 0);
        qint16 anzahl = static_cast<qint16>(positionen.size());
        // This writes the positions and fills bloecke, whose element 1 the quote head needs below
        // as its PtrPos, so the Z5F file comes first. A failed ASSERT leaves only this helper, not
        // the calling test.
        ASSERT_TRUE(modZk4_01::PositionenLesenSchreiben(2, QStringLiteral("A"), QStringLiteral("0001"), kanal,
                                                        hoechster, p, bloecke, anzahl)
                        .ok);
        BIBModul01::DB_Close(kanal, warOffen);
        BIBModul01::DB_Kopfsatz h;
        h.lastRecord = 6;
        h.firstRecord = 6;
        h.formatNumber = 710;
        h.recordLength = 512;
        // Records count from 1 at 512 bytes each: the header lies in the first 64 bytes, the rest
        // of records 1 to 5 stays zero, and the head appended after 2560 bytes is record 6, as
        // firstRecord and lastRecord say.
        QByteArray z5a(5 * 512, '\0');
        z5a.replace(0, 64, h.toBytes());
        GLTyp::AnbotKopf kopf;
        kopf.Nr = QStringLiteral("0001");
        kopf.Tit = QStringLiteral("Badezimmer");
        kopf.KdNr = QStringLiteral("HUBER");
        kopf.PtrPos = bloecke[1];
        z5a += kopf.toBytes();
        zk::test::WriteFile(prj + QStringLiteral(".Z5A"), z5a);
    }
    static PosSatz pos(const QString& nr, double lo, double so, double ep, double rab) {
        PosSatz p;
        p.ArtNr = nr;
        p.ArtBez = QStringLiteral("aus dem Anbot");
        p.EH = QStringLiteral("m");
        p.Lo = lo;
        p.So = so;
        p.EP = ep;
        p.Rab = rab;
        p.EKPreis = 3.0;
        return p;
    }
    Preis suche(const clsZk4PreisGrLa& pg, const QString& nr) {
        Preis p;
        p.artNr = nr;
        // The number is passed from the result itself, because Preissuche hands it back padded to
        // 15 characters.
        pg.Preissuche(p.artNr, p.lo, p.so, p.ep, p.rab, p.gefunden, &p.bez, &p.eh, &p.ekp);
        return p;
    }
};

TEST_F(PreisGrLa, TheQuoteComesBeforeTheListsWithItsPricesAsTheyStand) {
    // R1 occurs twice and both rows count, which gives the size 2 expected below; S1, *Titel and
    // T1 drop out.
    anbot({pos(QStringLiteral("R1"), 11.111, 2.222, 13.333, 4.0), pos(QStringLiteral("S1"), 1, 1, 2, 0),
           pos(QStringLiteral("*Titel"), 1, 1, 2, 0), pos(QStringLiteral("T1"), 1, 1, 2, 0),
           pos(QStringLiteral("R1"), 11.111, 2.222, 13.333, 4.0)});
    zk::currentProject().gPreisliste = liste(1);
    clsZk4PreisGrLa pg;
    pg.pAnbotNr = QStringLiteral("0001");
    // With 50 % and mode 1 a list price of 11.111 would become 17, so the unchanged 11.111 below
    // shows that quote prices skip both steps.
    pg.pZuLo(1) = 50;
    pg.pRundung(1) = 1;
    pg.OpenPreisGrundlagen();
    EXPECT_EQ(pg.anbotPreise().size(), 2);  // the other row types stay out
    const Preis r1 = suche(pg, QStringLiteral("R1"));
    EXPECT_TRUE(r1.gefunden);
    EXPECT_EQ(r1.artNr, QStringLiteral("R1").leftJustified(15));
    EXPECT_DOUBLE_EQ(r1.lo, 11.111);  // no surcharge, no rounding
    EXPECT_DOUBLE_EQ(r1.so, 2.222);
    EXPECT_DOUBLE_EQ(r1.ep, 13.333);
    EXPECT_DOUBLE_EQ(r1.rab, 4.0);  // although the list's discounts are off
    EXPECT_EQ(r1.bez.trimmed(), QStringLiteral("aus dem Anbot"));
    EXPECT_DOUBLE_EQ(r1.ekp, 3.0);
    // A position starting with "S" is no quote price: list 1 prices it.
    const Preis s1 = suche(pg, QStringLiteral("S1"));
    EXPECT_TRUE(s1.gefunden);
    // 20 plus 50 % is 30, and rounding to whole numbers leaves it.
    EXPECT_DOUBLE_EQ(s1.lo, 30.0);
    EXPECT_EQ(s1.bez.trimmed(), QStringLiteral("Artikel S1"));
}

TEST_F(PreisGrLa, ListsAreAskedInOrderWithTheirSurchargesRoundingAndDiscounts) {
    zk::currentProject().gPreisliste = liste(1);
    clsZk4PreisGrLa pg;
    // List 1 is taken from gPreisliste, list 2 from its name here. The two get different rounding
    // modes and discount switches, so settings mixed up between them would show.
    pg.pZMPNam(2) = liste(2);
    pg.pZuLo(1) = 10;
    pg.pRundung(1) = 3;
    pg.pRabJN(1) = 0;
    pg.pZuLo(2) = 10;
    pg.pZuSo(2) = 20;
    pg.pRundung(2) = 1;
    pg.pRabJN(2) = -1;
    pg.OpenPreisGrundlagen();
    EXPECT_TRUE(pg.anbotPreise().isEmpty());           // no quote chosen
    const Preis l1 = suche(pg, QStringLiteral("L1"));  // in both lists: list 1
    // 100 plus 10 %. List 2 would have given 1.1, rounded to 1.
    EXPECT_DOUBLE_EQ(l1.lo, 110.0);
    EXPECT_DOUBLE_EQ(l1.rab, 0.0);  // discounts off although group 2 has 15 %
    const Preis l2 = suche(pg, QStringLiteral("L2"));
    EXPECT_TRUE(l2.gefunden);
    EXPECT_DOUBLE_EQ(l2.lo, 110.0);
    EXPECT_DOUBLE_EQ(l2.so, 60.0);
    // 110 + 60; with the 5 % taken off it would be 161.5.
    EXPECT_DOUBLE_EQ(l2.ep, 170.0);
    EXPECT_DOUBLE_EQ(l2.rab, 5.0);  // returned, not subtracted
    EXPECT_DOUBLE_EQ(l2.ekp, 7.5);
    EXPECT_EQ(l2.eh, QStringLiteral("STK "));
    // In neither list: gefunden stays false, and the pre-filled texts and ekp are left as they
    // were.
    const Preis weg = suche(pg, QStringLiteral("NIRGENDS"));
    EXPECT_FALSE(weg.gefunden);
    EXPECT_EQ(weg.lo + weg.so + weg.ep + weg.rab, 0.0);
    EXPECT_EQ(weg.bez, QStringLiteral("unverändert"));
    EXPECT_EQ(weg.eh, QStringLiteral("?"));
    EXPECT_EQ(weg.ekp, -1.0);
}

TEST_F(PreisGrLa, RoundingByModeAndByTheSizeOfTheUnitPrice) {
    zk::currentProject().gPreisliste = liste(3);
    struct Fall {
        qint16 modus;
        const char* nr;
        double lo, so, ep;
    };
    // In mode 0 the factor follows from the unrounded sum and then serves both parts. D5 has 5.04
    // + 4.97 = 10.01, hence one decimal and 5.0 + 5.0, though each part alone would keep two. D4
    // has 2345 * 0.1 = 234.5, rounded to 235 and so 2350.
    const Fall faelle[] = {
        {0, "D1", 8.56, 0, 8.56},   {0, "D2", 12.3, 0, 12.3},
        {0, "D3", 151, 0, 151},     {0, "D4", 2350, 0, 2350},
        {0, "D5", 5.0, 5.0, 10.0},  {0, "D6", 10.0, 0, 10.0},  // 9.995 < 10: two decimals
        {0, "D7", 100.0, 0, 100.0}, {0, "D8", 2000, 0, 2000},
        {0, "D9", 2000, 0, 2000},  // above 2000: tens
        {1, "D2", 12, 0, 12},       {2, "D2", 12.3, 0, 12.3},
        {3, "D2", 12.34, 0, 12.34},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.nr << " mode " << f.modus);
        clsZk4PreisGrLa pg;
        pg.pRundung(1) = f.modus;
        pg.OpenPreisGrundlagen();
        const Preis p = suche(pg, QString::fromLatin1(f.nr));
        ASSERT_TRUE(p.gefunden);
        EXPECT_NEAR(p.lo, f.lo, 1e-9);
        EXPECT_NEAR(p.so, f.so, 1e-9);
        EXPECT_NEAR(p.ep, f.ep, 1e-9);
    }
    // The limits themselves: 10 and 100 still belong to factor 10 and 2000 to factor 1; 2000.01 is
    // the first here to go to tens.
    for (auto [ep, f] : std::initializer_list<std::pair<double, double>>{
             {9.99, 100}, {10, 10}, {100, 10}, {100.01, 1}, {2000, 1}, {2000.01, 0.1}})
        EXPECT_EQ(clsZk4PreisGrLa::RundungsFaktor(0, ep), f) << ep;
}

TEST_F(PreisGrLa, AQuoteNumberNotInTheProjectOrAMissingListGivesNoPrices) {
    // R1 stands in the existing quote 0001 and in list 1, so finding it would mean that the wrong
    // number or the empty list name fell back to one of them.
    anbot({pos(QStringLiteral("R1"), 1, 1, 2, 0)});
    zk::currentProject().gPreisliste.clear();
    clsZk4PreisGrLa pg;
    pg.pAnbotNr = QStringLiteral("9999");
    pg.pZMPNam(2) = path(QStringLiteral("Fehlt"));
    errors().expect(0);  // the storage layer reports the missing list
    pg.OpenPreisGrundlagen();
    EXPECT_TRUE(pg.anbotPreise().isEmpty());
    EXPECT_FALSE(suche(pg, QStringLiteral("R1")).gefunden);
}

}  // namespace clsZk4PreisGrLaTest
