// The legend painter's frame: it paints the legend that gLegende names at
// every page end, after the printout's own handler, nothing while gLegende
// is empty; its release empties the legend name and values.
#include <gtest/gtest.h>

#include "base/core/PrintSettings.h"
#include "docprint/core/PPLegendenCls.h"
#include "printengine/core/PrintEngine.h"
#include "testsupport/Fixture.h"

namespace PPLegendenClsTestDetail {

class PPLegenden : public zk::test::Fixture {};

TEST_F(PPLegenden, PaintsTheNamedLegendAfterThePrintoutsHandlerAndClearsOnRelease) {
    zk::ProcessWide<zk::docprint::LegendenMaler>::Scope<> maler;
    std::vector<std::string> folge;
    maler->add(QStringLiteral("Leg_Test"), [&](zk::print::PrintEngine& pp, int) {
        folge.push_back("legend p" + std::to_string(pp.PageNumber()));
    });
    zk::print::PrintEngine pp;
    pp.OnEndPage([&](int) { folge.push_back("printout"); });
    {
        PPLegendenCls legende;
        legende.SetPPReferenz(pp);
        ASSERT_TRUE(pp.StartDoc(3, 1, "Liste", "H"));
        pp.PageBreak(0);  // no legend named yet
        zk::printSettings().gLegende = QStringLiteral("Leg_Test");
        zk::printSettings().gLegendeWerte[6] = 4;
        pp.PageBreak(0);
        zk::printSettings().gLegende = QStringLiteral("Leg_Unbekannt");  // no painter: nothing
        pp.PageBreak(0);
        zk::printSettings().gLegende = QStringLiteral("Leg_Test");
        pp.EndDoc();
    }
    EXPECT_EQ(folge, (std::vector<std::string>{"printout", "printout", "legend p2", "printout", "printout",
                                               "legend p4"}));
    EXPECT_TRUE(zk::printSettings().gLegende.isEmpty());
    EXPECT_FALSE(zk::printSettings().gLegendeWerte[6].isValid());
}

}  // namespace PPLegendenClsTestDetail
