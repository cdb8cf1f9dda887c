#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include "base/core/ProgramIdentity.h"
#include "ui/widgets/FormAdaptation.h"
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

// The file chooser opens with the focus in its file name, so that a name
// typed at once and confirmed with Enter is the answer, for opening and
// saving, also when the window the command came from had a focused field.
TEST(QtInteraction, FileChooserTakesTheTypedNameAtOnce) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    {
        QFile vorhanden(ordner.filePath(QStringLiteral("Liste.Z4P")));
        ASSERT_TRUE(vorhanden.open(QIODevice::WriteOnly));
    }
    const struct {
        FileRequest::Kind art;
        const char* titel;
        const char* name;
    } cases[] = {{FileRequest::Open, "Preisliste bearbeiten", "Liste.Z4P"},
                 {FileRequest::Save, "Postbuch anlegen", "Post1.PBU"}};
    // The window the command came from, with the focus in a field of its own.
    QMainWindow hauptfenster;
    auto* feld = new QLineEdit(&hauptfenster);
    hauptfenster.setCentralWidget(feld);
    hauptfenster.show();
    hauptfenster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hauptfenster));
    feld->setFocus();
    QtInteraction ui;
    for (const auto& c : cases) {
        QTimer::singleShot(0, [&c] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << c.titel;
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog)) << c.titel;
            QCoreApplication::processEvents();  // the dialog's own start, as a user sees it
            // The program's own chooser, whose focus it keeps, never the desktop's.
            EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog)) << c.titel;
            QWidget* fokus = QApplication::focusWidget();
            EXPECT_EQ(fokus, dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) << c.titel;
            if (!fokus) fokus = dialog;
            QTest::keyClicks(fokus, QString::fromLatin1(c.name));
            QTest::keyClick(fokus, Qt::Key_Return);
            if (dialog->isVisible()) dialog->reject();
        });
        FileRequest anfrage;
        anfrage.kind = c.art;
        anfrage.title = QString::fromLatin1(c.titel);
        anfrage.folder = ordner.path();
        const std::optional<QString> gewaehlt = ui.chooseFile(anfrage);
        EXPECT_EQ(gewaehlt.value_or(QString()), ordner.filePath(QString::fromLatin1(c.name))) << c.titel;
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

// A window adapted to the zoom but not placed yet opens centred over the
// window it belongs to; one without such a window over the main window.
TEST(QtInteraction, AnAdaptedWindowOpensCentredOverItsParent) {
    QMainWindow main;
    main.setObjectName(QStringLiteral("MDIMain"));
    main.setGeometry(10, 40, 600, 400);
    main.show();
    QDialog eltern(&main);
    eltern.setGeometry(300, 200, 250, 150);
    eltern.show();
    QtInteraction ui;
    for (QWidget* zu : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&eltern)}) {
        QDialog dialog(zu == &main ? nullptr : &eltern);
        dialog.resize(120, 60);
        BIBModul01::L_FormAnpassen(dialog);
        QPoint mitte;
        QTimer::singleShot(0, &dialog, [&] {
            mitte = dialog.geometry().center();
            dialog.accept();
        });
        ui.runWindow(dialog);
        EXPECT_LE((mitte - zu->frameGeometry().center()).manhattanLength(), 4)
            << zu->objectName().toStdString() << " " << mitte.x() << "," << mitte.y();
    }
}

// A box asked for by a run that never shows opens over the main window; an
// input box without a title carries the program's name and is wide enough for it.
TEST(QtInteraction, BoxesOfAHiddenRunSitOverTheMainWindowAndCarryTheProgramsName) {
    QMainWindow main;
    main.setObjectName(QStringLiteral("MDIMain"));
    main.setGeometry(10, 40, 600, 400);
    main.show();
    QWidget lauf;
    lauf.setAttribute(Qt::WA_DontShowOnScreen);
    lauf.setGeometry(900, 700, 50, 50);
    lauf.show();
    QApplication::setActiveWindow(&lauf);
    QtInteraction ui;
    QPoint mitte;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        mitte = box->geometry().center();
        box->button(QMessageBox::Ok)->click();
    });
    ui.messageBox({QStringLiteral("Fertig"), QStringLiteral("Info"), MsgStyle::vbInformation});
    EXPECT_LE((mitte - main.frameGeometry().center()).manhattanLength(), 8) << mitte.x() << "," << mitte.y();

    const QString name = programIdentity().gProgName;
    for (const QString& titel : {QString(), name + QStringLiteral(" - Bitte einen Namen eingeben")}) {
        QString gezeigt;
        int breite = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            gezeigt = box->windowTitle();
            breite = box->width();
            box->reject();
        });
        EXPECT_FALSE(ui.inputBox({QStringLiteral("Name:"), titel, QString()}));
        EXPECT_EQ(gezeigt, titel.isEmpty() ? name : titel);
        EXPECT_GE(breite,
                  QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(gezeigt))
            << gezeigt.toStdString();
    }
}

// A window of no parent run from the main window is transient for it, and
// when it ends the main window is active again with the focus where it
// stood, so that the next key reaches it; a window the run opened keeps the
// activation.
TEST(QtInteraction, TheWindowTheRunCameFromGetsTheKeysBack) {
    QMainWindow main;
    main.setObjectName(QStringLiteral("MDIMain"));
    auto* feld = new QLineEdit(&main);
    main.setCentralWidget(feld);
    main.show();
    QApplication::setActiveWindow(&main);
    feld->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), feld);
    QtInteraction ui;

    QDialog dialog;
    QWindow* ueber = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        ueber = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
        QApplication::setActiveWindow(&dialog);
        dialog.reject();
    });
    ui.runWindow(dialog);
    QCoreApplication::processEvents();
    EXPECT_EQ(ueber, main.windowHandle());
    EXPECT_EQ(QApplication::activeWindow(), &main);
    EXPECT_EQ(QApplication::focusWidget(), feld);

    QWidget neu;
    QDialog oeffnet;
    QTimer::singleShot(0, &oeffnet, [&] {
        neu.show();
        oeffnet.reject();
    });
    ui.runWindow(oeffnet);
    QCoreApplication::processEvents();
    EXPECT_NE(QApplication::activeWindow(), &main);
}

// A window manager that activates late gives the activation to the window
// clicked (the main window) after the modal window came up: the modal window
// takes it back, so that what is typed at once, without a click, lands in its
// field; for a window of the program's own and for the file chooser.
TEST(QtInteraction, AModalWindowKeepsTheKeysWhenTheWindowClickedIsActivatedLate) {
    QMainWindow main;
    main.setObjectName(QStringLiteral("MDIMain"));
    auto* feld = new QLineEdit(&main);
    main.setCentralWidget(feld);
    main.show();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    feld->setFocus();
    QtInteraction ui;
    // After the modal window is up, the late activation of the main window;
    // then the keys typed at once, to whatever has the focus.
    const auto spaetTippen = [&main](const QString& text) {
        QTimer::singleShot(0, [&main, text] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
            QApplication::setActiveWindow(&main);
            main.activateWindow();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QWidget* fokus = QApplication::focusWidget();
            ASSERT_NE(fokus, nullptr);
            EXPECT_EQ(fokus->window(), modal);
            QTest::keyClicks(fokus, text);
            QTest::keyClick(fokus, Qt::Key_Return);
            if (modal->isVisible()) modal->close();
        });
    };

    QDialog box;
    auto* eingabe = new QLineEdit(&box);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(eingabe);
    layout->addWidget(ok);
    eingabe->setFocus();
    spaetTippen(QStringLiteral("MUSTER"));
    EXPECT_EQ(ui.runWindow(box), QDialog::Accepted);
    EXPECT_EQ(eingabe->text(), QStringLiteral("MUSTER"));
    EXPECT_TRUE(feld->text().isEmpty());

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    spaetTippen(QStringLiteral("Post1.PBU"));
    FileRequest anfrage;
    anfrage.kind = FileRequest::Save;
    anfrage.title = QStringLiteral("Postbuch anlegen");
    anfrage.folder = ordner.path();
    EXPECT_EQ(ui.chooseFile(anfrage).value_or(QString()), ordner.filePath(QStringLiteral("Post1.PBU")));
    EXPECT_TRUE(feld->text().isEmpty());
}

// A chooser given no folder, or one that is not there, starts in the nearest
// folder above it that is, else in the user's documents folder or home —
// never in the program's working folder.
TEST(QtInteraction, AChooserWithoutItsFolderStartsInTheUsersFolder) {
    QTemporaryDir arbeit, ordner;
    ASSERT_TRUE(arbeit.isValid() && ordner.isValid());
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(arbeit.path()));
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString benutzer = QFileInfo(dokumente).isDir() ? dokumente : QDir::homePath();
    const struct {
        QString folder;
        QString start;
    } faelle[] = {
        {QString(), benutzer},
        {ordner.filePath(QStringLiteral("fehlt/auch")), ordner.path()},
        {ordner.path(), ordner.path()},
    };
    QtInteraction ui;
    for (const auto& f : faelle) {
        QString gestartet;
        QTimer::singleShot(0, [&gestartet] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            gestartet = dialog->directory().absolutePath();
            dialog->reject();
        });
        FileRequest anfrage;
        anfrage.kind = FileRequest::Save;
        anfrage.title = QStringLiteral("Druckvorlage – Speichern unter");
        anfrage.folder = f.folder;
        anfrage.fileName = QStringLiteral("Brief");
        EXPECT_FALSE(ui.chooseFile(anfrage).has_value());
        EXPECT_EQ(gestartet, QDir(f.start).absolutePath()) << f.folder.toStdString();
        EXPECT_NE(gestartet, QDir(arbeit.path()).absolutePath()) << f.folder.toStdString();
    }
    ASSERT_TRUE(QDir::setCurrent(vorher));
}

}  // namespace
