// The small shared print blocks: dots for hidden prices, a position's
// discount shown folded into its price, a surcharge spread onto the VAT groups in
// use, and the bracketed second-currency amount on the display list.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "docprint/core/DruckBloecke.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace DruckBloeckeTestDetail {

using namespace zk::docprint;

class DruckBloecke : public zk::test::Fixture {
protected:
    QList<QVariant> optionen(int preise) {
        QList<QVariant> o(31);
        o[3] = preise;
        return o;
    }
};

TEST_F(DruckBloecke, AmountsPrintOrAreDotsWithPricesOff) {
    EXPECT_EQ(FormatBetrag(optionen(1), 1234.5, 12, kBetragFormat), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormatBetrag(optionen(1), 0, 12, kBetragFormat).trimmed(), QString());
    EXPECT_EQ(FormatBetrag(optionen(0), 1234.5, 12, kBetragFormat), QString(12, QLatin1Char('.')));
}

// The price shown is the position's price after its discount; the wage and
// other shares shown share it as they shared the price, the rounding rest on
// the wage, so the printed parts always add up to the printed price.
TEST_F(DruckBloecke, ADiscountIsShownFoldedIntoThePrice) {
    struct Fall {
        qint16 pa, nk;
        double lo, so, ep, rab;
        double lo2, so2, ep2;
    };
    const Fall faelle[] = {
        {1, 2, 60, 40, 100, 10, 54, 36, 90},                   // shares each reduced, price on its own
        {1, 2, 32.50, 28.90, 58.33, 10, 27.79, 24.71, 52.50},  // the price holds a group discount
        {1, 2, 38.50, 22.80, 61.30, 5, 36.58, 21.66, 58.24},   // each share rounded alone: 36.58 + 21.66
        {1, 2, 0.01, 0.01, 0.02, 50, 0.0, 0.01, 0.01},         // the rest on the wage
        {1, 3, 10.005, 2.5, 12.505, 20, 8.004, 2.0, 10.004},   // to the project's decimals
        {0, 2, 60, 40, 100, 10, 60, 40, 90},                   // the price alone
        {0, 3, 0, 0, 58.33, 10, 0, 0, 52.497},                 // to the project's decimals
        {1, 2, 10.005, 0, 10.005, 50, 5, 0, 5},                // all on the wage
        {0, 2, 60, 40, 100, 0.00005, 60, 40, 100},             // too small: nothing changes
    };
    for (const Fall& f : faelle) {
        zk::currentProject().gProjNk = f.nk;
        double lo = f.lo, so = f.so, ep = f.ep;
        ApplyPosRabatt(f.pa, f.rab, lo, so, ep);
        EXPECT_NEAR(lo, f.lo2, 1e-9) << f.lo << " " << f.rab;
        EXPECT_NEAR(so, f.so2, 1e-9) << f.so << " " << f.rab;
        EXPECT_DOUBLE_EQ(ep, f.ep2);
        if (f.pa > 0) {
            EXPECT_NEAR(lo + so, ep, 1e-9);
        }
    }
}

TEST_F(DruckBloecke, ASurchargeIsSpreadOntoTheGroupsInUseByTheirShares) {
    UstGruppenTabelle g;
    g[0] = {"Standard", 20, 300, 0, 0, 0.75};
    g[3] = {"Ermäßigt", 10, 100, 0, 0, 0.25};
    g[5] = {"Rest", 13, 0.00005, 0, 0, 0.5};  // not in use
    VerteileAufUstGruppen(g, 40);
    EXPECT_DOUBLE_EQ(g[0].basis, 330);
    EXPECT_DOUBLE_EQ(g[3].basis, 110);
    EXPECT_DOUBLE_EQ(g[5].basis, 0.00005);
}

TEST_F(DruckBloecke, TheSecondCurrencyPrintsUnderlinedInBracketsOnlyWithBoth) {
    zk::print::PrintEngine pp;
    ASSERT_TRUE(pp.StartDoc(3, 1, "T", "H"));
    DokumentWaehrung w;
    w.Waehrung2 = QStringLiteral("CHF");
    PrintKlammerBetrag(pp, w, optionen(1), 95.5, 1700);
    w.WaehrungsModus = 2;
    PrintKlammerBetrag(pp, w, optionen(1), 95.5, 1700, false, true);
    HalbeZeileVor(pp, 0);
    pp.EndDoc();
    const auto& items = pp.Document().pages.at(0).items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, QStringLiteral("(CHF 95,50)"));
    EXPECT_TRUE(items[0].font.underline);
    EXPECT_NEAR(items[0].box.right(), pp.OriginX() + 1700, 0.5);
    EXPECT_FALSE(pp.CurrentFont().underline);
}

TEST_F(DruckBloecke, TheVatLinesShowEachGroupInUse) {
    UstGruppenTabelle g;
    g[0] = {"Standard", 20, 300, 60, 360, 0.75};
    g[3] = {"Ermäßigt", 10, 100, 10, 110, 0.25};
    g[5] = {"Rest", 13, 0, 0, 0, 0};
    for (bool benutzt : {false, true}) {
        zk::print::PrintEngine pp;
        ASSERT_TRUE(pp.StartDoc(3, 1, "T", "H"));
        PrintUstZeilen(pp, g, benutzt, optionen(1), 1700);
        pp.EndDoc();
        const zk::print::PrintPage& seite = pp.Document().pages.at(0);
        if (!benutzt) {
            EXPECT_TRUE(seite.items.empty());
            continue;
        }
        EXPECT_EQ(seite.textLines(), (QStringList{"0 Standard 20,00 % 300,00 60,00 360,00",
                                                  "3 Ermäßigt 10,00 % 100,00 10,00 110,00"}));
        EXPECT_EQ(seite.items.back().kind, zk::print::ItemKind::Line);
        EXPECT_DOUBLE_EQ(seite.items.front().font.size, 8.0);
        EXPECT_DOUBLE_EQ(pp.CurrentFont().size, 10.0);
    }
}

}  // namespace DruckBloeckeTestDetail
