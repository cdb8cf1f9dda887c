// The project administration window run through the window runner: the
// list of a folder, sorting, and the commands on the active row as the user
// gives them (keys, toolbar, menu, mouse).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/InputSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Progress.h"
#include "base/platform/Registry.h"
#include "grid/core/GridModel.h"
#include "grid/ui/GridWidget.h"
#include "grid/ui/ToolbarBuilder.h"
#include "projects/core/ProjektPruefung.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "projects/ui/ProjekteFenster.h"
#include "projects/ui/Zk4ProjVerwFrm.h"
#include "shell/core/tests/TestShell.h"
#include "testsupport/Fixture.h"
#include "ui/dialogs/Tq4InputBoxFrm.h"
#include "ui/widgets/MaskedLineEdit.h"

namespace Zk4ProjVerwFrmTest {

// The status bar of the main window: what the window reports to it.
class StatusBar : public zk::Progress {
public:
    // The two middle numbers are dropped, so a report without a comment is kept as its number and
    // a bare colon.
    void StatusBar_Handler(int aktion, int, int, const QString& kommentar) override {
        meldungen << QString::number(aktion) + ":" + kommentar;
    }
    QStringList meldungen;
};

// The harness of the tests below: each test builds its projects in a folder of its own, queues the
// answers to the dialogs it will meet, and then works on the window inside Run. The window's
// traces are read back from the recorded log, the status messages, the registry key and the files
// on disk.
class Verwaltung : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj")));
        const QString test =
            QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Each test reads and writes below a key that carries its own name, so a last project
        // stored by one test cannot choose the folder listed in another.
        zk::programIdentity().gProgramKey += "\\" + test;  // the settings outlive a test
    }
    // Without a name this is the folder with its trailing slash, the form in which the window
    // shows it. A project is named by its path without extension, so prj("Bau") + ".Z5A" and
    // prj("Bau.Z5A") are the same file.
    QString prj(const QString& name = {}) const { return path("prj") + "/" + name; }
    QVariant reg(const QString& name) {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        name);
    }
    // The handler is queued before the window is opened, because VerwaltungZeigen runs it while
    // the window is up. An ASSERT that fails inside `work` leaves that function alone; the test
    // body goes on after Run, so what it needs later has to be checked again there.
    void Run(std::function<void(Zk4ProjVerwFrm&)> work) {
        ui().expectWindow("Zk4ProjVerwFrm", [work](QObject& w) {
            auto& f = static_cast<Zk4ProjVerwFrm&>(w);
            f.show();
            f.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
            work(f);
            return 0;
        });
        ProjekteFenster::VerwaltungZeigen();
    }
    // Row 0 holds the column headings, so the projects start at row 1. The grid takes the column
    // first and the row second.
    static QStringList Spalte(Zk4ProjVerwFrm& f, int col) {
        QStringList texte;
        for (int r = 1; r <= f.SS->grid().maxRows(); ++r) texte << f.SS->grid().text(col, r);
        return texte;
    }
    // Adds up the sizes from the disk, independently of the window's own total. QFileInfo gives 0
    // for a file that does not exist, so a project need not have all seven files.
    static qint64 Groesse(const QString& prefix) {
        qint64 summe = 0;
        for (const char* ext : {".Z5A", ".Z5G", ".Z5R", ".Z5B", ".Z5L", ".Z5T", ".Z5F"})
            summe += QFileInfo(prefix + ext).size();
        return summe;
    }
    // A missing item ends this helper but not its caller, which then fails on the effects that did
    // not happen.
    void ToolbarKlick(Zk4ProjVerwFrm& f, const QString& key) {
        zk::grid::ToolbarUI::Item* item = f.ToBa->itemByKey(key);
        ASSERT_TRUE(item && item->action) << key.toStdString();
        item->action->trigger();
    }
    // The current project "Bau" (quotes up to record 7) and the folder "sicher" for its backup.
    void BauZumSichern() {
        // The count shown for a file is its last record less five, so record 7 gives the 2 quotes
        // that a restore has to bring back.
        ProjectTest::Project(prj("Bau"), 7);
        zk::currentProject().gProjekt = prj("Bau");
        ASSERT_TRUE(QDir().mkpath(path("sicher")));
    }
    // Packs the current project into "sicher" through the toolbar.
    void Sichern(Zk4ProjVerwFrm& f) {
        // The answers are queued before the click, since the command asks for the folder and
        // reports its success before the trigger returns.
        ui().expectFile(path("sicher"));
        ui().expectMessage("wurde erfolgreich durchgeführt !");
        ToolbarKlick(f, "ID_SAVE");
    }

    zk::MainWindowServiceSlot::Scope<zk::test::RecordingWindowService> haupt_;
    StatusBar statusBar_;
    // Declared after statusBar_, and therefore released before it is destroyed.
    zk::ProcessWide<zk::Progress>::Borrow useStatusBar_{statusBar_};
    // Refers into the recording service, so it has to stay below haupt_: members are initialised
    // in the order of their declaration.
    QStringList& protokoll_ = haupt_->log;
};

TEST_F(Verwaltung, ListsTheProjectsOfTheCurrentProjectsFolderAndSortsThem) {
    for (const char* name : {"Anbau", "Bad", "Carport"}) ProjectTest::RecordFile(prj(name) + ".Z5F");
    ProjectTest::RecordFile(prj("Anbau.Z5A"), 17);  // 12 quotes
    ProjectTest::RecordFile(prj("Bad.Z5A"));
    // Record 6 gives one quote and record 8 three payloads in column 7, by the same rule that
    // turns 17 into 12.
    ProjectTest::RecordFile(prj("Carport.Z5A"), 6);
    ProjectTest::RecordFile(prj("Carport.Z5T"), 8);
    ProjectTest::RecordFile(prj("Dach.Z5R"));  // only an invoice file: not listed
    // The folder to list comes from the path of this project; its own row gets no preference, as
    // row 1 is the active one after loading.
    zk::currentProject().gProjekt = prj("Bad");
    Run([&](Zk4ProjVerwFrm& f) {
        EXPECT_EQ(protokoll_, QStringList{"Weg"});
        EXPECT_EQ(f.windowTitle(), "Projektverwaltung");
        EXPECT_EQ(f.TopBarKomment2->text(), prj());
        zk::grid::GridModel& g = f.SS->grid();
        EXPECT_EQ(g.text(3, 0), "Aufträge");
        EXPECT_EQ(g.text(8, 0), "Größe in Byte");
        // Stops here on a wrong list, because the checks that follow address the rows by number.
        ASSERT_EQ(Spalte(f, 1), (QStringList{"Anbau", "Bad", "Carport"}));
        EXPECT_EQ(Spalte(f, 2), (QStringList{"12", "0", "1"}));
        EXPECT_EQ(Spalte(f, 3), (QStringList{"0", "0", "0"})) << "no order file";
        EXPECT_EQ(Spalte(f, 7), (QStringList{"0", "0", "3"}));
        const qint64 anbau = Groesse(prj("Anbau"));
        EXPECT_EQ(g.text(8, 1).toLongLong(), anbau);
        // The bytes are summed first and rounded once. Rounding each project to KB before adding
        // could give another total.
        const qint64 kb =
            std::llround(double(anbau + Groesse(prj("Bad")) + Groesse(prj("Carport"))) / 1024.0);
        EXPECT_EQ(f.gesamtKB(), kb);
        EXPECT_TRUE(f.ButtonBarKomment1->text().startsWith("Gesamtgröße aller Projekte in KB  "));
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_TRUE(g.marked(1));

        // Header clicks: descending first, then ascending; the active row stays selected.
        emit f.SS->headerClicked(2);
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Anbau", "Carport", "Bad"}));
        // The direction flips from click to click even when the column changes: the click on
        // column 2 sorted descending, this first one on column 1 sorts ascending, and the next one
        // descending again.
        emit f.SS->headerClicked(1);
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Anbau", "Bad", "Carport"}));
        emit f.SS->headerClicked(1);
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Carport", "Bad", "Anbau"}));
        // The selection holds on to the row number and not to the project: row 1 was Anbau at the
        // start and is Carport now.
        EXPECT_EQ(g.activeRow(), 1);
        EXPECT_TRUE(g.marked(1));
        f.close();
    });
    EXPECT_EQ(protokoll_, (QStringList{"Weg", "Her"}));
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Bad")) << "listing keeps the current project";
}

TEST_F(Verwaltung, DeletesAndRenamesTheActiveRowsProject) {
    ProjectTest::Project(prj("Alt"));
    ProjectTest::Project(prj("Bau"));
    ProjectTest::Project(prj("Zaun"));
    zk::currentProject().gProjekt = prj("Bau");
    Run([&](Zk4ProjVerwFrm& f) {
        zk::grid::GridModel& g = f.SS->grid();
        ASSERT_EQ(g.maxRows(), 3);
        // Rename the current project through the input box.
        g.setActiveCell(1, 2);
        // The input box opens inside the rename command, so its handler must be waiting before the
        // click. It offers the bare name without folder or extension.
        ui().expectWindow("Tq4InputBoxFrm", [](QObject& w) {
            auto& box = static_cast<Tq4InputBoxFrm&>(w);
            box.show();
            EXPECT_EQ(box.Im->boxText(), "Bau");
            EXPECT_EQ(box.Im->maxLength(), 43);
            box.Im->setBoxText("Neubau");
            box.accept();
            return 1;
        });
        ToolbarKlick(f, "ID_RENAME");
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Alt", "Neubau", "Zaun"}));
        EXPECT_TRUE(QFile::exists(prj("Neubau.Z5F")));
        EXPECT_FALSE(QFile::exists(prj("Bau.Z5A")));
        EXPECT_EQ(zk::currentProject().gProjekt, prj("Neubau")) << "the current project follows its files";

        // Delete the last row with the Del key: No keeps it, Yes deletes it.
        g.setActiveCell(1, 3);
        ui().expectMessage("wirklich löschen", zk::MsgAnswer::vbNo);
        QTest::keyClick(f.SS, Qt::Key_Delete);
        EXPECT_EQ(g.maxRows(), 3);
        ui().expectMessage("Wollen Sie das Projket ´" + prj("Zaun") + "´ wirklich löschen ?",
                           zk::MsgAnswer::vbYes);
        QTest::keyClick(f.SS, Qt::Key_Delete);
        EXPECT_EQ(Spalte(f, 1), (QStringList{"Alt", "Neubau"}));
        EXPECT_EQ(g.activeRow(), 2) << "the active cell moves to the new last row";
        EXPECT_FALSE(QFile::exists(prj("Zaun.Z5A")));

        // Deleting the current project closes it.
        ui().expectMessage("wirklich löschen", zk::MsgAnswer::vbYes);
        // No cell is set first: the deletion above left row 2 active, which is Neubau, the current
        // project.
        f.menProj[Zk4ProjVerwFrm::Loeschen]->trigger();
        EXPECT_EQ(Spalte(f, 1), QStringList{"Alt"});
        EXPECT_EQ(zk::currentProject().gProjekt, "");
        // The total has to follow each deletion; here it is down to the files of the one project
        // left.
        EXPECT_EQ(f.gesamtKB(), std::llround(double(Groesse(prj("Alt"))) / 1024.0));
        f.close();
    });
    // The whole list is compared, so it also proves that deleting Zaun, which was not current,
    // reported nothing. The closing message has an empty comment.
    EXPECT_EQ(statusBar_.meldungen,
              (QStringList{QString("%1:Projekt %2").arg(zk::StatusAction::ProjectText).arg(prj("Neubau")),
                           QString("%1:").arg(zk::StatusAction::ProjectClosed)}));
    EXPECT_EQ(protokoll_, (QStringList{"Weg", "Projekt", "Projekt", "Her"}));
    // A value that was never written reads as an empty text too, so this shows that no last
    // project is remembered, not that the entry exists.
    EXPECT_EQ(reg("ZkProj").toString(), "");
}

TEST_F(Verwaltung, PacksAProjectAndReadsItBackOverTheOldOne) {
    // An ASSERT in a helper returns from the helper alone; this wrapper makes the test stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(BauZumSichern());
    Run([&](Zk4ProjVerwFrm& f) {
        Sichern(f);
        ASSERT_TRUE(QFile::exists(path("sicher/Bau.Zk4PRJ")));

        // Record 20 would show as 15 quotes, so the 2 expected after the restore can come from the
        // backup alone.
        ProjectTest::RecordFile(prj("Bau.Z5A"), 20);  // the project changes after the backup
        ui().expectFile(std::nullopt);
        f.menProj[Zk4ProjVerwFrm::Einlesen]->trigger();  // cancelled: nothing happens
        // The answers are queued in the order the command needs them: the file, the question about
        // overwriting, then the report.
        ui().expectFile(path("sicher/Bau.Zk4PRJ"));
        ui().expectMessage("Das Projekt 'Bau' existiert bereits.", zk::MsgAnswer::vbYes);
        ui().expectMessage("Das Projekt '" + prj("Bau") + "' wurde aus");
        ToolbarKlick(f, "ID_READ");
        EXPECT_EQ(Spalte(f, 1), QStringList{"Bau"});
        EXPECT_EQ(Spalte(f, 2), QStringList{"2"}) << "the packed state is back";
        // The exact list of names also shows that reading back leaves no temporary or packed file
        // beside the project.
        EXPECT_EQ(ProjectTest::NamesIn(prj()), (QStringList{"Bau.Z5A", "Bau.Z5F", "Bau.Z5R"}));
        f.close();
    });
}

TEST_F(Verwaltung, EnterChangesToTheProjectAndAnEmptyListIgnoresCommands) {
    ProjectTest::Project(prj("Bau"));
    ProjectTest::Project(prj("Halle"));
    ASSERT_TRUE(QDir().mkpath(path("leer")));
    zk::currentProject().gProjekt = prj("Bau");
    Run([&](Zk4ProjVerwFrm& f) {
        f.SS->grid().setActiveCell(1, 2);
        // Changing to a project closes the window by itself, which is why this run has no close()
        // at its end.
        QTest::keyClick(f.SS, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Halle"));
    EXPECT_EQ(reg("ZkProj").toString(), prj("Halle"));
    EXPECT_EQ(statusBar_.meldungen,
              QStringList{QString("%1:Projekt %2").arg(zk::StatusAction::ProjectText).arg(prj("Halle"))});

    Run([&](Zk4ProjVerwFrm& f) {
        // The folder dialog takes its answer from the same queue as the file dialogs.
        ui().expectFile(path("leer"));
        f.TopBarKomment2->click();
        EXPECT_EQ(f.ordner(), path("leer/"));
        EXPECT_EQ(f.SS->grid().maxRows(), 0);
        EXPECT_EQ(f.gesamtKB(), 0);
        // No question is asked and nothing changes.
        for (int befehl : {Zk4ProjVerwFrm::Sichern, Zk4ProjVerwFrm::Loeschen, Zk4ProjVerwFrm::Umbenennen,
                           Zk4ProjVerwFrm::Wechseln})
            f.menProj_Click(befehl);
        // With a project in the active row this key would close the window; without one it must
        // stay open.
        QTest::keyClick(f.SS, Qt::Key_Return);
        EXPECT_TRUE(f.isVisible());
        f.close();
    });
    // Looking into another folder does not change the current project; that takes an explicit
    // change to a row.
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Halle"));
}

// A start that found the last project damaged leaves no project current;
// its backup, read back as the message advises, goes into the damaged
// project's own folder and replaces it there, never into the folder the
// program was started from.
TEST_F(Verwaltung, AfterADamagedStartTheBackupIsReadIntoTheDamagedProjectsFolder) {
    ASSERT_NO_FATAL_FAILURE(BauZumSichern());
    Run([&](Zk4ProjVerwFrm& f) {
        Sichern(f);
        f.close();
    });
    ASSERT_TRUE(QFile::exists(path("sicher/Bau.Zk4PRJ")));
    // Changing to a project stores the same value, so this is the state an earlier session with
    // Bau leaves behind.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, "ZkProj",
                             prj("Bau"));
    ASSERT_TRUE(QFile::resize(prj("Bau.Z5A"), 10));  // damaged
    zk::currentProject().gProjekt.clear();
    ui().expectMessage("Das Projekt '" + prj("Bau") + "' wird nicht geöffnet");
    ProjektPruefung::ProjektOeffnenGeprueft(prj("Bau"));
    ASSERT_TRUE(zk::currentProject().gProjekt.isEmpty());

    ASSERT_TRUE(QDir().mkpath(path("start")));
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    const QString bisher = QDir::currentPath();
    // A restore that lost its folder would write relative to the working directory. Pointing that
    // at an empty folder makes such files show up in the check at the end.
    ASSERT_TRUE(QDir::setCurrent(path("start")));
    Run([&](Zk4ProjVerwFrm& f) {
        EXPECT_EQ(f.ordner(), prj());
        EXPECT_EQ(Spalte(f, 1), QStringList{"Bau"});
        ui().expectFile(path("sicher/Bau.Zk4PRJ"));
        ui().expectMessage("Das Projekt 'Bau' existiert bereits.", zk::MsgAnswer::vbYes);
        ui().expectMessage("Das Projekt '" + prj("Bau") + "' wurde aus");
        ToolbarKlick(f, "ID_READ");
        f.close();
    });
    QDir::setCurrent(bisher);
    EXPECT_TRUE(ProjectTest::NamesIn(path("start")).isEmpty()) << "nothing in the start folder";
    EXPECT_TRUE(ProjektPruefung::BeschaedigteDatei(prj("Bau")).isEmpty())
        << "the damaged project is replaced";
}

// Without a current project, a last project or a projects folder nothing is
// listed, and a restore is refused: it has no folder to go to.
TEST_F(Verwaltung, WithoutAnyKnownFolderTheListIsEmptyAndARestoreIsRefused) {
    // The last of the three sources of a folder; no project is current, and the test's own
    // registry key holds no last project.
    zk::folderSettings().glPrjPf.clear();
    ASSERT_TRUE(QDir().mkpath(path("start")));
    // This project lies in the working directory on purpose: if an empty folder name were taken as
    // the current directory, it would appear in the list.
    ProjectTest::Project(path("start/Bau"));
    const QString bisher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("start")));
    Run([&](Zk4ProjVerwFrm& f) {
        EXPECT_EQ(f.TopBarKomment2->text(), "");
        EXPECT_EQ(f.SS->grid().maxRows(), 0);
        // No file answer is queued, because the refusal has to come before a file is asked for.
        ui().expectMessage("Es wird kein Projekt eingelesen: es ist kein Projektordner gewählt.");
        ToolbarKlick(f, "ID_READ");
        f.close();
    });
    QDir::setCurrent(bisher);
}

TEST_F(Verwaltung, DoubleClickOnAProjectNameChangesToIt) {
    ProjectTest::Project(prj("Bau"));
    ProjectTest::Project(prj("Halle"));
    zk::currentProject().gProjekt = prj("Bau");
    Run([&](Zk4ProjVerwFrm& f) {
        // Column 2, row 2 is the quote count of Halle. Cell rectangles are in viewport
        // coordinates, so the mouse events go to the viewport and not to the grid widget.
        const QRect zelle = f.SS->cellRect(2, 2);
        QTest::mouseDClick(f.SS->viewport(), Qt::LeftButton, {}, zelle.center());
        EXPECT_TRUE(f.isVisible()) << "only the name column changes the project";
        QTest::mouseDClick(f.SS->viewport(), Qt::LeftButton, {}, f.SS->cellRect(1, 2).center());
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Halle"));
}

TEST_F(Verwaltung, OpensOnceAsAChildWindowOfTheMainWindow) {
    ProjectTest::Project(prj("Bau"));
    zk::currentProject().gProjekt = prj("Bau");
    QMainWindow haupt;
    haupt.setObjectName("MDIMain");
    auto* flaeche = new QMdiArea(&haupt);
    haupt.setCentralWidget(flaeche);
    haupt.show();
    // With an area to live in, the window becomes a child window and VerwaltungZeigen returns
    // while it is open, so this test works on it directly instead of through Run.
    haupt_->flaeche = flaeche;
    ProjekteFenster::VerwaltungZeigen();
    // The second call must find the open window and not add another.
    ProjekteFenster::VerwaltungZeigen();
    ASSERT_EQ(flaeche->subWindowList().size(), 1);
    QMdiSubWindow* rahmen = flaeche->subWindowList().first();
    EXPECT_TRUE(rahmen->isMaximized());
    auto* f = qobject_cast<Zk4ProjVerwFrm*>(rahmen->widget());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SS->grid().maxRows(), 1);
    QTest::keyClick(f->SS, Qt::Key_Escape);  // the user's setting keeps it open
    EXPECT_EQ(flaeche->subWindowList().size(), 1);
    zk::inputSettings().MdiChildEscUnload = true;
    QTest::keyClick(f->SS, Qt::Key_Escape);
    // A window closed this way is deleted later by a posted event. No event loop runs here, so the
    // deletion is delivered by hand before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(flaeche->subWindowList().isEmpty());
    // One pair of entries for two calls: the second call did not count as another opening.
    EXPECT_EQ(protokoll_, (QStringList{"Weg", "Her"}));
}

}  // namespace Zk4ProjVerwFrmTest
