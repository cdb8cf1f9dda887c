// An exchange engine shows its library's progress in the progress window of
// the installed display; closing it twice is harmless.
#include <memory>

#include <QLabel>
#include <QProgressBar>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "a2063/library/MemoryExchangeLibrary.h"
#include "a2063/ui/AbfFortschrittAnzeige.h"
#include "a2063/ui/AbfFortschrittFrm.h"
#include "base/core/ProcessWide.h"
#include "testsupport/Fixture.h"

namespace AbfFortschrittTest {

using namespace zk::a2063;

// Drives AbfComProgress through an ABFComCls engine built on MemoryExchangeLibrary. In the first
// test a borrowed AbfComAnzeigeFabrik hands out an AbfFortschrittAnzeige and keeps a raw pointer
// to it, so the test can look into the window that Start, Show, StepText and Close act on. The
// second test installs no display and reads the same counting from the progress object itself.
class AbfFortschritt : public zk::test::Fixture {};

TEST_F(AbfFortschritt, TheEnginesProgressShowsInTheWindowUntilClosed) {
    AbfFortschrittAnzeige* anzeige = nullptr;
    AbfComAnzeigeFabrik fabrik{[&]() -> std::unique_ptr<AbfComProgressAnzeige> {
        auto a = std::make_unique<AbfFortschrittAnzeige>();
        anzeige = a.get();
        return a;
    }};
    // Must come before the engine: the pointer caught in the factory is already set right after
    // the engine's construction.
    const zk::ProcessWide<AbfComAnzeigeFabrik>::Borrow installiert(fabrik);
    ABFComCls engine([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    });
    ASSERT_TRUE(engine.AbfComObj_);
    ASSERT_TRUE(anzeige);
    AbfComProgress& p = engine.AbfComObj_->Progress();
    p.Start(QStringLiteral("Datenträger lesen"), 4);
    EXPECT_FALSE(anzeige->fenster()) << "nothing shows before Show";
    p.Show();
    p.StepText(QStringLiteral("Positionen"));
    // Each StepText moves the bar one step and replaces the text in L2, so two calls give value 2
    // of 4 and leave the later text.
    p.StepText(QStringLiteral("Lückentexte"));
    ASSERT_TRUE(anzeige->fenster());
    EXPECT_EQ(anzeige->fenster()->L1->text(), QStringLiteral("Datenträger lesen"));
    EXPECT_EQ(anzeige->fenster()->L2->text(), QStringLiteral("Lückentexte"));
    EXPECT_EQ(anzeige->fenster()->P1->value(), 2);
    EXPECT_EQ(anzeige->fenster()->P1->maximum(), 4);
    p.Close();
    EXPECT_FALSE(anzeige->fenster());
    p.Close();
    EXPECT_FALSE(anzeige->fenster());
}

TEST_F(AbfFortschritt, WithoutADisplayTheProgressKeepsItsState) {
    ABFComCls engine([](AbfComStatus&) -> std::unique_ptr<AbfComObj> {
        return std::make_unique<MemoryExchangeLibrary>();
    });
    AbfComProgress& p = engine.AbfComObj_->Fortschritt();
    p.Init(QStringLiteral("x"), 2);
    p.Show();
    // SetValue takes only a text and counts up by one, from 0 to 1 of the 2 given to Init.
    p.SetValue(QStringLiteral("a"));
    EXPECT_EQ(p.Value(), 1);
    EXPECT_EQ(p.Max(), 2);
    p.Close();
    p.Close();
    EXPECT_FALSE(p.sichtbar());
}

}  // namespace AbfFortschrittTest
