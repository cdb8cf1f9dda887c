// The project list of the customer relationship overview: its path, the
// file's form (Windows-1252, CR LF), a list never saved, a failed save.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "crm/core/KundenbeziehungsProjekte.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/Fixture.h"

namespace KundenbeziehungsProjekteTest {

using namespace zk::crm;

// Saves and reads a plain list of project paths, one row per line, and checks the bytes on disk as
// well as the rows that come back. ProjListeSchreiben reports success as a bool and replaces the
// file completely or not at all; ProjListeLesen returns an empty list when there is nothing to
// read. The files live in the fixture's own folder.
class ProjListe : public zk::test::Fixture {};

TEST_F(ProjListe, ThePathJoinsTheProjectsFolderWithOneSeparator) {
    for (const char* ordner : {"/daten/projekte", "/daten/projekte/"}) {
        zk::folderSettings().glPrjPf = QString::fromLatin1(ordner);
        EXPECT_EQ(modZk4_01::CRMProjListePfad(), "/daten/projekte/Zk4CRMProjListe.Z4P") << ordner;
    }
}

TEST_F(ProjListe, RowsRoundTripInWindows1252WithCrLf) {
    const QString datei = path(QStringLiteral("liste.Z4P"));
    const QStringList zeilen{QStringLiteral("/p/Bau17"), QString(), QStringLiteral("/p/Straße Süd")};
    ASSERT_TRUE(ProjListeSchreiben(datei, zeilen));
    // ß is DF and ü is FC in Windows-1252. The literal is split after them because the following e
    // and d are hex digits and would be read as part of the escape.
    EXPECT_EQ(zk::test::ReadFile(datei), QByteArray("/p/Bau17\r\n\r\n/p/Stra\xDF"
                                                    "e S\xFC"
                                                    "d\r\n"));
    EXPECT_EQ(ProjListeLesen(datei), zeilen) << "an empty row keeps its place";
    zk::test::WriteFile(datei, "/a\n/b");
    EXPECT_EQ(ProjListeLesen(datei), (QStringList{"/a", "/b"})) << "a foreign line end and no last line end";
}

TEST_F(ProjListe, AListNeverSavedReadsEmpty) {
    EXPECT_TRUE(ProjListeLesen(path(QStringLiteral("fehlt.Z4P"))).isEmpty());
    // A file of zero bytes must give no rows, not one empty row.
    zk::test::WriteFile(path(QStringLiteral("leer.Z4P")), QByteArray());
    EXPECT_TRUE(ProjListeLesen(path(QStringLiteral("leer.Z4P"))).isEmpty());
}

TEST_F(ProjListe, AFailedSaveLeavesTheOldFile) {
    const QString datei = path(QStringLiteral("liste.Z4P"));
    ASSERT_TRUE(ProjListeSchreiben(datei, {QStringLiteral("/p/Alt")}));
    // A file-size limit makes the write of a long list fail half-way (for
    // every user, root included).
    bool ok = true;
    {
        const zk::test::FileSizeLimit grenze(4096);
        // Each row takes 8 bytes with its line end, so 1000 rows need 8000 and pass the limit of
        // 4096. The limit ends with the block, before the old file is checked.
        ok = ProjListeSchreiben(datei, QStringList(1000, QStringLiteral("/p/Neu")));
    }
    EXPECT_FALSE(ok);
    EXPECT_EQ(ProjListeLesen(datei), QStringList{"/p/Alt"});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"liste.Z4P"}) << "no temporary file left";
    EXPECT_FALSE(ProjListeSchreiben(path(QStringLiteral("kein/ordner/liste.Z4P")), {QStringLiteral("/x")}));
}

TEST_F(ProjListe, TheChosenFileBecomesFolderAndName) {
    // The ending is removed in either case, and just the last one: the dot in Bau.2026 stays. An
    // empty choice stays empty.
    const struct {
        const char* datei;
        const char* zeile;
    } faelle[] = {{"/Projekte/Bau17.Z5F", "/Projekte/Bau17"},
                  {"/Projekte/Bau17.z5f", "/Projekte/Bau17"},
                  {"/Projekte/Bau.2026.Z5F", "/Projekte/Bau.2026"},
                  {"", ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(ProjektAusDatei(QString::fromLatin1(f.datei)), QString::fromLatin1(f.zeile)) << f.datei;
}

}  // namespace KundenbeziehungsProjekteTest
