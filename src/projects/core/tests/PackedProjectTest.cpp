/*
 * Packs projects into one .Zk4PRJ archive and reads archives back, checking file bytes, entry
 * names, folder listings and the messages shown. Each test lays out its folders, scripts the
 * answers to the dialogs with ui() and errors(), and then makes the call under test, because the
 * questions come up while that call runs. Backups go through ProjektSichern, restores through
 * ProjektEinlesen::Einlesen, which takes the project's name from the archive's file name. Archives
 * that the backup command would not produce are written with RawZip, and OtherDesk holds a project
 * file open as a second user would. For refusals and failures the point is what stays behind: the
 * old project or the old backup, byte for byte, with nothing extra beside it.
 */
#include <gtest/gtest.h>

#include "base/archive/Archive.h"
#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "projects/core/ProjektDateien.h"
#include "projects/core/ProjektEinlesen.h"
#include "projects/core/ProjektSichern.h"
#include "projects/core/TqZipCls.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace {

using ProjectTest::NamesIn;
using ProjectTest::OtherDesk;
using ProjectTest::RawZip;
using zk::test::ReadFile;
using zk::test::WriteFile;

// Projects live in prj and archives in sich, so a listing of prj shows project files and whatever
// a restore left there, without the archive itself in between.
class PackedProject : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj")));
        ASSERT_TRUE(QDir().mkpath(path("sich")));
    }
    // Without a name this gives the folder with a trailing slash, the form in which the tests pass
    // the projects folder to the commands.
    QString prj(const QString& name = {}) const { return path("prj") + "/" + name; }
    QStringList entryNames(const QString& zip) {
        QList<zk::archive::EntryInfo> entries;
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function returning a list. After a failure the caller still compares
        // whatever entries were filled in.
        EXPECT_TRUE(zk::archive::ListArchive(zip, entries));
        QStringList names;
        // The archive's own order is kept, so callers can check the order of packing; a caller
        // that does not care sorts the list itself.
        for (const auto& e : entries) names << e.name;
        return names;
    }
    // Packs prj/Bau into sich/Bau.Zk4PRJ through the backup command.
    void backUp() {
        // Answers the choice of the target folder. Both expectations must stand before
        // ProjektSichern, which asks and reports before it returns.
        ui().expectFile(path("sich"));
        ui().expectMessage("erfolgreich durchgeführt");
        // A failing ASSERT leaves only this helper, not the test that called it: the failure is
        // recorded, but the test runs on without a usable archive.
        ASSERT_TRUE(modZk4_01::ProjektSichern(prj(), "Bau", ProjektDateien::Endungen(), true));
    }
};

TEST_F(PackedProject, BackUpAndReadBack) {
    ProjectTest::Project(prj("Bau"), 7);
    // Read before the backup, so the comparison at the end covers the whole way through packing
    // and unpacking.
    const QByteArray quotes = ReadFile(prj("Bau.Z5A"));
    backUp();
    const QString zip = path("sich/Bau.Zk4PRJ");
    EXPECT_EQ(entryNames(zip), QStringList({"Bau.Z5A", "Bau.Z5R", "Bau.Z5F"})) << "bare names, in order";

    // A fresh folder holds no project Bau, so no question about overwriting is scripted, and the
    // files compared below cannot be the originals.
    ASSERT_TRUE(QDir().mkpath(path("ander")));
    ui().expectMessage("wurde aus '" + zip + "' eingelesen");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(zip, path("ander")));
    // The archive holds Z5A, Z5R, Z5F in that order, while the folder listing gives Z5A, Z5F, Z5R;
    // the two expected lists differ on purpose.
    EXPECT_EQ(NamesIn(path("ander")), QStringList({"Bau.Z5A", "Bau.Z5F", "Bau.Z5R"}));
    EXPECT_EQ(ReadFile(path("ander/Bau.Z5A")), quotes);
}

// The packed project's extension comes off its file name, and nothing more.
// The backup holds the project's files; its message names what it leaves
// out, each with its place: the price list, the addresses, the text modules.
TEST_F(PackedProject, TheBackupSaysWhatItDoesNotHoldAndWhere) {
    ProjectTest::Project(prj("Bau"), 7);
    // These three settings must be in place before backUp(), as the message is built during the
    // backup. The test creates nothing at these paths, so the text follows from the settings.
    zk::currentProject().gPreisliste = path("pl/Fliesen");
    zk::folderSettings().glAdrPf = path("adr") + "/";
    zk::folderSettings().gTextbausteinPf = path("adr") + "/Textbausteine";
    backUp();
    // The last message shown is the success message that backUp() scripted; its full text is
    // examined here, where backUp() matched just a part.
    const QString text = ui().shownMessages().back().text;
    EXPECT_TRUE(text.contains(path("pl/Fliesen") + ".ZMP")) << text.toStdString();
    EXPECT_TRUE(text.contains(path("adr") + "/")) << text.toStdString();
    EXPECT_TRUE(text.contains(path("adr") + "/Textbausteine")) << text.toStdString();
    EXPECT_EQ(entryNames(path("sich/Bau.Zk4PRJ")).filter(".ZMP").size(), 0) << "the price list stays out";
}

// Cutting the name at its first point would turn "Whg. 3 Graz.Zk4PRJ" into the project "Whg"; with
// just the last extension removed it stays "Whg. 3 Graz".
TEST_F(PackedProject, ANameWithPointsIsReadBackWhole) {
    ProjectTest::Project(prj("Whg. 3 Graz"));
    ui().expectFile(path("sich"));
    ui().expectMessage("erfolgreich durchgeführt");
    ASSERT_TRUE(modZk4_01::ProjektSichern(prj(), "Whg. 3 Graz", ProjektDateien::Endungen(), true));
    const QString zip = path("sich/Whg. 3 Graz.Zk4PRJ");
    ASSERT_TRUE(QDir().mkpath(path("ander")));
    ui().expectMessage("wurde aus '" + zip + "' eingelesen");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(zip, path("ander")));
    EXPECT_EQ(NamesIn(path("ander")), QStringList({"Whg. 3 Graz.Z5A", "Whg. 3 Graz.Z5F", "Whg. 3 Graz.Z5R"}));
}

TEST_F(PackedProject, ReplacesABackupOnlyWhenAskedAndComplete) {
    ProjectTest::Project(prj("Bau"));
    backUp();
    const QString zip = path("sich/Bau.Zk4PRJ");
    const QByteArray before = ReadFile(zip);

    ui().expectFile(path("sich"));
    ui().expectMessage("existiert bereits", zk::MsgAnswer::vbNo);
    EXPECT_FALSE(modZk4_01::ProjektSichern(prj(), "Bau", ProjektDateien::Endungen(), true));
    EXPECT_EQ(ReadFile(zip), before);

    // Another desk is inserting into the continuation file: its read lock is
    // refused, the user cancels, and the old backup stays as it was.
    OtherDesk desk(prj("Bau.Z5F"), 100, true);
    // The other desk must hold its lock before the backup starts, or the backup could read the
    // file undisturbed and succeed.
    ASSERT_TRUE(desk.ready());
    ui().expectFile(path("sich"));
    ui().expectMessage("existiert bereits", zk::MsgAnswer::vbYes);
    errors().expect(0);
    ui().expectMessage("konnte nicht geschrieben werden");
    EXPECT_FALSE(modZk4_01::ProjektSichern(prj(), "Bau", ProjektDateien::Endungen(), true));
    EXPECT_EQ(ReadFile(zip), before);
    // The listing also shows that the failed attempt left no half-written archive beside the old
    // one.
    EXPECT_EQ(NamesIn(path("sich")), QStringList({"Bau.Zk4PRJ"}));
}

TEST_F(PackedProject, BacksUpOlderGenerationFilesIntoTheProjectsFolder) {
    WriteFile(prj("Alt.Z3A"), "generation 3");
    WriteFile(prj("Alt.Z3F"), "chains");
    ui().expectMessage("erfolgreich durchgeführt");
    // With false as the last argument no folder is asked for and the archive lands beside the
    // project. Of the three extensions given, .Z3G has no file and is passed over without failing
    // the backup.
    ASSERT_TRUE(modZk4_01::ProjektSichern(prj(), "Alt", {".Z3A", ".Z3G", ".Z3F"}, false));
    EXPECT_EQ(entryNames(prj("Alt.Zk4PRJ")), QStringList({"Alt.Z3A", "Alt.Z3F"}));
}

TEST_F(PackedProject, RefusesAMissingOrReadOnlyTarget) {
    ProjectTest::Project(prj("Bau"));
    // This folder is never created. The expected message names it with a slash appended to the
    // path that was chosen.
    ui().expectFile(path("fehlt"));
    ui().expectMessage("Der Sicherungspfad '" + path("fehlt") +
                       "/' ist nicht vorhanden oder schreibgeschützt!");
    EXPECT_FALSE(modZk4_01::ProjektSichern(prj(), "Bau", ProjektDateien::Endungen(), true));
    // No folder chosen: the command gives up with false, and no message is scripted for it.
    ui().expectFile(std::nullopt);
    EXPECT_FALSE(modZk4_01::ProjektSichern(prj(), "Bau", ProjektDateien::Endungen(), true));
}

TEST_F(PackedProject, RestoresUnderTheArchiveName) {
    {
        // Four entries of a project "Alt" in an archive named Neu: Alt.Z5A must come out as
        // Neu.Z5A, and the backslash entry as Neu.tqdocs/Brief.rtf.
        RawZip raw(path("sich/Neu.Zk4PRJ"));
        raw.add("Alt.Z5A", "a");
        raw.add("Alt.Z5F", "f");
        raw.add("Alt.tqdocs/", "");
        raw.add("Alt.tqdocs\\Brief.rtf", "brief");  // as a Windows program stored it
        raw.close();
    }
    ui().expectMessage("eingelesen");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(path("sich/Neu.Zk4PRJ"), prj()));
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F", "Neu.tqdocs"}));
    EXPECT_EQ(ReadFile(prj("Neu.tqdocs/Brief.rtf")), "brief");

    // Entries named like the archive in other letter case get its spelling:
    // the question asked about "Proj", so only Proj's files may change.
    {
        RawZip raw(path("sich/Proj.Zk4PRJ"));
        raw.add("PROJ.Z5A", "p");
        raw.close();
    }
    ui().expectMessage("eingelesen");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(path("sich/Proj.Zk4PRJ"), path("sich")));
    EXPECT_EQ(ReadFile(path("sich/Proj.Z5A")), "p");
    // Holds only on a file system that tells letter case apart; elsewhere Proj.Z5A would also
    // answer to this name.
    EXPECT_FALSE(QFileInfo::exists(path("sich/PROJ.Z5A")));

    // No folder given: refused, never the process's current folder or the root.
    {
        RawZip raw(path("sich/Leer.Zk4PRJ"));
        raw.add("Leer.Z5A", "l");
        raw.close();
    }
    ASSERT_TRUE(QDir().mkpath(path("hier")));
    // The current folder belongs to the whole process. It is put back before the result is
    // checked, so that a failed check cannot leave later tests in the wrong folder.
    const QString bisher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(path("hier")));
    ui().expectMessage("Es wird kein Projekt eingelesen: es ist kein Projektordner gewählt.");
    const bool gelesen = ProjektEinlesen::Einlesen(path("sich/Leer.Zk4PRJ"), QString());
    QDir::setCurrent(bisher);
    EXPECT_FALSE(gelesen);
    EXPECT_TRUE(NamesIn(path("hier")).isEmpty());
}

TEST_F(PackedProject, ReplacesAnExistingProjectAsAWhole) {
    ProjectTest::Project(prj("Neu"));
    // The archive below has no Z5G and no Z5R. Both must vanish with the overwrite, since
    // leftovers would mix two states of the project.
    WriteFile(prj("Neu.Z5G"), "alter Auftrag");
    {
        RawZip raw(path("sich/Neu.Zk4PRJ"));
        raw.add("Neu.Z5A", "neu a");
        raw.add("Neu.Z5F", "neu f");
        raw.close();
    }
    ui().expectMessage("Das Projekt 'Neu' existiert bereits.", zk::MsgAnswer::vbNo);
    EXPECT_FALSE(ProjektEinlesen::Einlesen(path("sich/Neu.Zk4PRJ"), prj()));
    EXPECT_EQ(ReadFile(prj("Neu.Z5G")), "alter Auftrag");

    ui().expectMessage("Wollen Sie es überschreiben?", zk::MsgAnswer::vbYes);
    ui().expectMessage("eingelesen");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(path("sich/Neu.Zk4PRJ"), prj()));
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F"})) << "old files gone, no staging left";
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), "neu a");
}

TEST_F(PackedProject, RefusesCraftedArchivesAndKeepsTheOldProject) {
    ProjectTest::Project(prj("Neu"));
    const QByteArray old = ReadFile(prj("Neu.Z5A"));
    struct Case {
        const char* name;
        QByteArray entry;
        bool symlink;
    };
    const Case cases[] = {
        {"parent folder", "../../evil.Z5A", false},
        {"absolute", "/tmp/evil.Z5A", false},
        {"drive", "C:\\evil.Z5A", false},
        {"link", "Neu.tqdocs/link", true},
    };
    // One project serves all four cases, as each refusal must leave it untouched for the next.
    for (const Case& c : cases) {
        {
            RawZip raw(path("sich/Neu.Zk4PRJ"));
            // A valid entry comes first, so a restore that wrote entries before checking them all
            // would show "boese" in Neu.Z5A.
            raw.add("Neu.Z5A", "boese");
            if (c.symlink)
                raw.addSymlink(c.entry, "/etc");
            else
                raw.add(c.entry, "boese");
            raw.close();
        }
        ui().expectMessage("existiert bereits", zk::MsgAnswer::vbYes);
        ui().expectMessage("konnte nicht gelesen werden");
        EXPECT_FALSE(ProjektEinlesen::Einlesen(path("sich/Neu.Zk4PRJ"), prj())) << c.name;
        EXPECT_EQ(ReadFile(prj("Neu.Z5A")), old) << c.name;
        EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F", "Neu.Z5R"})) << c.name;
    }
    // Unpacked in a folder directly below prj, "../../evil.Z5A" would land here; unpacked two
    // levels below, it would land in prj, where the listing in the loop would show it.
    EXPECT_FALSE(QFile::exists(folder() + "/evil.Z5A"));
    EXPECT_FALSE(QFile::exists("/tmp/evil.Z5A"));
}

TEST_F(PackedProject, RefusesARestoreWhileAnotherDeskHasAFileOpen) {
    ProjectTest::Project(prj("Neu"));
    const QByteArray old = ReadFile(prj("Neu.Z5R"));
    {
        RawZip raw(path("sich/Neu.Zk4PRJ"));
        raw.add("Neu.Z5R", "neu");
        raw.close();
    }
    OtherDesk desk(prj("Neu.Z5R"));
    ASSERT_TRUE(desk.ready());
    ui().expectMessage("existiert bereits", zk::MsgAnswer::vbYes);
    ui().expectMessage("wird gerade verwendet");
    EXPECT_FALSE(ProjektEinlesen::Einlesen(path("sich/Neu.Zk4PRJ"), prj()));
    EXPECT_EQ(ReadFile(prj("Neu.Z5R")), old);
    // The archive holds just Neu.Z5R, yet the whole listing is compared: the other files must not
    // have been moved aside, nor a staging folder left.
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F", "Neu.Z5R"}));
}

TEST_F(PackedProject, ARestoreFailingHalfWayPutsTheOldFilesBack) {
    ProjectTest::Project(prj("Neu"));
    const QByteArray oldA = ReadFile(prj("Neu.Z5A"));
    const QByteArray oldF = ReadFile(prj("Neu.Z5F"));
    // Neu.tqdocs/Brief.rtf needs a folder of this name, which an ordinary file blocks. The archive
    // itself is readable, hence "nicht eingelesen" below instead of the "nicht gelesen" of the
    // crafted archives.
    WriteFile(prj("Neu.tqdocs"), "a file where the document folder would go");
    {
        RawZip raw(path("sich/Neu.Zk4PRJ"));
        raw.add("Neu.Z5A", "neu a");
        raw.add("Neu.Z5F", "neu f");
        raw.add("Neu.tqdocs/Brief.rtf", "brief");
        raw.close();
    }
    ui().expectMessage("existiert bereits", zk::MsgAnswer::vbYes);
    ui().expectMessage("konnte nicht eingelesen werden");
    EXPECT_FALSE(ProjektEinlesen::Einlesen(path("sich/Neu.Zk4PRJ"), prj()));
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), oldA);
    EXPECT_EQ(ReadFile(prj("Neu.Z5F")), oldF);
    // The blocking file is part of the old state too and must still be there.
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F", "Neu.Z5R", "Neu.tqdocs"}));
}

TEST_F(PackedProject, FindsAndUndoesTheLeftoversOfAnInterruptedRestore) {
    // A restore killed after it had moved Neu.Z5A aside and put the new
    // Neu.Z5A and Neu.Z5G in place, before Neu.Z5F.
    const QString staging = prj(QString(ProjektEinlesen::kStagingPrefix) + "0123");
    ASSERT_TRUE(QDir().mkpath(staging + "/alt"));
    ASSERT_TRUE(QDir().mkpath(staging + "/neu"));
    WriteFile(staging + "/alt/Neu.Z5A", "alt a");
    WriteFile(staging + "/neu/Neu.Z5F", "neu f");
    // The list names every target, and the folders tell how far each got: Neu.Z5A lies in alt, so
    // its old file goes back; Neu.Z5G is in neither, so the one in prj is new and goes; Neu.Z5F
    // still waits in neu, so the one in prj is the old file and stays.
    WriteFile(staging + "/einlesen.txt", "Neu.Z5A\nNeu.Z5G\nNeu.Z5F");
    WriteFile(prj("Neu.Z5A"), "neu a");
    WriteFile(prj("Neu.Z5G"), "neu g");
    WriteFile(prj("Neu.Z5F"), "alt f");

    EXPECT_EQ(ProjektEinlesen::EinlesenReste(prj()), QStringList({staging}));
    ui().expectMessage("Reste eines abgebrochenen Einlesens");
    // Finding and reporting change nothing: the staging folder is still needed by
    // EinlesenRueckgaengig, which does the undoing.
    EXPECT_TRUE(ProjektEinlesen::EinlesenResteMelden(prj()));
    ASSERT_TRUE(ProjektEinlesen::EinlesenRueckgaengig(staging));
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F"}));
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), "alt a");
    EXPECT_EQ(ReadFile(prj("Neu.Z5F")), "alt f");
    // After the undo there is nothing left to report, so the answer turns to false and no message
    // is scripted.
    EXPECT_FALSE(ProjektEinlesen::EinlesenResteMelden(prj()));
}

TEST_F(PackedProject, ZipFilesPacksFoldersAndReportsFailures) {
    ASSERT_TRUE(QDir().mkpath(path("basis/d/e")));
    WriteFile(path("basis/a.txt"), "a");
    WriteFile(path("basis/d/b.txt"), "b");
    WriteFile(path("basis/d/e/c.txt"), "c");
    TqZipCls zip;
    zip.CompressionLevel(9);
    EXPECT_EQ(zip.CompressionLevel(), 9);
    // The blank name and the missing file are skipped as long as something remains to pack. The
    // folder d is packed with its subfolder, giving names relative to basis and no entries for the
    // folders themselves.
    EXPECT_EQ(zip.ZipFiles(path("basis"), {"a.txt", " ", "fehlt.txt", "d"}, path("z.zip"), false, true, true),
              0);
    QStringList names = entryNames(path("z.zip"));
    names.sort();
    EXPECT_EQ(names, QStringList({"a.txt", "d/b.txt", "d/e/c.txt"}));

    // Nothing to pack is a failure, reported; the archive stays.
    const QByteArray before = ReadFile(path("z.zip"));
    ui().expectMessage("konnte nicht geschrieben werden");
    EXPECT_NE(zip.ZipFiles(path("basis"), {"", "fehlt"}, path("z.zip"), false, true, true), 0);
    EXPECT_EQ(ReadFile(path("z.zip")), before);

    // The last argument is false here, and no message is scripted: the failure shows in the return
    // value alone, with its own code for a target folder that does not exist.
    EXPECT_EQ(zip.ZipFiles(path("basis"), {"a.txt"}, path("keinordner/z.zip"), false, true, false),
              TqZipCls::kKeinTempFile);
}

}  // namespace
