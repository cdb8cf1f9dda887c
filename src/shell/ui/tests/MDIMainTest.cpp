#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "base/core/Session.h"
#include "base/platform/Progress.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "shell/core/ShellCommands.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/core/tests/ShellFixture.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "ui/core/InsertIndicator.h"

namespace {

class MDIMainTest : public zk::test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        User(zk::session().gCommonKey, QStringLiteral("glUsr"), QStringLiteral("TST"));
        zk::session().glExePf = path(QStringLiteral("share/"));
    }
    // A window loaded as at a user's first start (only the user code is set).
    std::unique_ptr<zk::MDIMain> Loaded() {
        auto w = std::make_unique<zk::MDIMain>();
        EXPECT_TRUE(w->Form_Load());
        return w;
    }
    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
};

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
    EXPECT_EQ(UserText(zk::session().gProgramKey, QStringLiteral("glZk4DrckKopfPfad")),
              path(QStringLiteral("share/")));
    EXPECT_EQ(zk::session().gWaehrungen.value(1), QStringLiteral("EUR"));
    EXPECT_EQ(zk::session().gTextJa, QStringLiteral("Ja"));

    // The captions of the menu bar as the user sees them.
    QStringList captions;
    for (QAction* a : w->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"&Datei", "&Bearbeiten", "&Extras", "&?"}));
    EXPECT_EQ(w->entry(QStringLiteral("menHlp"), 0)->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(w->entry(QStringLiteral("menDatei"), 5)->text(), QStringLiteral("Programmende E&xit"));
}

TEST_F(MDIMainTest, LastProjectAndPriceListAndTheInternalMode) {
    // A project whose quote file exists (created blank by the storage layer).
    QString angebote = path(QStringLiteral("P1.Z5A"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool geteilt = false;
    ASSERT_TRUE(BIBModul01::DB_Open(angebote, 999, kanal, letzter, geteilt));
    User(zk::session().gProgramKey, QStringLiteral("ZkProj"), path(QStringLiteral("P1")));
    User(zk::session().gProgramKey, QStringLiteral("ZkPrLi"), QStringLiteral("/p/PL"));
    zk::session().gInternModus = true;
    auto w = Loaded();
    EXPECT_EQ(zk::session().gProjekt, path(QStringLiteral("P1")));
    EXPECT_EQ(zk::session().gPreisliste, QStringLiteral("/p/PL"));
    EXPECT_TRUE(w->menuOf(QStringLiteral("menBearbeiten"))->menuAction()->isEnabled());
    EXPECT_TRUE(w->entry(QStringLiteral("menBA"), 14)->isVisible());
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("PROJ")),
              QStringLiteral("Projekt ") + path(QStringLiteral("P1")));
}

TEST_F(MDIMainTest, AMissingUserCodeIsAskedForWhileLoading) {
    User(zk::session().gCommonKey, QStringLiteral("glUsr"), QString());
    ui().expectInput(QStringLiteral("Benutzerkürzel"), std::nullopt);
    zk::MDIMain w;
    EXPECT_FALSE(w.Form_Load());
}

TEST_F(MDIMainTest, StatusBarHandlerShowsTheProgressOfEveryRun) {
    auto w = Loaded();
    zk::Progress& p = zk::Progress::current();
    p.StatusBar_Handler(zk::StatusAction::StartProgress, 1, 200,
                        QStringLiteral("Artikel werden nachgeladen "));
    auto* bar = w->findChild<QProgressBar*>(QStringLiteral("PROGRESS"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_TRUE(w->statusBarUI()->panel(QStringLiteral("KOMMENT"))->isHidden());
    p.StatusBar_Handler(zk::StatusAction::Step, 101, 0, {});
    EXPECT_EQ(bar->value(), 50);
    EXPECT_TRUE(bar->format().startsWith(QStringLiteral("Artikel werden nachgeladen")));
    p.StatusBar_Handler(zk::StatusAction::EndProgress, 0, 0, {});
    EXPECT_TRUE(bar->isHidden());
    p.StatusBar_Handler(zk::StatusAction::Comment, 0, 0, QStringLiteral("Fertig"));
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("KOMMENT")), QStringLiteral("Fertig"));
}

TEST_F(MDIMainTest, VersionPanelOpensTheInformationOnlyWithTheMainWindowAlone) {
    QStringList ran;
    commands_->add(QStringLiteral("Zk4InfoFrm"), [&](int) { ran << QStringLiteral("Info"); });
    auto w = Loaded();
    w->show();
    QWidget* version = w->statusBarUI()->panel(QStringLiteral("VERSION"));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(version, &enter);
    EXPECT_TRUE(w->statusBarUI()->istLink(QStringLiteral("VERSION")));
    QTest::mouseClick(version, Qt::LeftButton);
    EXPECT_EQ(ran, QStringList{"Info"});

    w->mdiArea()->addSubWindow(new QWidget)->show();
    QCoreApplication::sendEvent(version, &enter);
    EXPECT_FALSE(w->statusBarUI()->istLink(QStringLiteral("VERSION")));
    QTest::mouseClick(version, Qt::LeftButton);
    EXPECT_EQ(ran.size(), 1);
}

TEST_F(MDIMainTest, ClosingByTheUserAsksFirst) {
    auto w = Loaded();
    w->show();
    QSignalSpy unloaded(w.get(), &zk::MDIMain::entladen);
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
    SavingChild(qint16 channel, int& saved) : channel_(channel), saved_(saved) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        saved_ =
            zk::storage::PutRecord(channel_, 2, QByteArray(220, 'S')).ok() ? 1 : 0;  // a price-list record
        e->accept();
    }

private:
    qint16 channel_;
    int& saved_;
};

TEST_F(MDIMainTest, ExitUnloadsTheChildWindowsBeforeTheFilesClose) {
    auto w = Loaded();
    w->show();
    QString datei = path(QStringLiteral("Test.ZMP"));
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool geteilt = false;
    ASSERT_TRUE(BIBModul01::DB_Open(datei, 101, kanal, letzter, geteilt));
    int saved = -1;  // -1: the child never unloaded
    w->mdiArea()->addSubWindow(new SavingChild(kanal, saved))->show();
    QObject::connect(w.get(), &zk::MDIMain::entladen,
                     [&] { EXPECT_TRUE(channels().openChannels().empty()); });

    // No question; hidden at once; gone about 100 ms later.
    w->menDatei_Click(5);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->TimerProgrammende()->isActive());
    EXPECT_EQ(w->TimerProgrammende()->interval(), 100);
    QSignalSpy unloaded(w.get(), &zk::MDIMain::entladen);
    ASSERT_TRUE(unloaded.wait(2000));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(zk::test::ReadFile(datei).mid(220, 220), QByteArray(220, 'S'));
}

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

TEST_F(MDIMainTest, InsertKeySwitchesTheIndicatorOnce) {
    auto w = Loaded();
    w->show();
    auto* feld = new QLineEdit;
    w->mdiArea()->addSubWindow(feld)->show();
    feld->setFocus();
    QApplication::setActiveWindow(w.get());
    ASSERT_TRUE(zk::EinfuegeAnzeige::current().vorhanden);
    EXPECT_FALSE(zk::EinfuegeAnzeige::current().einfuegen);
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("INS")), QStringLiteral(" ÜB "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_TRUE(zk::EinfuegeAnzeige::current().einfuegen);
    EXPECT_EQ(w->statusBarUI()->caption(QStringLiteral("INS")), QStringLiteral(" EINFG "));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_FALSE(zk::EinfuegeAnzeige::current().einfuegen);
}

}  // namespace
