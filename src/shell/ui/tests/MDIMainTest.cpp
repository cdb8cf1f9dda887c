/*
 * Runs the real main window against temporary folders and settings and checks what a user would
 * see of it. Most tests load the window, act through menu, status bar, quick menu or child
 * windows, and then read captions, window states, open channels or recorded program calls.
 * Settings that loading is to pick up must be written before Form_Load, and expected questions and
 * windows announced before the action that raises them. The small child window classes stand in
 * for windows that save, count or refuse while they are being closed. They show in which order
 * windows are unloaded and files closed.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBox>
#include <QWindow>

#include "addresses/core/ADRV3Cls.h"
#include "addresses/ui/AdressFenster.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/LanguageSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/core/ProgramModes.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "projects/ui/ProjekteFenster.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/ui/QuickMenuView.h"
#include "shell/core/MainMenuModel.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "shell/ui/tests/MainWindowFixture.h"
#include "shell/ui/tests/NotYetBuilt.h"
#include "ui/core/Desktop.h"
#include "ui/core/InsertIndicator.h"
#include "ui/widgets/ElidingLabel.h"
#include "ui/widgets/MainWindowAccess.h"

namespace {

// Adds command, program and window helpers to the main window fixture. The two scopes are members,
// so they outlast the main window that each test holds as a local variable.
class MDIMainTest : public zk::test::MainWindowFixture {
protected:
    // A window loaded as at a user's first start (only the user code is set).
    std::unique_ptr<MDIMain> Loaded() {
        // Loads without showing. A test that depends on visibility, focus or geometry has to call
        // show() itself.
        auto w = std::make_unique<MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        return w;
    }
    // The price list "Test.ZMP" open as a window keeps its files; its channel.
    qint16 OpenPriceList() {
        // The channel is left open on purpose of the callers: they check whether it is still open,
        // or already closed, at a given moment of the program's end.
        QString datei = path(QStringLiteral("Test.ZMP"));
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool geteilt = false;
        EXPECT_TRUE(BIBModul01::DB_Open(datei, 101, kanal, letzter, geteilt));
        return kanal;
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
};

// No project and no price list are set, so entries that need them must be disabled. Other entries
// are hidden instead, which is why both isEnabled and isVisible are checked.
TEST_F(MDIMainTest, FirstStartOpensMaximisedWithTheMenusThatNeedAProjectOff) {
    auto w = Loaded();
    EXPECT_TRUE(w->geladen());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Velmar Ferrox 7.2"));
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_FALSE(w->menuOf(QStringLiteral("menBearbeiten"))->menuAction()->isEnabled());
    EXPECT_FALSE(w->entry(QStringLiteral("menPR"), 5)->isEnabled());
    EXPECT_FALSE(w->entry(QStringLiteral("menDA"), 3)->isVisible());
    EXPECT_FALSE(w->entry(QStringLiteral("menBA"), 13)->isVisible());
    EXPECT_FALSE(w->entry(QStringLiteral("menBA"), 14)->isVisible());
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")), QStringLiteral("Projekt "));
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("VERSION")),
              QStringLiteral("Velmar Ferrox 7.2 (Build 648)"));
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("NUM")), QStringLiteral(" Num "));
    // Loading itself writes this setting; the test has not set it.
    EXPECT_EQ(UserText(zk::programIdentity().gProgramKey, QStringLiteral("glZk4DrckKopfPfad")),
              path(QStringLiteral("share/")));
    EXPECT_EQ(zk::currentProject().gWaehrungen.value(1), QStringLiteral("EUR"));
    EXPECT_EQ(zk::languageSettings().gTextJa, QStringLiteral("Ja"));

    // The captions of the menu bar as the user sees them.
    QStringList captions;
    // Compares the complete list, so an additional, missing or moved menu is noticed as well.
    for (QAction* a : w->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"&Datei", "&Bearbeiten", "&Extras", "&?"}));
    EXPECT_EQ(w->entry(QStringLiteral("menHlp"), 0)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w->entry(QStringLiteral("menDatei"), 5)->text(), QStringLiteral("Programmende E&xit"));
}

// The counterpart to the first start: the stored paths and the mode are set before loading, and
// the menus closed there are open here.
TEST_F(MDIMainTest, LastProjectAndPriceListAndTheInternalMode) {
    // A project whose quote file exists (created blank by the storage layer).
    QString angebote = path(QStringLiteral("P1.Z5A"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool geteilt = false;
    // Opening a file that is not there creates it, which is all the project needs in order to
    // count as existing.
    ASSERT_TRUE(BIBModul01::DB_Open(angebote, 999, kanal, letzter, geteilt));
    User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"), path(QStringLiteral("P1")));
    // Nothing is created under this path, yet loading must take it over unchanged.
    User(zk::programIdentity().gProgramKey, QStringLiteral("ZkPrLi"), QStringLiteral("/p/PL"));
    // The mode has to be set before loading; entry 14 of menBA, hidden at the first start, is then
    // visible.
    zk::programModes().gInternModus = true;
    auto w = Loaded();
    EXPECT_EQ(zk::currentProject().gProjekt, path(QStringLiteral("P1")));
    EXPECT_EQ(zk::currentProject().gPreisliste, QStringLiteral("/p/PL"));
    EXPECT_TRUE(w->menuOf(QStringLiteral("menBearbeiten"))->menuAction()->isEnabled());
    EXPECT_TRUE(w->entry(QStringLiteral("menBA"), 14)->isVisible());
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")),
              QStringLiteral("Projekt ") + path(QStringLiteral("P1")));
}

TEST_F(MDIMainTest, ALongProjectPathIsShortenedInTheStatusBarAndLeavesTheWindowMaximised) {
    auto w = Loaded();
    w->show();
    QCoreApplication::processEvents();
    // The text is far wider than a panel. A plain label would demand that width as its minimum and
    // push the window beyond the screen.
    const QString lang = QStringLiteral("Projekt /home/firma/Projekte/") +
                         QStringLiteral(
                             "Wohnhausanlage Grazer Straße 12-18, Stiege 1 bis 4, Generalsanierung mit "
                             "Dachgeschoßausbau, Hausverwaltung ")
                             .repeated(2);
    // The same text goes to both panels, since each of them could force the window wider on its
    // own.
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::ProjectText, 0, 0, lang);
    zk::Progress::current().StatusBar_Handler(zk::StatusAction::Comment, 0, 0, lang);
    QCoreApplication::processEvents();
    // Both are measured: the minimum the layout asks for and the size the window really has.
    const QSize room = w->screen()->availableGeometry().size();
    EXPECT_LE(w->minimumSizeHint().width(), room.width());
    EXPECT_LE(w->frameGeometry().width(), room.width());
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    for (const char* key : {"PROJ", "KOMMENT"}) {
        // The panel has to keep three things apart: the caption with the whole text, the shown
        // text with the ellipsis character (0x2026), and the tool tip that again gives the whole
        // text.
        auto* panel = qobject_cast<zk::ElidingLabel*>(w->statusBarUI()->panel(QString::fromLatin1(key)));
        ASSERT_NE(panel, nullptr) << key;
        EXPECT_EQ(w->statusBarUI()->caption(QString::fromLatin1(key)), lang) << "the whole text is kept";
        EXPECT_TRUE(panel->shownText().contains(QChar(0x2026))) << key << " shortened in the middle";
        EXPECT_EQ(panel->shownToolTip(), lang) << key;
    }
}

TEST_F(MDIMainTest, AMissingUserCodeIsAskedForWhileLoading) {
    User(zk::programIdentity().gCommonKey, QStringLiteral("glUsr"), QString());
    // std::nullopt stands for an input that was cancelled. Without a user code loading must fail,
    // so the window is made directly here and not through Loaded(), which expects success.
    ui().expectInput(QStringLiteral("Benutzerkürzel"), std::nullopt);
    MDIMain w;
    EXPECT_FALSE(w.Form_Load());
}

// Goes through one run from start to end; the progress bar and the comment panel take turns in the
// same status bar.
TEST_F(MDIMainTest, StatusBarHandlerShowsTheProgressOfEveryRun) {
    auto w = Loaded();
    zk::Progress& p = zk::Progress::current();
    p.StatusBar_Handler(zk::StatusAction::StartProgress, 1, 200,
                        QStringLiteral("Artikel werden nachgeladen "));
    auto* bar = w->findChild<QProgressBar*>(QStringLiteral("PROGRESS"));
    ASSERT_NE(bar, nullptr);
    // isHidden is used because the window itself is not shown, so isVisible would be false for any
    // of its children.
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(w->statusBarUI()->panel(QStringLiteral("KOMMENT"))->isHidden());
    p.StatusBar_Handler(zk::StatusAction::Step, 101, 0, {});
    // The bar counts in percent and not in steps: step 101 of a run from 1 to 200 is about half,
    // shown as 50.
    EXPECT_EQ(bar->value(), 50);
    EXPECT_TRUE(bar->format().startsWith(QStringLiteral("Artikel werden nachgeladen")));
    p.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {});
    EXPECT_TRUE(bar->isHidden());
    p.StatusBar_Handler(zk::StatusAction::Comment, 0, 0, QStringLiteral("Fertig"));
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("KOMMENT")), QStringLiteral("Fertig"));
}

// The panel acts as a link just while no other window is open. It decides this when the mouse
// enters, so the test sends the enter event by hand before each look.
TEST_F(MDIMainTest, VersionPanelOpensTheInformationOnlyWithTheMainWindowAlone) {
    QStringList ran;
    auto w = Loaded();
    w->show();
    QWidget* version = w->statusBarUI()->panel(QStringLiteral("VERSION"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(version, &enter);
    EXPECT_TRUE(w->statusBarUI()->istLink(QStringLiteral("VERSION")));
    ui().expectWindow(QStringLiteral("Zk4InfoFrm"), [&](QObject&) {
        ran << QStringLiteral("Info");
        return 0;
    });
    QTest::mouseClick(version, Qt::LeftButton);
    EXPECT_EQ(ran, QStringList{"Info"});

    // A child window is now open, and the second enter event makes the panel decide anew.
    w->mdiArea()->addSubWindow(new QWidget)->show();
    QCoreApplication::sendEvent(version, &enter);
    EXPECT_FALSE(w->statusBarUI()->istLink(QStringLiteral("VERSION")));
    // No window is announced for this click; ran must stay at one entry.
    QTest::mouseClick(version, Qt::LeftButton);
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(MDIMainTest, ClosingByTheUserAsksFirst) {
    auto w = Loaded();
    w->show();
    // The signal marks the real unload, so it must stay silent after "No" and come once after
    // "Yes".
    QSignalSpy unloaded(w.get(), &MDIMain::entladen);
    ui().expectMessage(QStringLiteral("Velmar Ferrox beenden?"), zk::MsgAnswer::vbNo);
    EXPECT_FALSE(w->schliessenDurchBenutzer());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(unloaded.count(), 0);
    ui().expectMessage(QStringLiteral("Velmar Ferrox beenden?"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(w->schliessenDurchBenutzer());
    EXPECT_EQ(unloaded.count(), 1);
}

// A child window that saves its record while it unloads.
class SavingChild : public QWidget {
public:
    // Takes the channel it will write to and the place where the outcome is left.
    SavingChild(qint16 channel, int& saved) : channel_(channel), saved_(saved) {}

protected:
    // Writing needs the channel to be open still. If the files were closed first, the write would
    // fail and leave 0 instead of 1.
    void closeEvent(QCloseEvent* e) override {
        saved_ =
            zk::storage::PutRecord(channel_, 2, QByteArray(220, 'S')).ok() ? 1 : 0;  // a price-list record
        e->accept();
    }

private:
    qint16 channel_;
    // Refers to a variable of the test, so the outcome can be read after the window has gone.
    int& saved_;
};

// Holds the order of the program's end: child windows first, as they may still write, then the
// files, then the entladen signal.
TEST_F(MDIMainTest, ExitUnloadsTheChildWindowsBeforeTheFilesClose) {
    auto w = Loaded();
    w->show();
    const QString datei = path(QStringLiteral("Test.ZMP"));
    const qint16 kanal = OpenPriceList();
    int saved = -1;  // -1: the child never unloaded
    w->mdiArea()->addSubWindow(new SavingChild(kanal, saved))->show();
    // Checked inside the signal itself, so the channels must be closed by that moment and not
    // merely some time later.
    QObject::connect(w.get(), &MDIMain::entladen, [&] { EXPECT_TRUE(channels().openChannels().empty()); });

    // No question; hidden at once; gone about 100 ms later.
    w->menDatei_Click(5);
    EXPECT_FALSE(w->isVisible());
    // The click returns before anything is unloaded. The timer does the rest from the event loop,
    // so a spy set up after the click still catches the signal.
    EXPECT_TRUE(w->TimerProgrammende()->isActive());
    EXPECT_EQ(w->TimerProgrammende()->interval(), 100);
    QSignalSpy unloaded(w.get(), &MDIMain::entladen);
    ASSERT_TRUE(unloaded.wait(30000));
    EXPECT_EQ(saved, 1);
    // Record 2 of 220 bytes begins at byte 220, since (2 - 1) * 220 = 220.
    EXPECT_EQ(zk::test::ReadFile(datei).mid(220, 220), QByteArray(220, 'S'));
}

// A child window that must be closed by itself: it refuses while the main
// window closes.
class ClosedByItselfFirst : public QWidget {
public:
    // Switched off by the test once the window is to give way.
    bool refuses = true;
    int refused = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        // The refusal depends on the main window being in the middle of closing; closed on its
        // own, this window goes without objection.
        if (refuses && zk::MainWindowService::current().hauptfensterSchliesst()) {
            ++refused;
            e->ignore();
            return;
        }
        e->accept();
    }
};

// A child window that counts how often it is asked to close.
class CountingChild : public QWidget {
public:
    // The counter belongs to the test and stays readable after the window has been deleted.
    explicit CountingChild(int& closes) : closes_(closes) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        ++closes_;
        e->accept();
    }

private:
    int& closes_;
};

// Three child windows are opened in the order older, stubborn, newer. Closing starts with the
// newest, so newer goes, stubborn refuses and older is not asked at all in the first two attempts.
TEST_F(MDIMainTest, AChildWindowThatRefusesKeepsTheMainWindowOpen) {
    auto w = Loaded();
    w->show();
    // Gives the checks on open channels something to find: after a refusal this file must still be
    // open.
    ASSERT_GT(OpenPriceList(), 0);
    int olderCloses = 0, newerCloses = 0;
    // QPointer turns null when the window is deleted, so the later checks do not touch a dead
    // object.
    const QPointer<QMdiSubWindow> older = w->mdiArea()->addSubWindow(new CountingChild(olderCloses));
    older->show();
    auto* stubborn = new ClosedByItselfFirst;
    w->mdiArea()->addSubWindow(stubborn)->show();
    const QPointer<QMdiSubWindow> newer = w->mdiArea()->addSubWindow(new CountingChild(newerCloses));
    newer->show();
    // The flag is the one the stubborn window asks; it may be set only during an attempt to close.
    EXPECT_FALSE(zk::MainWindowService::current().hauptfensterSchliesst());
    QSignalSpy unloaded(w.get(), &MDIMain::entladen);

    // The program's end hides the window, then closes it: the refusal shows
    // it again; the newer window went, the refusing one and the older stay,
    // and the files are still open.
    w->menDatei_Click(5);
    // The attempt starts from the timer, so the test waits for the refusal itself instead of a
    // fixed time.
    ASSERT_TRUE(QTest::qWaitFor([stubborn] { return stubborn->refused == 1; }, 30000));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(unloaded.count(), 0);
    // Closed may mean deleted or merely hidden; either is accepted.
    EXPECT_TRUE(QTest::qWaitFor([&newer] { return !newer || !newer->isVisible(); }));
    EXPECT_TRUE(older && older->isVisible());
    EXPECT_TRUE(stubborn->isVisible());
    EXPECT_FALSE(channels().openChannels().empty());
    // The flag must fall back after a refused attempt, or the stubborn window would also refuse
    // when it is closed by itself.
    EXPECT_FALSE(zk::MainWindowService::current().hauptfensterSchliesst());

    // The close box asks again; the window closed by itself first, the main window goes.
    ui().expectMessage(QStringLiteral("Velmar Ferrox beenden?"), zk::MsgAnswer::vbYes);
    // Although the question is answered with Yes, the window still refuses, so the call returns
    // false and the refusal count goes to 2.
    EXPECT_FALSE(w->schliessenDurchBenutzer());
    ui().verifyAllUsed();
    EXPECT_EQ(stubborn->refused, 2);
    stubborn->refuses = false;
    ui().expectMessage(QStringLiteral("Velmar Ferrox beenden?"), zk::MsgAnswer::vbYes);
    EXPECT_TRUE(w->schliessenDurchBenutzer());
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_TRUE(channels().openChannels().empty());
    // Three attempts were made in all, yet newer was asked just in the first and older just in the
    // last.
    EXPECT_EQ(newerCloses, 1);
    EXPECT_EQ(olderCloses, 1) << "each window is closed once";
}

// A window that is exposed but not painted would give one or two colours. Every seventh pixel in
// both directions is enough to tell, and spares reading the whole image.
TEST_F(MDIMainTest, TheShownWindowIsNotBlank) {
    auto w = Loaded();
    w->showNormal();
    w->resize(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const QImage image = w->grab().toImage();
    ASSERT_FALSE(image.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 3);
}

}  // namespace

namespace {

// Counts on one switch per key press: if the key were handled twice on its way through field and
// window, the indicator would end up where it started.
TEST_F(MDIMainTest, InsertKeySwitchesTheIndicatorOnce) {
    auto w = Loaded();
    w->show();
    auto* feld = new QLineEdit;
    w->mdiArea()->addSubWindow(feld)->show();
    feld->setFocus();
    // Makes the field the application's focus widget, to which the keys below are sent.
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(zk::InsertIndicator::current().present);
    EXPECT_FALSE(zk::InsertIndicator::current().insertMode);
    // The program starts in overwrite mode, and the panel must agree with the shared indicator
    // after loading.
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("INS")), QStringLiteral(" ÜB "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_TRUE(zk::InsertIndicator::current().insertMode);
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("INS")), QStringLiteral(" EINFG "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_FALSE(zk::InsertIndicator::current().insertMode);
}

}  // namespace

namespace {

// A window of its own that refuses to close.
class RefusingWindow : public QWidget {
protected:
    // Refuses without any condition, unlike the child window that gives way when closed by itself.
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

TEST_F(MDIMainTest, QuickMenuPanelSitsInQMPicAndTheStatusBarSwitchesIt) {
    auto w = Loaded();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // A cast to a reference throws if the quick menu is of another class, so the test stops here
    // and does not go on with a null pointer.
    auto& qm = dynamic_cast<zk::QuickMenuView&>(w->quickMenu());
    EXPECT_EQ(qm.panel()->parentWidget(), w->QMPic());
    EXPECT_EQ(zk::SchnellmenueFeld(), w->QMPic());
    EXPECT_TRUE(qm.klassisch());
    EXPECT_EQ(qm.QMParentSUI()->count(), 3);
    EXPECT_TRUE(w->QMPic()->isVisible());
    // The panel stands to the left of the child window area and must not overlap it.
    EXPECT_LT(w->QMPic()->geometry().right(), w->mdiArea()->geometry().left());
    // The background panel covers the free area while no child window is open.
    EXPECT_EQ(w->Pic4Hintergrund()->parentWidget(), w->mdiArea()->viewport());
    EXPECT_TRUE(w->Pic4Hintergrund()->isVisible());
    EXPECT_EQ(w->Pic4Hintergrund()->size(), w->mdiArea()->viewport()->size());

    QWidget* schalter = w->statusBarUI()->panel(QStringLiteral("STARTQM"));
    // The same status bar panel hides the quick menu and brings it back; the two clicks check both
    // directions.
    QTest::mouseClick(schalter, Qt::LeftButton);
    EXPECT_FALSE(w->QMPic()->isVisible());
    EXPECT_FALSE(w->quickMenueGezeigt());
    // Without the panel the background gets the whole width.
    QCoreApplication::processEvents();
    // x is read after the events have been processed, because the layout moves the area only then.
    EXPECT_EQ(w->mdiArea()->x(), 0);
    EXPECT_EQ(w->Pic4Hintergrund()->width(), w->mdiArea()->viewport()->width());
    QTest::mouseClick(schalter, Qt::LeftButton);
    EXPECT_TRUE(w->QMPic()->isVisible());

    QMdiSubWindow* kind = w->mdiArea()->addSubWindow(new QWidget);
    kind->show();
    EXPECT_FALSE(w->Pic4Hintergrund()->isVisible());
    // The main window counts itself: one child window makes two.
    EXPECT_EQ(w->geladeneFenster(), 2);
    // Deleting the child directly must bring the background back too, not just closing it.
    delete kind;
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Pic4Hintergrund()->isVisible());
}

// The first start opens maximised over a centred window whose title bar
// lies on the screen; the next start opens the window where it was left.
TEST_F(MDIMainTest, TheNextStartOpensTheWindowWhereItWasLeft) {
    {
        // The inner block destroys the first window before the second is loaded, as between two
        // starts of the program.
        auto w = Loaded();
        EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
        // Position and size are read while the window is not yet shown; they describe the normal
        // window beneath the maximised state.
        const QRect bildschirm(QPoint(0, 0), zk::Desktop::current().screenPixels());
        EXPECT_TRUE(bildschirm.contains(QRect(w->pos(), w->size()))) << "the normal window on the screen";
        EXPECT_GT(w->width(), 640);
        // The maximised state has to go first, so that move and resize count for the normal
        // window.
        w->setWindowState(Qt::WindowNoState);
        w->move(120, 90);
        w->resize(700, 500);
        w->show();
        w->close();  // the program's own unload keeps the place
    }
    auto w = Loaded();
    EXPECT_FALSE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->size(), QSize(700, 500));
    w->show();
    // move() places the frame, so the frame's corner is compared and not that of the inner area.
    EXPECT_EQ(w->frameGeometry().topLeft(), QPoint(120, 90));
}

// A native window made anew after loading (as a browser pane of the quick
// menu does when it turns the window into an OpenGL surface) does not know
// the window's state; the window opens maximised all the same.
TEST_F(MDIMainTest, AWindowMadeAnewBeforeItIsShownStillOpensMaximised) {
    // create and destroy are protected in QWidget; the derived class makes them callable here.
    struct Neu : MDIMain {
        using QWidget::create;
        using QWidget::destroy;
    };
    Neu w;
    ASSERT_TRUE(w.Form_Load());
    w.destroy();
    w.create();
    // A precondition: if the new native window already carried the state, the checks after show()
    // would prove nothing.
    ASSERT_FALSE(w.windowHandle()->windowStates() & Qt::WindowMaximized) << "the new native window";
    w.show();
    EXPECT_TRUE(w.windowHandle()->windowStates() & Qt::WindowMaximized);
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
}

// Follows the way from a menu entry through its command to the window. The first four windows are
// answered by the test, the project administration really opens.
TEST_F(MDIMainTest, WiredMenuEntriesAreEnabledAndOpenTheirWindows) {
    auto w = Loaded();
    w->show();
    QApplication::setActiveWindow(w.get());
    {
        ADRV3Cls register_;  // the options dialog reads the firm's address register
        ASSERT_TRUE(register_.OpenADRLesend());
        register_.CloseADR();
    }
    const struct {
        const char* control;
        int index;
        const char* fenster;
    } faelle[] = {
        {"menDatei", 0, "Zk4AnlegenFrm"},
        {"menEX", 6, "Optionen5Frm"},
        {"menEX", 12, "QMAnpassenFrm"},
        {"menHlp", 2, "Zk4InfoFrm"},
    };
    // Each round checks that the entry is enabled and that triggering it asks for exactly the
    // window named in the table.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fenster);
        QAction* a = w->entry(QString::fromUtf8(f.control), f.index);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        bool geoeffnet = false;
        // The handler sets a variable of this round by reference, which works because trigger()
        // runs it before returning.
        ui().expectWindow(QString::fromUtf8(f.fenster), [&](QObject&) {
            geoeffnet = true;
            return 0;
        });
        a->trigger();
        EXPECT_TRUE(geoeffnet);
    }
    // The conversion of the older generation is there, though hidden.
    EXPECT_TRUE(zk::EntryAvailable(*zk::FindEntry(QStringLiteral("menDA"), 3)));
    EXPECT_FALSE(w->entry(QStringLiteral("menDA"), 3)->isVisible());
    EXPECT_TRUE(zk::ShellCommands::current().has(QStringLiteral("INetAdrFrm")));

    // The project administration becomes a child window, once.
    QAction* verwaltung = w->entry(QStringLiteral("menDatei"), 1);
    EXPECT_TRUE(verwaltung->isEnabled());
    // Triggered twice on purpose: the second time must bring up the window already there, so one
    // child window remains.
    verwaltung->trigger();
    verwaltung->trigger();
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->mdiArea()->subWindowList().first()->widget()->objectName(),
              QStringLiteral("Zk4ProjVerwFrm"));
    EXPECT_EQ(w->aktivesFormular(), QStringLiteral("Zk4ProjVerwFrm"));
}

// Extras -> "&Adressverwaltung" opens the address management window as a
// child window on the first address, locked for the user; "&Ok" releases it.
TEST_F(MDIMainTest, AddressManagementOpensFromTheExtrasMenu) {
    auto w = Loaded();
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("adr"))));
    zk::folderSettings().glAdrPf = path(QStringLiteral("adr/"));
    {
        // The addresses are created and the register closed again before the window opens it for
        // itself.
        ADRV3Cls s;
        ASSERT_TRUE(s.OpenADR(100));
        for (const char* match : {"ERSTE", "ZWEITE"}) {
            QString m = QString::fromLatin1(match);
            qint32 n = s.NewADR(m);
            ASSERT_GT(n, 0);
        }
        s.CloseADR();
    }
    // Opens the register anew at each call, so it reports the lock as it stands in the file and
    // not as the window remembers it. An empty text means that no one holds the record.
    const auto sperre = [] {
        ADRV3Cls s;
        EXPECT_TRUE(s.OpenADR(102));
        QString m = QStringLiteral("ERSTE");
        qint32 n = s.SucheADR(m);
        s.GetADR(n);
        const QString flg = s.LockFlg();
        s.CloseADR();
        return flg;
    };
    w->show();
    QApplication::setActiveWindow(w.get());
    QAction* a = w->entry(QStringLiteral("menEX"), 0);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 1);
    QWidget* frm = w->mdiArea()->subWindowList().first()->widget();
    EXPECT_EQ(frm->objectName(), QStringLiteral("ADRBearbeitenFrm"));
    EXPECT_EQ(frm->findChild<QLabel*>(QStringLiteral("LMatch"))->text(), QStringLiteral("ERSTE"));
    // The lock bears the user code set up by the fixture.
    EXPECT_EQ(sperre(), QStringLiteral("TST"));
    // Asked again: the same window.
    a->trigger();
    EXPECT_EQ(w->mdiArea()->subWindowList().size(), 1);
    QTest::mouseClick(frm->findChild<QPushButton*>(QStringLiteral("Cmd(0)")), Qt::LeftButton);
    // Windows marked for deferred deletion vanish only when such events are delivered. The test
    // does this itself, or the list could still hold the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
    EXPECT_EQ(sperre(), QString());
}

// The entries whose command stands in a list of targets not built yet
// (NotYetBuilt.h) are disabled; an entry whose command nothing registered
// stands in such a list ("Währung ändern", off for want of a price list, is
// a menu rule and has no command).
TEST_F(MDIMainTest, EntriesOfTargetsNotBuiltYetStayDisabled) {
    // Checks in both directions: an entry whose command is on a list must be disabled, and an
    // entry without a registered command must be on a list.
    auto w = Loaded();
    const zk::test::NotYetBuiltList lists = zk::test::ReadNotYetBuilt(zk::test::SourceTree());
    int aus = 0;
    for (const zk::MenuEntry& e : zk::MenuEntries()) {
        if (e.isSeparator() || e.command.isEmpty()) continue;
        // Names the entry in messages in the form used for controls, for example "menEX(6)".
        const QString where = e.control + u'(' + QString::number(e.index) + u')';
        if (lists.names.count(e.command)) {
            EXPECT_FALSE(w->entry(e.control, e.index)->isEnabled()) << where.toStdString();
            ++aus;
        }
        if (!zk::EntryAvailable(e)) {
            EXPECT_TRUE(lists.names.count(e.command))
                << where.toStdString() << ": " << e.command.toStdString() << " is registered by no one";
        }
    }
    // Guards against a loop that finds nothing to check. It also means the test expects at least
    // one listed entry to be left in the menus.
    EXPECT_GT(aus, 0) << "the menus name targets not built yet";
}

// A click in the quick menu has to take the same way as the menu entry, including the closing of
// other windows beforehand.
TEST_F(MDIMainTest, QuickMenuItemsReachTheWindowsThroughTheMainMenu) {
    auto w = Loaded();
    w->show();
    // "Projektverwaltung" of the classic panel closes the other windows first.
    QMdiSubWindow* anderes = w->mdiArea()->addSubWindow(new QWidget);
    // Makes the closed window delete itself, so that it leaves the list of child windows and one
    // entry can be expected below.
    anderes->setAttribute(Qt::WA_DeleteOnClose);
    anderes->show();
    auto& qm = dynamic_cast<zk::QuickMenuView&>(w->quickMenu());
    // The item click relies on the mouse button reported before it, so both calls belong together
    // in this order.
    qm.classicMouseButton(1);
    qm.classicItemClick(QStringLiteral("Zk4_VW_01"));
    // Carries out the pending deletions before the child windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w->mdiArea()->subWindowList().first()->widget()->objectName(),
              QStringLiteral("Zk4ProjVerwFrm"));
    EXPECT_TRUE(w->QMPic()->isEnabled());
}

// Windows of other subsystems reach the main window through hooks. The inner block shows that the
// hooks work while it lives; the calls after the block show that they are gone with it.
TEST_F(MDIMainTest, WindowsOfTheSubsystemsReachTheMainWindow) {
    {
        auto w = Loaded();
        ProjekteFenster::HilfeZeigen(QStringLiteral("Zk4ProjVerwFrm"));
        AdressFenster::HilfeZeigen(QStringLiteral("ADRSuchen3Frm"));
        zk::WindowHelp::current().show(QStringLiteral("Tq4SatzNewFrm"),
                                       1007004);  // F1 in a toolkit window
        // Toolbars of the windows get their pictures from the main window.
        for (const int nummer :
             {2, 3, 4, 5, 9, 10, 11, 12, 13, 17, 18, 19, 20, 21, 22, 25, 30, 34, 36, 43, 44, 47, 57, 76}) {
            // A number without a picture yields a null picture instead of an error, so a gap in
            // the toolbars would otherwise go unnoticed.
            EXPECT_FALSE(zk::grid::ToolbarPictureSourceSlot::get().picture(nummer).isNull()) << nummer;
        }
        EXPECT_TRUE(zk::grid::ToolbarPictureSourceSlot::get().picture(999).isNull());
        // Three help calls by three routes: the project windows, the address windows and the
        // general window help. All open the same file, and the fragment picks the window's
        // section.
        ASSERT_EQ(programs_->opened.size(), 3u);
        EXPECT_EQ(programs_->opened[0].toLocalFile(), path(QStringLiteral("share/hilfe/Zk4_7-Help.html")));
        EXPECT_EQ(programs_->opened[0].fragment(), QStringLiteral("Zk4ProjVerwFrm"));
        EXPECT_EQ(programs_->opened[1].fragment(), QStringLiteral("ADRSuchen3Frm"));
        EXPECT_EQ(programs_->opened[2].fragment(), QStringLiteral("Tq4SatzNewFrm"));
        // Once all have registered, the project window offers the price-list creation.
        EXPECT_TRUE(ProjekteFenster::PreislisteAnlegenMoeglich());

        // A project and a price list chosen in the project administration switch the menus on.
        EXPECT_FALSE(w->menuOf(QStringLiteral("menBearbeiten"))->menuAction()->isEnabled());
        // Setting the paths alone leaves the menus as they are; the report through
        // ProjektGeaendert makes the main window look at them again.
        zk::currentProject().gProjekt = QStringLiteral("/p/P1");
        zk::currentProject().gPreisliste = QStringLiteral("/p/PL");
        ProjekteFenster::ProjektGeaendert();
        EXPECT_TRUE(w->menuOf(QStringLiteral("menBearbeiten"))->menuAction()->isEnabled());

        ProjekteFenster::QuickMenueWeg();
        ProjekteFenster::QuickMenueHer();
        // The main window is not shown in this test, so isHidden is asked: it tells whether the
        // panel itself was put away.
        EXPECT_FALSE(w->QMPic()->isHidden());
    }
    // Gone with the window.
    ProjekteFenster::HilfeZeigen(QStringLiteral("Zk4ProjVerwFrm"));
    AdressFenster::HilfeZeigen(QStringLiteral("ADRSuchen3Frm"));
    zk::WindowHelp::current().show(QStringLiteral("Tq4SatzNewFrm"), 1007004);
    // Still three: calls made after the window's end must neither open anything nor fail.
    EXPECT_EQ(programs_->opened.size(), 3u);
}

TEST_F(MDIMainTest, OtherWindowsCountAndCloseUnlessTheyRefuse) {
    auto w = Loaded();
    w->show();
    EXPECT_TRUE(w->nurHauptfenster());
    w->mdiArea()->addSubWindow(new QWidget)->show();
    // Lives on the stack, so closing may hide but not delete it. Windows outside the child window
    // area count as well.
    QWidget eigenes;
    eigenes.show();
    RefusingWindow stur;
    stur.show();
    // The main window, the child window, eigenes and stur make four.
    EXPECT_EQ(w->geladeneFenster(), 4);
    EXPECT_EQ(w->andereFensterSchliessen(), 2) << "the one that refused is not counted";
    // What remains is the main window and the one that refused.
    EXPECT_EQ(w->geladeneFenster(), 2);
    EXPECT_TRUE(stur.isVisible());
    EXPECT_TRUE(w->mdiArea()->subWindowList().isEmpty());
}

}  // namespace
