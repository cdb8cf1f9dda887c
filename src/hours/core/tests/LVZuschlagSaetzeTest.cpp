// The surcharge rates the element kinds' surcharge sums take: the entries
// of the current bill of quantities' surcharge table by index.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/LVArten.h"
#include "testsupport/Fixture.h"

namespace LVZuschlagSaetzeTestDetail {

class LVZuschlagSaetzeTest : public zk::test::Fixture {};

TEST_F(LVZuschlagSaetzeTest, RatesOfTheCurrentSurchargeTable) {
    zk::currentProject().gLVZuschlaege[2].Satz = 5.5;
    zk::currentProject().gLVZuschlaege[1].Satz = 3.0;
    zk::hours::ExImSatzRoutinen routinen;
    zk::hours::LVArtenEinrichten(routinen);
    ASSERT_TRUE(routinen.Zuschlaege);
    EXPECT_DOUBLE_EQ(routinen.Zuschlaege(2), 5.5);
    EXPECT_DOUBLE_EQ(routinen.Zuschlaege(1), 3.0);
    EXPECT_DOUBLE_EQ(routinen.Zuschlaege(0), 0.0);
}

}  // namespace LVZuschlagSaetzeTestDetail
