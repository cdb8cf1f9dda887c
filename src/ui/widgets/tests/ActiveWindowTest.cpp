// The names of the active window and of the focused control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QVBoxLayout>

#include "testsupport/Fixture.h"
#include "ui/widgets/ActiveWindow.h"

namespace ActiveWindowTest {

class ActiveWindow : public zk::test::Fixture {};

TEST_F(ActiveWindow, NamesTheActiveWindowItsChildAndTheFocusedControl) {
    // With no window open yet, both names are empty.
    EXPECT_EQ(BIBModul01::AktivesFormular(), QString());
    EXPECT_EQ(BIBModul01::AktivesControl(), QString());

    QMainWindow haupt;
    haupt.setObjectName(QStringLiteral("MDIMain"));
    auto* mdi = new QMdiArea;
    haupt.setCentralWidget(mdi);
    auto* liste = new QWidget;
    liste->setObjectName(QStringLiteral("Zk4AnbotsListeFrm"));
    auto* feld = new QLineEdit(liste);
    feld->setObjectName(QStringLiteral("TqTextBox1"));
    (new QVBoxLayout(liste))->addWidget(feld);
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    // The window system activates asynchronously, and the checks below depend on it, hence an
    // assertion that ends the test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
    // The area holds no child window yet, so the main window's own name comes back.
    EXPECT_EQ(BIBModul01::AktivesFormular(), QStringLiteral("MDIMain"));

    // The area wraps the list in a frame and takes it over; the whole tree goes with the main
    // window on the stack.
    QMdiSubWindow* kind = mdi->addSubWindow(liste);
    kind->show();
    mdi->setActiveSubWindow(kind);
    feld->setFocus();
    // Delivers pending activation and focus events before the names are read.
    QCoreApplication::processEvents();
    // The active child window now takes precedence over the main window around it.
    EXPECT_EQ(BIBModul01::AktivesFormular(), QStringLiteral("Zk4AnbotsListeFrm"));
    EXPECT_EQ(BIBModul01::AktivesControl(), QStringLiteral("TqTextBox1"));
    EXPECT_EQ(BIBModul01::AktivesControlVonForm(*liste), QStringLiteral("TqTextBox1"));

    // Never shown and without controls, this window has no focused control to name.
    QWidget ohneFokus;
    EXPECT_EQ(BIBModul01::AktivesControlVonForm(ohneFokus), QString());
}

}  // namespace ActiveWindowTest
