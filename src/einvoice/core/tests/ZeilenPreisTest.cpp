// Every e-invoice line recomputed from the XML as a receiver recomputes it
// gives the amount the invoice printed, in both amount modes, with two and
// three decimals, with and without a position discount, for prices with more
// decimals than the project and for quantities large enough that no price of
// four decimals gives the amount.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/Rounding.h"
#include "documents/core/PositionBetrag.h"
#include "einvoice/core/CiiXml.h"
#include "einvoice/core/ERechnungAufbau.h"
#include "einvoice/core/tests/CiiPruefung.h"
#include "einvoice/core/tests/ERechnungEingabeTestSupport.h"
#include "testsupport/Fixture.h"

namespace ZeilenPreisTestDetail {

struct Position {
    double menge, ep, rab;
};

// Prices with more decimals than the project, discounts whose price has more
// decimals than the project, credit lines, surcharges and large quantities.
constexpr Position kPositionen[] = {
    {517, 0.0415, 0},    {120, 1.2345, 0},    {7, 4.82, 10},   {64.3, 41.9256, 10},  {3, 58.33, 10},
    {1000, 1.23456, 3},  {1234.5, 0.0125, 0}, {2, -10, 0},     {5, 19.99, -5},       {0.333, 17.77, 2.5},
    {99999, 0.00015, 0}, {12, 15, 0},         {-3, 58.33, 10}, {250, 3.3333, 33.33},
};

class ZeilenPreis : public zk::test::Fixture {};

TEST_F(ZeilenPreis, EveryLineRecomputedFromTheXmlIsThePrintedAmount) {
    for (qint16 modus : {1, 2})
        for (qint16 nk : {2, 3}) {
            SCOPED_TRACE(testing::Message() << "mode " << modus << ", " << nk << " decimals");
            zk::currentProject().gRabBerArt = modus;
            zk::currentProject().gProjNk = nk;
            zk::einvoice::ERechnungEingabe e = ERechnungEingabeTest::Grund();
            e.positionen.clear();
            std::vector<long long> gedruckt;
            double summe = 0;
            for (const Position& p : kPositionen) {
                ERechnungPosition z = ERechnungEingabeTest::Zeile("Position", p.menge, p.ep, 20);
                z.Rab = p.rab;
                double betrag = 0, kosten = 0;
                QVariant rabatt;
                modZk4_01::RechneZkBetrag(QString(), p.menge, p.ep, p.rab, 0, betrag, kosten, rabatt);
                z.Betrag = betrag;
                e.positionen.push_back(z);
                gedruckt.push_back(std::llround(zk::einvoice::Cent(betrag) * 100));
                summe += zk::einvoice::Cent(betrag);
            }
            e.ust = {ERechnungEingabeTest::Gruppe(20, zk::einvoice::Cent(summe))};
            const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
            ASSERT_TRUE(a.rechnung) << a.fehler.toStdString();
            const QByteArray xml = zk::einvoice::CiiXml(*a.rechnung);
            EXPECT_EQ(CiiPruefung::ZeilenPruefen(xml), gedruckt);
            CiiPruefung::SummenregelnPruefen(xml);
        }
}

// A discounted line whose net price gives the amount states the discount in
// the price; one whose net price cannot states it as a line allowance.
TEST_F(ZeilenPreis, ADiscountShowsInThePriceOrAsALineAllowance) {
    zk::currentProject().gRabBerArt = 2;
    zk::einvoice::ERechnungEingabe e = ERechnungEingabeTest::Grund();
    ERechnungPosition fliesen = ERechnungEingabeTest::Zeile("Fliesen", 3, 58.33, 20);
    fliesen.Rab = 10;
    fliesen.Betrag = 157.49;
    ERechnungPosition schrauben = ERechnungEingabeTest::Zeile("Schrauben", 1000, 1.23456, 20);
    schrauben.Rab = 3;
    schrauben.Betrag = 1197.52;
    e.positionen = {fliesen, schrauben};
    e.ust = {ERechnungEingabeTest::Gruppe(20, 1355.01)};
    const zk::einvoice::AufbauErgebnis a = zk::einvoice::Aufbauen(e);
    ASSERT_TRUE(a.rechnung) << a.fehler.toStdString();
    const QByteArray xml = zk::einvoice::CiiXml(*a.rechnung);
    const CiiPruefung::Gelesen g(xml);
    ASSERT_EQ(g.zeilen.size(), 2u);
    const auto preis = [&](std::size_t zeile, const char* art) {
        return std::string(g.zeilen[zeile]
                               .child("ram:SpecifiedLineTradeAgreement")
                               .child(art)
                               .child_value("ram:ChargeAmount"));
    };
    const auto nachlass = [&](std::size_t zeile) {
        return g.zeilen[zeile]
            .child("ram:SpecifiedLineTradeSettlement")
            .child("ram:SpecifiedTradeAllowanceCharge");
    };
    EXPECT_EQ(preis(0, "ram:GrossPriceProductTradePrice"), "58.33");
    EXPECT_EQ(preis(0, "ram:NetPriceProductTradePrice"), "52.497");
    EXPECT_FALSE(nachlass(0));
    EXPECT_EQ(preis(1, "ram:GrossPriceProductTradePrice"), "1.2346");
    EXPECT_EQ(preis(1, "ram:NetPriceProductTradePrice"), "1.2346");
    EXPECT_STREQ(nachlass(1).child_value("ram:ActualAmount"), "37.08");
    EXPECT_STREQ(nachlass(1).child_value("ram:Reason"), "Rabatt 3,00 %");
    EXPECT_EQ(CiiPruefung::ZeilenPruefen(xml), (std::vector<long long>{15749, 119752}));
}

}  // namespace ZeilenPreisTestDetail
