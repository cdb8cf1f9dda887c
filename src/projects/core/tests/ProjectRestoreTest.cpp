// Reading a packed project back over what the projects folder holds: the
// question comes whenever the project exists in any form, a file in use
// stops it, and every restore ends with a word to the user.
#include <functional>

#include <gtest/gtest.h>

#include "base/files/DiskSpace.h"
#include "projects/core/ProjektEinlesen.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace ProjectRestoreTest {

using ProjectTest::NamesIn;
using zk::test::ReadFile;
using zk::test::WriteFile;

class ProjectRestore : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj")));
        ASSERT_TRUE(QDir().mkpath(path("sich")));
        RawArchive({{"Neu.Z5A", "neu a"}, {"Neu.Z5R", "neu r"}, {"Neu.Z5F", "neu f"}});
    }
    QString prj(const QString& name = {}) const { return path("prj") + "/" + name; }
    QString archiv() const { return path("sich/Neu.Zk4PRJ"); }
    void RawArchive(const QList<std::pair<QByteArray, QByteArray>>& entries) {
        ProjectTest::RawZip raw(archiv());
        for (const auto& [name, data] : entries) raw.add(name, data);
        raw.close();
    }
    // A project as "Grundeinstellungen" creates it: quotes and invoices only.
    void NewProject() {
        ProjectTest::RecordFile(prj("Neu.Z5A"), 8);
        ProjectTest::RecordFile(prj("Neu.Z5R"));
    }
};

// Whatever of the project is there, the question names it before anything is
// replaced; No leaves every file as it was and says nothing more.
TEST_F(ProjectRestore, AsksWheneverAnyPartOfTheProjectExists) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"quotes and invoices", [this] { NewProject(); }},
        {"orders only", [this] { ProjectTest::RecordFile(prj("Neu.Z5G")); }},
        {"document folder only",
         [this] {
             ASSERT_TRUE(QDir().mkpath(prj("Neu.tqdocs")));
             WriteFile(prj("Neu.tqdocs/Brief.rtf"), "brief");
         }},
    };
    for (const Case& c : cases) {
        QDir(prj()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(prj()));
        c.make();
        const QStringList vorher = NamesIn(prj());
        ui().expectMessage("Das Projekt 'Neu' existiert bereits.\nWollen Sie es überschreiben?",
                           zk::MsgAnswer::vbNo);
        EXPECT_FALSE(ProjektEinlesen::Einlesen(archiv(), prj())) << c.what;
        EXPECT_EQ(NamesIn(prj()), vorher) << c.what;
        ui().verifyAllUsed();
    }
}

TEST_F(ProjectRestore, ReplacesANewProjectOnlyAfterYesAndSaysSo) {
    NewProject();
    ui().expectMessage("Das Projekt 'Neu' existiert bereits.", zk::MsgAnswer::vbYes);
    ui().expectMessage("Das Projekt '" + prj("Neu") + "' wurde aus '" + archiv() + "' eingelesen.");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(archiv(), prj()));
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5F", "Neu.Z5R"})) << "no staging folder left";
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), "neu a");
    EXPECT_EQ(zk::MsgStyle::IconOf(ui().shownMessages().back().style), zk::MsgStyle::vbInformation);

    // Into a folder without the project: no question, and the same report.
    ASSERT_TRUE(QDir().mkpath(path("leer")));
    ui().expectMessage("wurde aus '" + archiv() + "' eingelesen.");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(archiv(), path("leer")));
    EXPECT_EQ(ReadFile(path("leer/Neu.Z5F")), "neu f");
}

TEST_F(ProjectRestore, RefusesWhileAFileOfANewProjectIsInUse) {
    NewProject();
    const QByteArray alt = ReadFile(prj("Neu.Z5A"));
    ProjectTest::OtherDesk desk(prj("Neu.Z5A"));
    ASSERT_TRUE(desk.ready());
    ui().expectMessage("existiert bereits", zk::MsgAnswer::vbYes);
    ui().expectMessage("Das Projekt '" + prj("Neu") + "' wird gerade verwendet (Datei '" + prj("Neu.Z5A") +
                       "'). Es wurde nichts geändert.");
    EXPECT_FALSE(ProjektEinlesen::Einlesen(archiv(), prj()));
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), alt);
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5R"}));
}

// An archive that unpacks to more than the disk has free is refused before
// anything is written, with a message; the old project stays whole.
TEST_F(ProjectRestore, RefusesAnArchiveLargerThanTheFreeSpace) {
    NewProject();
    const QByteArray alt = ReadFile(prj("Neu.Z5A"));
    RawArchive({{"Neu.Z5A", QByteArray(3 * 1024 * 1024, '\0')}, {"Neu.Z5R", "r"}});
    zk::DiskSpaceScope disk(qint64(40) * 1024 * 1024);
    ui().expectMessage("existiert bereits", zk::MsgAnswer::vbYes);
    ui().expectMessage("zu wenig Platz frei: das Entpacken braucht 68 MB (mit Reserve), frei sind 40 MB");
    EXPECT_FALSE(ProjektEinlesen::Einlesen(archiv(), prj()));
    EXPECT_EQ(ReadFile(prj("Neu.Z5A")), alt);
    EXPECT_EQ(NamesIn(prj()), QStringList({"Neu.Z5A", "Neu.Z5R"})) << "no staging folder left";
}

}  // namespace ProjectRestoreTest
