// Packed projects from somebody else, read over an existing project "Bau"
// with the answer "Ja" to the question whether to overwrite it: beside Bau
// stand the project "Nachbar" with its document folder and a folder "2023"
// holding another of its files. Every archive below is refused with a
// message, and a validator compares every byte, type and name below the
// fixture's folder with what stood there before.
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QMap>

#include <gtest/gtest.h>

#include "base/files/DiskSpace.h"
#include "projects/core/ProjektEinlesen.h"
#include "projects/core/tests/HostileArchives.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace HostileRestoreTest {

using ProjectTest::Packed;
using ProjectTest::RawEntry;
using ProjectTest::Stored;
using ProjectTest::Typed;
using zk::test::ReadFile;
using zk::test::WriteFile;

constexpr quint64 kGiB = quint64(1) << 30;

// Everything below `root` as lstat sees it: the type, and a file's bytes or
// a link's target, by relative path.
QMap<QString, QByteArray> Snapshot(const QString& root) {
    QMap<QString, QByteArray> seen;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        struct stat st {};
        if (::lstat(QFile::encodeName(p).constData(), &st) != 0) continue;
        QByteArray what = QByteArray::number(st.st_mode & S_IFMT) + ':';
        if (S_ISREG(st.st_mode)) what += ReadFile(p);
        if (S_ISLNK(st.st_mode)) what += QFile::symLinkTarget(p).toUtf8();
        seen.insert(QDir(root).relativeFilePath(p), what);
    }
    return seen;
}

class HostileRestore : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj/Bau.tqdocs")));
        ASSERT_TRUE(QDir().mkpath(path("prj/Nachbar.tqdocs")));
        ASSERT_TRUE(QDir().mkpath(path("prj/2023")));
        ASSERT_TRUE(QDir().mkpath(path("sich")));
        ProjectTest::Project(path("prj/Bau"));
        ProjectTest::Project(path("prj/Nachbar"));
        WriteFile(path("prj/Bau.tqdocs/Brief.rtf"), "brief von Bau");
        WriteFile(path("prj/Nachbar.tqdocs/plan.pdf"), "plan des Nachbarn");
        WriteFile(path("prj/2023/Nachbar.Z5A"), "angebote des Nachbarn 2023");
    }
    QString archiv() const { return path("sich/Bau.Zk4PRJ"); }
};

TEST_F(HostileRestore, EveryHostileArchiveIsRefusedAndTheFolderStaysAsItWas) {
    zk::DiskSpaceScope disk;  // 1 GiB free, whatever the machine has
    disk->set(qint64(kGiB));
    const RawEntry bauA = Stored("Bau.Z5A", "neue angebote");
    RawEntry larger = Packed("Bau.Z5F", QByteArray(4000, 'x'));
    larger.size = 100;  // holds 4000 bytes
    RawEntry badCrc = Stored("Bau.Z5R", "rechnungen");
    badCrc.crc ^= 1;
    RawEntry broken = Packed("Bau.Z5R", QByteArray(3000, 'r'));
    for (qsizetype i = 4; i < broken.stored.size(); i += 7) broken.stored[i] = char(~broken.stored[i]);
    // Both packed within deflate's own ratio (about 1000), so that only
    // their size refuses them.
    RawEntry fiveGiB = Stored("Bau.Z5F", QByteArray(5 * 1024 * 1024, '\0'));
    fiveGiB.size = 5 * kGiB;
    fiveGiB.method = 8;
    RawEntry bomb = Stored("Bau.Z5F", QByteArray(2200 * 1024, '\0'));
    bomb.method = 8;
    bomb.size = quint64(2200) << 20;
    RawEntry tight = Stored("Bau.Z5F", QByteArray(1024, '\0'));
    tight.method = 8;
    tight.size = 3 * kGiB;
    RawEntry overlap = Stored("Bau.Z5G", "");
    overlap.sameDataAs = 0;

    struct Case {
        const char* what;
        QList<RawEntry> entries;
        QString named;  // what the message must name, when it names an entry
    };
    const Case cases[] = {
        {"parent folder", {bauA, Stored("../../evil.Z5A", "x")}, "../../evil.Z5A"},
        {"absolute path", {bauA, Stored("/tmp/evil.Z5A", "x")}, "/tmp/evil.Z5A"},
        {"drive", {bauA, Stored("C:\\evil.Z5A", "x")}, "C:/evil.Z5A"},
        {"parent folder by backslashes", {bauA, Stored("Bau.tqdocs\\..\\..\\evil.Z5A", "x")}, {}},
        {"link in the document folder",
         {bauA, Typed(Stored("Bau.tqdocs/link", "/etc"), S_IFLNK)},
         "Bau.tqdocs/link"},
        {"link as a project file", {bauA, Typed(Stored("Bau.Z5F", "/etc/passwd"), S_IFLNK)}, "Bau.Z5F"},
        {"declared 5 GiB", {bauA, fiveGiB}, {}},
        {"2.2 GiB with 1 GiB free", {bauA, bomb}, {}},
        {"packed beyond the ratio", {bauA, tight}, "Bau.Z5F"},
        {"an entry larger than it declares", {bauA, larger}, "Bau.Z5F"},
        {"overlapping entries", {bauA, overlap}, {}},
        {"damaged stream", {bauA, broken}, "Bau.Z5R"},
        {"wrong CRC", {bauA, badCrc}, "Bau.Z5R"},
        {"duplicate name", {bauA, Stored("Bau.Z5A", "zweites")}, {}},
        {"300-character name", {bauA, Stored("Bau.tqdocs/" + QByteArray(300, 'n') + ".pdf", "x")}, {}},
        // Taken until the restore knew its project's files:
        {"another project's files",
         {bauA, Stored("2023/Nachbar.Z5A", "fremd"), Stored("Nachbar.tqdocs/plan.pdf", "fremd")},
         "2023/Nachbar.Z5A"},
        {"a project file made a folder",
         {bauA, Stored("Bau.Z5R/", ""), Stored("Bau.Z5R/inner", "x")},
         "Bau.Z5R/"},
        {"a pipe", {bauA, Typed(Stored("Bau.Z5L", ""), S_IFIFO)}, "Bau.Z5L"},
    };
    const QMap<QString, QByteArray> before = Snapshot(folder());
    ASSERT_EQ(before.value("prj/Nachbar.tqdocs/plan.pdf"),
              QByteArray::number(S_IFREG) + ":plan des Nachbarn");
    int refused = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectTest::WriteZip(archiv(), c.entries);
        const QMap<QString, QByteArray> withArchive = Snapshot(folder());
        ui().expectMessage("Wollen Sie es überschreiben?", zk::MsgAnswer::vbYes);
        ui().expectMessage(c.named.isEmpty() ? QStringLiteral("konnte nicht") : "(" + c.named + ")");
        const bool read = ProjektEinlesen::Einlesen(archiv(), path("prj"));
        EXPECT_FALSE(read);
        refused += read ? 0 : 1;
        EXPECT_EQ(Snapshot(folder()), withArchive);
        EXPECT_FALSE(QFileInfo::exists("/tmp/evil.Z5A"));
    }
    std::printf("[ hostile  ] %d of %zu archives refused\n", refused, std::size(cases));
    QFile::remove(archiv());
    EXPECT_EQ(Snapshot(folder()), before);
}

// The project's own files, under any name and letter case in the archive,
// come back under the name the project is restored as; nothing else is
// touched, the neighbour's document folder included.
TEST_F(HostileRestore, TheProjectsOwnFilesComeBackUnderTheRestoredName) {
    const QMap<QString, QByteArray> before = Snapshot(path("prj"));
    ProjectTest::WriteZip(
        archiv(), {Stored("Alt.z5a", "a"), Typed(Stored("ALT.Z5F", "f"), S_IFREG),
                   Typed(Stored("Alt.tqdocs/", ""), S_IFDIR), Packed("alt.TQDOCS/neu/plan.pdf", "p")});
    ui().expectMessage("Wollen Sie es überschreiben?", zk::MsgAnswer::vbYes);
    ui().expectMessage("eingelesen");
    ASSERT_TRUE(ProjektEinlesen::Einlesen(archiv(), path("prj")));
    QMap<QString, QByteArray> expected = before;
    for (const char* gone : {"Bau.Z5A", "Bau.Z5R", "Bau.Z5F"}) expected.remove(gone);
    const QByteArray file = QByteArray::number(S_IFREG) + ':';
    expected.insert("Bau.Z5A", file + "a");
    expected.insert("Bau.Z5F", file + "f");
    expected.insert("Bau.tqdocs/neu", QByteArray::number(S_IFDIR) + ':');
    expected.insert("Bau.tqdocs/neu/plan.pdf", file + "p");
    EXPECT_EQ(Snapshot(path("prj")), expected);
}

// Something in the projects folder where a file of the archive goes, as
// another kind than it would become, stops the restore before any file moves.
TEST_F(HostileRestore, NothingOfAnotherKindIsReplacedOrFollowed) {
    struct Case {
        const char* what;
        std::function<void()> make;
        QByteArray entry;
    } const cases[] = {
        {"a folder where a project file goes", [this] { ASSERT_TRUE(QDir().mkpath(path("prj/Bau.Z5G"))); },
         "Bau.Z5G"},
        {"a link where the document folder goes",
         [this] {
             QDir(path("prj/Bau.tqdocs")).removeRecursively();
             ASSERT_TRUE(QFile::link(path("prj/Nachbar.tqdocs"), path("prj/Bau.tqdocs")));
         },
         "Bau.tqdocs/plan.pdf"},
        {"a link where a project file goes",
         [this] {
             QFile::remove(path("prj/Bau.Z5F"));
             ASSERT_TRUE(QFile::link(path("prj/Nachbar.Z5F"), path("prj/Bau.Z5F")));
         },
         "Bau.Z5F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        ProjectTest::WriteZip(archiv(), {Stored("Bau.Z5A", "neu"), Stored(c.entry, "neu")});
        const QMap<QString, QByteArray> withArchive = Snapshot(folder());
        ui().expectMessage("Wollen Sie es überschreiben?", zk::MsgAnswer::vbYes);
        ui().expectMessage("im Weg");
        EXPECT_FALSE(ProjektEinlesen::Einlesen(archiv(), path("prj")));
        EXPECT_EQ(Snapshot(folder()), withArchive);
    }
}

}  // namespace HostileRestoreTest
