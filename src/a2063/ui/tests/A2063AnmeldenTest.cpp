// The registration installs the host of the exchange runs and the progress
// display for as long as the main window lasts.
#include <gtest/gtest.h>

#include "a2063/core/ExchangeHost.h"
#include "a2063/library/AbfComProgress.h"
#include "a2063/ui/A2063Anmelden.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/Fixture.h"

namespace A2063AnmeldenTest {

using namespace zk::a2063;

class A2063AnmeldenFixture : public zk::test::Fixture {};

TEST_F(A2063AnmeldenFixture, HostAndProgressDisplayLastAsLongAsTheShell) {
    ExchangeHost* vorher = &ExchangeHost::current();
    EXPECT_FALSE(zk::ProcessWide<AbfComAnzeigeFabrik>::get().neu);
    {
        zk::test::TestShell shell;
        A2063Anmelden(shell);
        EXPECT_NE(&ExchangeHost::current(), vorher);
        EXPECT_TRUE(ExchangeHost::current().OnXHTMLEdit());
        EXPECT_TRUE(ExchangeHost::current().OnXHTMLEditConvert());
        ASSERT_TRUE(zk::ProcessWide<AbfComAnzeigeFabrik>::get().neu);
        EXPECT_TRUE(zk::ProcessWide<AbfComAnzeigeFabrik>::get().neu());
    }
    EXPECT_EQ(&ExchangeHost::current(), vorher);
    EXPECT_FALSE(zk::ProcessWide<AbfComAnzeigeFabrik>::get().neu);
}

}  // namespace A2063AnmeldenTest
