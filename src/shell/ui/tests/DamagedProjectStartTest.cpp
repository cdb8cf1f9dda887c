// A short session with the last project's quote file cut to 10 bytes: the
// start says so once and opens no project, and neither the project
// administration nor the basic settings bring the damaged file back.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/storage/RecordFileStore.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "projects/ui/Zk4ProjVerwFrm.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "shell/core/tests/RecordingPrograms.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/ui/MDIMain.h"
#include "shell/ui/StatusBarUI.h"
#include "shell/ui/tests/MainWindowFixture.h"

namespace DamagedProjectStartTest {

class DamagedProjectStart : public zk::test::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(QDir().mkpath(prj()));
        for (const char* name : {"Gut.Z5A", "Gut.Z5R", "Kaputt.Z5A", "Kaputt.Z5R"}) Create(prj(name));
        ASSERT_TRUE(QFile::resize(prj("Kaputt.Z5A"), 10));
        User(zk::programIdentity().gProgramKey, QStringLiteral("ZkProj"), prj("Kaputt"));
        bisher_ = QDir::currentPath();
        // With no project current the administration lists the current folder.
        ASSERT_TRUE(QDir::setCurrent(prj()));
    }
    void TearDown() override {
        QDir::setCurrent(bisher_);
        MainWindowFixture::TearDown();
    }
    QString prj(const QString& name = {}) const { return path(QStringLiteral("prj/")) + name; }
    static void Create(const QString& file) {
        QString p = file;
        qint16 kanal = 0;
        qint32 letzter = 0;
        bool geteilt = false;
        ASSERT_TRUE(BIBModul01::DB_Open(p, 999, kanal, letzter, geteilt));
    }
    static int Row(const zk::grid::GridModel& g, const QString& name) {
        for (int r = 1; r <= g.maxRows(); ++r)
            if (g.text(1, r) == name) return r;
        return 0;
    }

    zk::ShellCommandsScope commands_;
    zk::test::RecordingProgramsScope programs_;
    QString bisher_;
};

TEST_F(DamagedProjectStart, TheDamagedFileIsReportedOnceAndTheProjectIsNotCurrent) {
    ui().expectMessage(QStringLiteral("Das Projekt '") + prj("Kaputt") +
                       QStringLiteral("' wird nicht geöffnet: die Datei '") + prj("Kaputt.Z5A") +
                       QStringLiteral("' ist beschädigt"));
    MDIMain w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(zk::currentProject().gProjekt.isEmpty());
    EXPECT_EQ(w.statusBarUI()->caption(QStringLiteral("PROJ")), QStringLiteral("Projekt "));
    EXPECT_FALSE(w.menuOf(QStringLiteral("menBearbeiten"))->menuAction()->isEnabled());

    // The project administration lists both projects, the damaged one's
    // quotes as unknown.
    w.entry(QStringLiteral("menDatei"), 1)->trigger();
    ASSERT_EQ(w.mdiArea()->subWindowList().size(), 1);
    auto* verwaltung = qobject_cast<Zk4ProjVerwFrm*>(w.mdiArea()->subWindowList().first()->widget());
    ASSERT_NE(verwaltung, nullptr);
    const zk::grid::GridModel& g = verwaltung->SS->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, Row(g, QStringLiteral("Kaputt"))), QStringLiteral("?"));
    EXPECT_EQ(g.text(4, Row(g, QStringLiteral("Kaputt"))), QStringLiteral("0"));
    EXPECT_EQ(g.text(2, Row(g, QStringLiteral("Gut"))), QStringLiteral("0"));

    // The basic settings open and close with nothing to read or write.
    bool geoeffnet = false;
    ui().expectWindow(QStringLiteral("Zk4AnlegenFrm"), [&](QObject& f) {
        auto* fenster = qobject_cast<QWidget*>(&f);
        fenster->show();
        geoeffnet = true;
        QTest::keyClick(fenster, Qt::Key_Escape);  // closes and takes over, like "&Ok"
        EXPECT_FALSE(fenster->isVisible());
        return 0;
    });
    w.entry(QStringLiteral("menDatei"), 0)->trigger();
    EXPECT_TRUE(geoeffnet);

    // The other project is as usable as ever.
    verwaltung->SS->grid().setActiveCell(1, Row(g, QStringLiteral("Gut")));
    verwaltung->menProj_Click(Zk4ProjVerwFrm::Wechseln);
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Gut"));

    EXPECT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(errors().seen().empty()) << "no error dialog in the whole session";
    w.mdiArea()->closeAllSubWindows();
}

}  // namespace DamagedProjectStartTest
