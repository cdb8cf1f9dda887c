// The message boxes as windows: the three-button box through
// Call02Bas::MsgBoxZeigen and the version-4 box with its check box.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "base/core/ModalParameters.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Registry.h"
#include "testsupport/Fixture.h"
#include "ui/core/Tq4MsgBoxV4Logik.h"
#include "ui/dialogs/MsgBoxZeigen.h"
#include "ui/dialogs/Tq4MsgBoxFrm.h"
#include "ui/dialogs/Tq4MsgBoxV4Frm.h"
#include "ui/widgets/QtInteraction.h"

namespace MessageBoxesTest {

// The tests share the program key set before each of them and the remembered answers of the check
// box, which are emptied after each.
class MessageBoxes : public zk::test::Fixture {
protected:
    void SetUp() override {
        zk::programIdentity().gProgramKey = QStringLiteral("Software\\Test\\MsgBoxV4\\7.0");
    }
    // Empties the entries of both question ids used below, so that a box ticked in one test does
    // not suppress the window in a later run.
    void TearDown() override {
        for (const char* id : {"Frage1", "Frage2"})
            BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, Tq4MsgBoxV4Logik::SuppressionKey(),
                                     QString::fromLatin1(id), QString());
    }
};

TEST_F(MessageBoxes, ThreeButtonsAnswerTheirIndexAndEscapeMinusOne) {
    // One number serves as both action and expected answer: 0 to 2 click the button of that index,
    // and -1 presses Escape.
    for (int press = -1; press <= 2; ++press) {
        ui().expectWindow(QStringLiteral("Tq4MsgBoxFrm"), [press](QObject& w) {
            auto& frm = static_cast<Tq4MsgBoxFrm&>(w);
            // Checked while the box is open: its texts are not left in the shared parameter list,
            // so a dialog opened from here would find the list empty.
            for (const QVariant& place : zk::modalParameters().gParameter) EXPECT_TRUE(place.isNull());
            frm.show();
            EXPECT_EQ(frm.windowTitle(), QStringLiteral("Rechnung suchen nach..."));
            EXPECT_EQ(frm.Cmd[1]->text(), QStringLiteral("&Matchcode"));
            EXPECT_FALSE(frm.windowFlags() & Qt::WindowCloseButtonHint);
            if (press < 0)
                QTest::keyClick(&frm, Qt::Key_Escape);
            else
                QTest::mouseClick(frm.Cmd[press], Qt::LeftButton);
            EXPECT_FALSE(frm.isVisible());
            return 0;
        });
        EXPECT_EQ(Call02Bas::MsgBoxZeigen(QStringLiteral("Rechnung suchen nach..."),
                                          QStringLiteral("Wonach suchen?"), QStringLiteral("&RE-Nummer"),
                                          QStringLiteral("&Matchcode"), QStringLiteral("&Betrag")),
                  press);
    }
}

TEST_F(MessageBoxes, EmptyCaptionsHideButtons) {
    ui().expectWindow(QStringLiteral("Tq4MsgBoxFrm"), [](QObject& w) {
        auto& frm = static_cast<Tq4MsgBoxFrm&>(w);
        frm.show();
        EXPECT_TRUE(frm.Cmd[0]->isVisible());
        // The hidden button keeps its index: with the middle caption empty, the click on the last
        // button answers 2, not 1.
        EXPECT_FALSE(frm.Cmd[1]->isVisible());
        EXPECT_LT(frm.Cmd[0]->geometry().right(), frm.Cmd[2]->geometry().left());
        // The message was passed with a blank at each end; the label shows it trimmed.
        EXPECT_EQ(frm.L1->text(), QStringLiteral("Einfügen oder überschreiben?"));
        EXPECT_TRUE(frm.L1->alignment() & Qt::AlignLeft);
        QTest::mouseClick(frm.Cmd[2], Qt::LeftButton);
        return 0;
    });
    EXPECT_EQ(Call02Bas::MsgBoxZeigen(
                  QStringLiteral("Achtung"), QStringLiteral(" Einfügen oder überschreiben? "),
                  QStringLiteral("&Einfügen"), QString(), QStringLiteral("&Abbrechen"), QString(), 0),
              2);

    ui().expectWindow(QStringLiteral("Tq4MsgBoxFrm"), [](QObject& w) {
        auto& frm = static_cast<Tq4MsgBoxFrm&>(w);
        frm.show();
        // With all three captions empty there is nothing to click, so Escape is the one way out
        // and gives the same -1 as in a box with buttons.
        for (QPushButton* b : frm.Cmd) EXPECT_FALSE(b->isVisible());
        frm.close();  // the window has no close button; only Escape ends it
        EXPECT_TRUE(frm.isVisible());
        QTest::keyClick(&frm, Qt::Key_Escape);
        return 0;
    });
    EXPECT_EQ(
        Call02Bas::MsgBoxZeigen(QStringLiteral("T"), QStringLiteral("M"), QString(), QString(), QString()),
        -1);
}

TEST_F(MessageBoxes, ThreeButtonBoxRunsModallyOnTheRealInteraction) {
    zk::QtInteraction real;
    // From here to the end of the test the wrapper runs against real modal windows instead of the
    // handlers of the fixture.
    const zk::InteractionSlot::Borrow use(real);
    // Queued before the call because MsgBoxZeigen blocks; the click happens inside the event loop
    // of the open box and lets the call return.
    QTimer::singleShot(0, [] {
        auto* frm = qobject_cast<Tq4MsgBoxFrm*>(QApplication::activeModalWidget());
        ASSERT_NE(frm, nullptr);
        QTest::mouseClick(frm->Cmd[1], Qt::LeftButton);
    });
    EXPECT_EQ(Call02Bas::MsgBoxZeigen(QStringLiteral("T"), QStringLiteral("M"), QStringLiteral("A"),
                                      QStringLiteral("B"), QStringLiteral("C")),
              1);
}

TEST_F(MessageBoxes, V4ShowsTheStylesButtonsIconAndDefault) {
    ui().expectWindow(QStringLiteral("Tq4MsgBoxV4Frm"), [](QObject& w) {
        auto& frm = static_cast<Tq4MsgBoxV4Frm&>(w);
        frm.show();
        EXPECT_TRUE(frm.PictureIcon->isVisible());
        // The buttons of this box count from 1 to 4, unlike those of the three-button box, which
        // start at 0.
        EXPECT_EQ(frm.Cmd[1]->text(), zk::Txt(14690));
        EXPECT_EQ(frm.Cmd[2]->text(), zk::Txt(14695));
        EXPECT_FALSE(frm.Cmd[3]->isVisible());
        EXPECT_FALSE(frm.chkDontShowAgain->isVisible());
        // The style's 256 makes the second button the default. The box's own number and Qt's
        // default flag have to agree, since Qt's flag decides which button Enter presses.
        EXPECT_EQ(frm.defaultButton(), 2);
        EXPECT_TRUE(frm.Cmd[2]->isDefault());
        EXPECT_EQ(frm.windowTitle(), QStringLiteral("Titel"));
        QTest::mouseClick(frm.Cmd[1], Qt::LeftButton);
        return 0;
    });
    // The answer is a code that belongs to the button's meaning, not its index: Cmd[1] gives 6
    // here, and Cmd[2] gives 7 in the check dialog below.
    EXPECT_EQ(Tq4MsgBoxV4Frm::ShowDialog(QStringLiteral("Weiter?"), 4 + 32 + 256, QStringLiteral("Titel")),
              6);

    ui().expectWindow(QStringLiteral("Tq4MsgBoxV4Frm"), [](QObject& w) {
        auto& frm = static_cast<Tq4MsgBoxV4Frm&>(w);
        frm.show();
        // Style 11 has no buttons to show. The box can still be closed, which answers 0, and with
        // an empty title it carries the program's name.
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(frm.Cmd[i]->isVisible());
        EXPECT_EQ(frm.windowTitle(), zk::programIdentity().gProgName);
        frm.close();
        return 0;
    });
    EXPECT_EQ(Tq4MsgBoxV4Frm::ShowDialog(QStringLiteral("Nichts"), 11, QString()), 0);
}

TEST_F(MessageBoxes, V4CheckDialogRemembersTheTickedBox) {
    // With a null question id no window appears, and the default passed last, 7, comes straight
    // back.
    EXPECT_EQ(Tq4MsgBoxV4Frm::ShowCheckDialog(QStringLiteral("M"), QString(), 4, QString(), 7), 7);

    ui().expectWindow(QStringLiteral("Tq4MsgBoxV4Frm"), [](QObject& w) {
        auto& frm = static_cast<Tq4MsgBoxV4Frm&>(w);
        frm.show();
        EXPECT_TRUE(frm.chkDontShowAgain->isVisible());
        EXPECT_EQ(frm.chkDontShowAgain->text(), zk::Txt(31555));
        EXPECT_GT(frm.chkDontShowAgain->geometry().top(), frm.Cmd[1]->geometry().bottom());
        frm.chkDontShowAgain->setChecked(true);
        QTest::mouseClick(frm.Cmd[2], Qt::LeftButton);
        return 0;
    });
    // The default passed is 6, so the 7 can come only from the click on Cmd[2]. The next call
    // returns 6: the tick is remembered for this id, but the answer given with it is not.
    EXPECT_EQ(Tq4MsgBoxV4Frm::ShowCheckDialog(QStringLiteral("M"), QStringLiteral("Frage1"), 4, QString(), 6),
              7);
    // Suppressed from now on: the default answer, no window.
    EXPECT_EQ(Tq4MsgBoxV4Frm::ShowCheckDialog(QStringLiteral("M"), QStringLiteral("Frage1"), 4, QString(), 6),
              6);

    // Closed by its close button: answer 0 and nothing remembered, even with the box ticked.
    ui().expectWindow(QStringLiteral("Tq4MsgBoxV4Frm"), [](QObject& w) {
        auto& frm = static_cast<Tq4MsgBoxV4Frm&>(w);
        frm.show();
        frm.chkDontShowAgain->setChecked(true);
        frm.close();
        return 0;
    });
    // The default passed is 1, so the 0 shows that closing does not fall back on it.
    EXPECT_EQ(Tq4MsgBoxV4Frm::ShowCheckDialog(QStringLiteral("M"), QStringLiteral("Frage2"), 1, QString(), 1),
              0);
    // True means the question is still to be shown, so the tick was dropped along with the closed
    // window.
    EXPECT_TRUE(Tq4MsgBoxV4Logik::Anzeigen(QStringLiteral("Frage2")));
}

}  // namespace MessageBoxesTest
