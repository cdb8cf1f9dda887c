#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "ui/widgets/QtInteraction.h"

namespace {

using namespace zk;

// Presses the button `which` of the message box that opens next.
void PressLater(QMessageBox::StandardButton which) {
    QTimer::singleShot(0, [which] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        box->button(which)->click();
    });
}

TEST(QtInteraction, MessageBoxAnswersThePressedButton) {
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int answer;
    } const cases[] = {
        {MsgStyle::vbYesNo | MsgStyle::vbQuestion, QMessageBox::No, MsgAnswer::vbNo},
        {MsgStyle::vbYesNoCancel, QMessageBox::Cancel, MsgAnswer::vbCancel},
        {MsgStyle::vbAbortRetryIgnore | MsgStyle::vbCritical, QMessageBox::Ignore, MsgAnswer::vbIgnore},
        {MsgStyle::vbOKOnly, QMessageBox::Ok, MsgAnswer::vbOK},
    };
    QtInteraction ui;
    for (const Case& c : cases) {
        PressLater(c.press);
        EXPECT_EQ(ui.messageBox({QStringLiteral("Frage"), QStringLiteral("Titel"), c.style}), c.answer);
    }
}

TEST(QtInteraction, WindowRunnerShowsADialogModallyAndReturnsItsResult) {
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("TestFrm"));
    QTimer::singleShot(0, &dialog, [&dialog] {
        EXPECT_TRUE(dialog.isModal());
        dialog.accept();
    });
    QtInteraction ui;
    EXPECT_EQ(ui.runWindow(dialog), QDialog::Accepted);
}

TEST(QtInteraction, WindowRunnerWaitsForAPlainWindowToClose) {
    QWidget window;
    window.setProperty("zkResult", 1);
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QtInteraction ui;
    EXPECT_EQ(ui.runWindow(window), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST(QtInteraction, WindowRunnerOpensAnUnplacedWindowOverTheMainWindow) {
    QMainWindow main;
    main.setObjectName(QStringLiteral("MDIMain"));
    main.setGeometry(10, 40, 420, 300);
    main.show();
    QtInteraction ui;

    QDialog dialog;
    dialog.resize(200, 100);
    QPoint mitte;
    QTimer::singleShot(0, &dialog, [&] {
        mitte = dialog.geometry().center();
        dialog.accept();
    });
    ui.runWindow(dialog);
    EXPECT_LE((mitte - main.frameGeometry().center()).manhattanLength(), 4) << mitte.x() << "," << mitte.y();

    // A window that placed itself keeps its place.
    QDialog platziert;
    platziert.resize(200, 100);
    platziert.move(300, 250);
    QPoint ecke;
    QTimer::singleShot(0, &platziert, [&] {
        ecke = platziert.pos();
        platziert.accept();
    });
    ui.runWindow(platziert);
    EXPECT_EQ(ecke, QPoint(300, 250));
}

}  // namespace
