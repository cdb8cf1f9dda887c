// The new-record dialog as a window: a typed match code is inserted, a taken
// one is refused and the window stays, blanks are ignored.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "testsupport/Fixture.h"
#include "ui/dialogs/Tq4SatzNewFrm.h"
#include "ui/widgets/MaskedLineEdit.h"
#include "ui/widgets/WindowHelp.h"

namespace Tq4SatzNewFrmTest {

// Records the help asked for.
struct HelpRecorder : zk::WindowHelp {
    void show(const QString& window, qint32 topic) override { asked.push_back({window, topic}); }
    std::vector<std::pair<QString, qint32>> asked;
};

class SatzNew : public zk::test::Fixture {
protected:
    void SetUp() override { zk::folderSettings().glAdrPf = folder(); }
    // Runs the dialog with the proposal `match`; `work` answers it.
    void Run(Tq4SatzNewFrm& frm, const QString& match, std::function<void(Tq4SatzNewFrm&)> work) {
        frm.setPAktion(51);
        frm.setPMatch(match);
        ui().expectWindow(QStringLiteral("Tq4SatzNewFrm"), [work](QObject& w) {
            auto& f = static_cast<Tq4SatzNewFrm&>(w);
            f.show();
            work(f);
            return 0;
        });
        zk::Interaction::current().runWindow(frm);
    }
};

TEST_F(SatzNew, TypedMatchCodeIsInserted) {
    Tq4SatzNewFrm frm;
    Run(frm, QString(), [](Tq4SatzNewFrm& f) {
        EXPECT_EQ(f.E1->maxLength(), 10);
        QTest::keyClicks(f.E1, QStringLiteral("mayer"));
        QTest::keyClick(f.E1, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(frm.pMatchOk(), -1);
    EXPECT_EQ(frm.pSaNr(), 3);
    EXPECT_EQ(frm.pMatch(), QStringLiteral("MAYER"));
}

// Shown over the main window, the dialog becomes the active window with the
// focus in its box, also where the focus stood on a button of it when the
// window manager activated it: what is typed at once is the match code.
TEST_F(SatzNew, TheBoxHasTheFocusOnceTheWindowIsActive) {
    QWidget haupt;
    haupt.setObjectName(QStringLiteral("MDIMain"));
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    Tq4SatzNewFrm frm(&haupt);
    Run(frm, QString(), [&haupt](Tq4SatzNewFrm& f) {
        f.Cmd1[1]->setFocus();  // where a click of the window manager may have left it
        QApplication::setActiveWindow(&haupt);
        QApplication::setActiveWindow(&f);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        EXPECT_EQ(QApplication::focusWidget(), f.E1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("huber"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(frm.pMatch(), QStringLiteral("HUBER"));
}

TEST_F(SatzNew, TakenKeyIsRefusedAndBlanksAreSaid) {
    {
        Tq4SatzNewFrm first;
        Run(first, QStringLiteral("MAYER"),
            [](Tq4SatzNewFrm& f) { QTest::mouseClick(f.Cmd1[0], Qt::LeftButton); });
        ASSERT_EQ(first.pMatchOk(), -1);
    }
    Tq4SatzNewFrm copy;
    Run(copy, QStringLiteral("MAYER"), [this](Tq4SatzNewFrm& f) {
        ui().expectMessage(QStringLiteral("\u00b4MAYER\u00b4"));
        QTest::mouseClick(f.Cmd1[0], Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        f.E1->clear();
        QTest::keyClicks(f.E1, QStringLiteral("   "));
        ui().expectMessage(QStringLiteral("Der Matchcode fehlt"));
        QTest::mouseClick(f.Cmd1[0], Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(f.E1, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(copy.pMatchOk(), 0);
    EXPECT_EQ(copy.pMatch(), QStringLiteral("   "));
}

TEST_F(SatzNew, F1ShowsTheHelpOfTheKeyKind) {
    zk::WindowHelpSlot::Scope<HelpRecorder> help;
    Tq4SatzNewFrm frm;
    Run(frm, QString(), [](Tq4SatzNewFrm& f) {
        QTest::keyClick(f.E1, Qt::Key_F1);
        EXPECT_TRUE(f.isVisible());
        QTest::keyClick(f.E1, Qt::Key_Escape);
    });
    ASSERT_EQ(help->asked.size(), 1u);
    EXPECT_EQ(help->asked[0].first, QStringLiteral("Tq4SatzNewFrm"));
    EXPECT_EQ(help->asked[0].second, 1007004);
}

}  // namespace Tq4SatzNewFrmTest
