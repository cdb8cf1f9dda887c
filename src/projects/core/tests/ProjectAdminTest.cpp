/*
 * Runs ProjektVerwaltung against real record files in a test folder and checks what is left on
 * disk, in the current project and in the registry value ZkProj. A project is a path prefix: its
 * files share the name and differ in the ending, so deleting and renaming are judged by whether
 * they treat the files as one unit. Messages are queued with their answers before the call that
 * shows them. OtherDesk and Immutable put obstacles in the way for as long as their block lasts.
 */
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "projects/core/ProjektVerwaltung.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace {

using ProjectTest::NamesIn;
using ProjectTest::OtherDesk;
using zk::test::ReadFile;
using zk::test::WriteFile;

class ProjectAdmin : public zk::test::Fixture {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(path("prj"))); }
    // Without a name this is the folder with its closing slash, so prj(name) begins with prj(),
    // and cutting prj().size() characters gives the name back.
    QString prj(const QString& name = {}) const { return path("prj") + "/" + name; }
    QString zkProj() {
        return BIBModul01::Reg_GetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey,
                                        "ZkProj", "")
            .toString();
    }
    void setZkProj(const QString& v) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gProgramKey, "ZkProj",
                                 v);
    }
};

TEST_F(ProjectAdmin, ListsTheProjectsOfTheCommonestHeaderKind) {
    // The number in the header runs five ahead of the count: 17 gives 12 quotes here, and 8 gives
    // the 3 expected for C below.
    ProjectTest::RecordFile(prj("A.Z5A"), 17);  // 12 quotes
    ProjectTest::RecordFile(prj("B.Z5A"));
    ProjectTest::RecordFile(prj("C.Z5A"));
    ProjectTest::RecordFile(prj("C.Z5G"), 8);
    ProjectTest::RecordFile(prj("D.Z5R"));  // invoices only: not listed
    const QList<ProjektVerwaltung::ProjektZeile> zeilen = ProjektVerwaltung::ProjekteListen(prj());
    // Three .Z5A files stand against one .Z5G and one .Z5R, so .Z5A decides which names appear;
    // C's .Z5G adds a count to its row, not a second row.
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0].name, "A");
    EXPECT_EQ(zeilen[0].anzahl[0], 12);
    EXPECT_EQ(zeilen[0].anzahl[1], 0);
    EXPECT_EQ(zeilen[2].name, "C");
    EXPECT_EQ(zeilen[2].anzahl[1], 3);
    EXPECT_EQ(zeilen[1].groesse, QFileInfo(prj("B.Z5A")).size());
    EXPECT_TRUE(channels().openChannels().isEmpty());
}

TEST_F(ProjectAdmin, AddsAllBytesBeforeRoundingTheTotalOnce) {
    ProjektVerwaltung::ProjektZeile z;
    z.groesse = 2560;
    // Two files of 2.5 KB: rounded one by one to the even number they would make 2 + 2 = 4, while
    // their sum gives 5.
    EXPECT_EQ(ProjektVerwaltung::GesamtGroesseKB({z, z}), 5) << "5120 bytes are 5 KB";
    z.groesse = 512;
    EXPECT_EQ(ProjektVerwaltung::GesamtGroesseKB({z}), 0) << "a half rounds to the even number";
    z.groesse = 1536;
    EXPECT_EQ(ProjektVerwaltung::GesamtGroesseKB({z}), 2);
    EXPECT_EQ(ProjektVerwaltung::GesamtGroesseKB({}), 0);
}

TEST_F(ProjectAdmin, DeletesAProjectOnlyWhenNoDeskHasItOpen) {
    ProjectTest::Project(prj("Bau"));
    ui().expectMessage("Wollen Sie das Projket ´" + prj("Bau") + "´ wirklich löschen ?", zk::MsgAnswer::vbNo);
    EXPECT_FALSE(ProjektVerwaltung::ProjektLoeschen(prj(), "Bau"));
    EXPECT_EQ(NamesIn(prj()).size(), 3);
    {
        // The desk holds just the continuation file; that the other two stay as well shows that
        // the files are checked before the first one goes. Its destructor ends the child process,
        // so the block must close before the deletion that has to succeed.
        OtherDesk desk(prj("Bau.Z5F"));
        ASSERT_TRUE(desk.ready());
        ui().expectMessage("wirklich löschen", zk::MsgAnswer::vbYes);
        ui().expectMessage("wird gerade verwendet");
        EXPECT_FALSE(ProjektVerwaltung::ProjektLoeschen(prj(), "Bau"));
        EXPECT_EQ(NamesIn(prj()), QStringList({"Bau.Z5A", "Bau.Z5F", "Bau.Z5R"})) << "nothing deleted";
    }
    // Both places are filled first; otherwise the empty values expected below would prove nothing.
    zk::currentProject().gProjekt = prj("Bau");
    setZkProj(prj("Bau"));
    ui().expectMessage("wirklich löschen", zk::MsgAnswer::vbYes);
    EXPECT_TRUE(ProjektVerwaltung::ProjektLoeschen(prj(), "Bau"));
    EXPECT_TRUE(NamesIn(prj()).isEmpty());
    EXPECT_EQ(zk::currentProject().gProjekt, "") << "the deleted project is no longer current";
    EXPECT_EQ(zkProj(), "");
}

TEST_F(ProjectAdmin, SaysWhichFilesStayedOrCouldNotBeOpened) {
    ProjectTest::Project(prj("Bau"));
    zk::currentProject().gProjekt = prj("Bau");
    {
        ProjectTest::Immutable fest(prj("Bau.Z5R"));
        if (!fest.ok()) GTEST_SKIP() << "the file system cannot mark files immutable";
        ui().expectMessage("wirklich löschen", zk::MsgAnswer::vbYes);
        ui().expectMessage("lässt sich nicht zum Schreiben öffnen");
        EXPECT_FALSE(ProjektVerwaltung::ProjektLoeschen(prj(), "Bau"));
        EXPECT_EQ(NamesIn(prj()).size(), 3) << "nothing deleted";
    }
    {
        // With the folder immutable the files still open for writing but cannot be removed, so the
        // failure comes in the deletion itself and the message lists what stayed.
        ProjectTest::Immutable fest(prj());
        ASSERT_TRUE(fest.ok());
        ui().expectMessage("wirklich löschen", zk::MsgAnswer::vbYes);
        ui().expectMessage("Diese Dateien sind geblieben:\n" + prj("Bau.Z5A") + "\n" + prj("Bau.Z5R") + "\n" +
                           prj("Bau.Z5F"));
        EXPECT_FALSE(ProjektVerwaltung::ProjektLoeschen(prj(), "Bau"));
    }
    EXPECT_EQ(NamesIn(prj()).size(), 3);
    EXPECT_EQ(zk::currentProject().gProjekt, "") << "a broken project is no longer current";
}

TEST_F(ProjectAdmin, RenamesAllFilesOrNone) {
    ProjectTest::Project(prj("Alt"));
    // Alt has no .Z5G, so no file would be overwritten; the name counts as taken all the same,
    // since the renamed files and this one would become one project.
    ProjectTest::RecordFile(prj("Da.Z5G"));
    const QByteArray quotes = ReadFile(prj("Alt.Z5A"));

    ui().expectMessage("ist bereits vorhanden");
    EXPECT_FALSE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Alt", "Da")) << "Da.Z5G would be taken";
    ui().expectMessage("nicht zulässig");
    EXPECT_FALSE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Alt", "../Alt"));
    EXPECT_FALSE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Alt", "  "));
    {
        OtherDesk desk(prj("Alt.Z5R"));
        ASSERT_TRUE(desk.ready());
        ui().expectMessage("wird gerade verwendet");
        EXPECT_FALSE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Alt", "Neu"));
    }
    EXPECT_EQ(NamesIn(prj()), QStringList({"Alt.Z5A", "Alt.Z5F", "Alt.Z5R", "Da.Z5G"}));

    zk::currentProject().gProjekt = prj("Alt");
    ASSERT_TRUE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Alt", "Neu"));
    EXPECT_EQ(NamesIn(prj()), QStringList({"Da.Z5G", "Neu.Z5A", "Neu.Z5F", "Neu.Z5R"}));
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), quotes);
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Neu")) << "the current project follows";
    EXPECT_EQ(zkProj(), prj("Neu"));
    EXPECT_TRUE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Neu", "Neu"));

    // Points and blanks are characters of a name like any other.
    for (const char* name : {"Whg. 3 Graz", "Fa. Huber", "St. Peter"}) {
        // The old name is cut out of the current project, so each round renames what the round
        // before produced. Taking a point for the start of an ending would shorten "Whg. 3 Graz"
        // to "Whg".
        ASSERT_TRUE(ProjektVerwaltung::ProjektUmbenennen(
            prj(), zk::currentProject().gProjekt.mid(prj().size()), name))
            << name;
        EXPECT_EQ(zk::currentProject().gProjekt, prj(name));
    }
    EXPECT_EQ(NamesIn(prj()), QStringList({"Da.Z5G", "St. Peter.Z5A", "St. Peter.Z5F", "St. Peter.Z5R"}));
}

TEST_F(ProjectAdmin, ARenameFailingHalfWayRenamesTheFilesBack) {
    ProjectTest::Project(prj("Alt"));
    ASSERT_TRUE(QDir().mkpath(prj("Neu.Z5F")));  // the last target cannot be taken
    // The folder does not count as an existing project, so the message is that of a failed rename,
    // not of a name already taken.
    ui().expectMessage("konnte nicht umbenannt werden");
    EXPECT_FALSE(ProjektVerwaltung::ProjektUmbenennen(prj(), "Alt", "Neu"));
    EXPECT_EQ(NamesIn(prj()), QStringList({"Alt.Z5A", "Alt.Z5F", "Alt.Z5R", "Neu.Z5F"}));
}

TEST_F(ProjectAdmin, ChangesToAProject) {
    ProjectTest::Project(prj("Bau"));
    ProjektVerwaltung::ZuProjektWechseln(prj(), "Bau");
    EXPECT_EQ(zk::currentProject().gProjekt, prj("Bau"));
    EXPECT_EQ(zkProj(), prj("Bau"));
}

}  // namespace
