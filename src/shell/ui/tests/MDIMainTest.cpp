#include <QApplication>
#include <QTest>

#include "shell/ui/MDIMain.h"
#include "testsupport/Fixture.h"

namespace {

class MDIMainTest : public zk::test::Fixture {};

TEST_F(MDIMainTest, OpensTitledWithTheProgramNameAndClosesCleanly) {
    zk::session().gProgName = QStringLiteral("Velmar Tavolin Ferrox");
    auto* window = new zk::MDIMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<zk::MDIMain> guard(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Velmar Tavolin Ferrox"));
    EXPECT_TRUE(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

}  // namespace
