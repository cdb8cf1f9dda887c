/*
 * Takes PrjVerKontCls through the life of a version archive: a zip with one folder per version and
 * a content.xml that lists them. Init comes first and reads that list; adding and removing then
 * change the list and the zip together, and a second instance on the same path shows what really
 * reached the disk. Archives written by hand bring in content the class would not write itself,
 * and refused calls are checked for leaving archive and target folder as they were. The last test
 * covers the binary form of the list, byte by byte.
 */
#include <gtest/gtest.h>

#include "base/archive/Archive.h"
#include "base/core/FieldPacking.h"
#include "base/core/QuickPak.h"
#include "projects/core/PrjVerKontCls.h"
#include "projects/core/tests/HostileArchives.h"
#include "projects/core/tests/ProjectTestSupport.h"
#include "testsupport/Fixture.h"

namespace {

using ProjectTest::NamesIn;
using ProjectTest::RawZip;
using zk::test::ReadFile;
using zk::test::WriteFile;

class VersionArchive : public zk::test::Fixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(path("prj/Bau.tqdocs")));
        ProjectTest::RecordFile(path("prj/Bau.Z5A"), 7);
        ProjectTest::RecordFile(path("prj/Bau.Z5F"));
        WriteFile(path("prj/Bau.tqdocs/Brief.rtf"), "brief");
    }
    // Sorted, so the tests do not depend on the order in which entries were packed. A fatal ASSERT
    // cannot stand in a function that returns a value, hence EXPECT.
    QStringList entries(const QString& zip) {
        QList<zk::archive::EntryInfo> list;
        EXPECT_TRUE(zk::archive::ListArchive(zip, list));
        QStringList names;
        for (const auto& e : list) names << e.name;
        names.sort();
        return names;
    }
    // An archive whose content.xml is `xml`.
    QString archiveWith(const QByteArray& xml) {
        // The name is fixed, so a second call in the same test replaces the first archive.
        const QString zip = path("roh.zip");
        RawZip raw(zip);
        raw.add("content.xml", xml);
        raw.close();
        return zip;
    }
};

TEST_F(VersionArchive, AddsListsCopiesAndRemovesVersions) {
    const QString zip = path("versionen.zip");
    PrjVerKontCls archiv;
    ASSERT_EQ(archiv.Init(zip), 0);
    EXPECT_EQ(archiv.Count(), 0);
    // The seconds are there to be dropped: 14:35:20 is expected back as the number for 14:35.
    clock().set(QDateTime(QDate(2026, 3, 2), QTime(14, 35, 20)));
    // The blanks around the name are trimmed before it becomes a folder in the zip. The pattern
    // Bau.Z5* takes .Z5A and .Z5F but not the folder Bau.tqdocs.
    ASSERT_EQ(archiv.AddVersion(" Stand März ", "Maier", "Bau", false, path("prj"), {"Bau.Z5*"}), 0);
    // A file given with its full path is stored relative to the source folder, so the letter lands
    // under Bau.tqdocs within the version.
    ASSERT_EQ(archiv.AddVersion("Mit Briefen", "Maier", "Bau", true, path("prj"),
                                {"Bau.Z5A", path("prj/Bau.tqdocs/Brief.rtf")}),
              0);
    EXPECT_EQ(entries(zip), QStringList({"Mit Briefen/Bau.Z5A", "Mit Briefen/Bau.tqdocs/Brief.rtf",
                                         "Stand März/Bau.Z5A", "Stand März/Bau.Z5F", "content.xml"}));
    const auto first = archiv.Item(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_Bezeichnung, "Stand März");
    EXPECT_EQ(first->m_Version, 1);
    EXPECT_EQ(first->m_Datum, zk::Date2Num(QDate(2026, 3, 2)));
    EXPECT_EQ(first->m_Time, zk::Time2Num("14:35"));
    EXPECT_EQ(archiv.Item(2)->m_Version, 2);
    // Names are compared without regard to case, umlauts included.
    EXPECT_EQ(archiv.AddVersion("stand märz", "x", "Bau", false, path("prj"), {"Bau.Z5A"}),
              PrjVerKontCls::kNameVorhanden);
    EXPECT_EQ(archiv.AddVersion("ander", "x", "Bau", false, path("prj"), {}), PrjVerKontCls::kFalscheAngabe);

    // A second instance reads the list back; copying a version with its
    // documents copies the documents too.
    PrjVerKontCls wieder;
    ASSERT_EQ(wieder.Init(zip), 0);
    ASSERT_EQ(wieder.Count(), 2);
    EXPECT_TRUE(wieder.Item(2)->m_IncludesDokuVw);
    ASSERT_EQ(wieder.CopyVersionTo(2, path("aus"), false), 0);
    EXPECT_EQ(ReadFile(path("aus/Bau.Z5A")), ReadFile(path("prj/Bau.Z5A")));
    EXPECT_EQ(ReadFile(path("aus/Bau.tqdocs/Brief.rtf")), "brief");
    // Versions are addressed by position from 1 to Count(), so with two of them 3 and 0 are both
    // refused.
    EXPECT_EQ(wieder.CopyVersionTo(3, path("aus"), false), PrjVerKontCls::kFalscheAngabe);
    EXPECT_EQ(wieder.RemoveVersion(0), PrjVerKontCls::kFalscheAngabe);

    ASSERT_EQ(wieder.RemoveVersion(1), 0);
    EXPECT_EQ(entries(zip),
              QStringList({"Mit Briefen/Bau.Z5A", "Mit Briefen/Bau.tqdocs/Brief.rtf", "content.xml"}));
    EXPECT_EQ(wieder.Count(), 1);
    ASSERT_EQ(wieder.AddVersion("Neu", "x", "Bau", false, path("prj"), {"Bau.Z5F"}), 0);
    // Position and number part ways here: after the removal number 2 stands at position 1, and the
    // new version at position 2 gets 2 + 1 = 3.
    EXPECT_EQ(wieder.Item(2)->m_Version, 3) << "numbers go on after the highest";

    const QString arbeit = wieder.Arbeitsordner();
    EXPECT_TRUE(QFileInfo(arbeit).isDir());
    // Created with new so that the destructor runs at a chosen point; the folder's path has to be
    // fetched before that.
    PrjVerKontCls* temp = new PrjVerKontCls;
    ASSERT_EQ(temp->Init(zip), 0);
    const QString tempOrdner = temp->Arbeitsordner();
    delete temp;
    EXPECT_FALSE(QFileInfo::exists(tempOrdner)) << "the working folder goes with the instance";
}

TEST_F(VersionArchive, ReadsContentWrittenByOthers) {
    // Tag names count in any case, the names of the root and entry elements do not matter, blanks
    // around the number are ignored and an unknown element is skipped. The entries keep the order
    // of the file, so number 3 comes before number 1.
    const QString zip = archiveWith(
        "<?xml version='1.0'?><liste><eintrag><number> 3 </number><NAME>V3</NAME><creator>  velmar tavolin "
        "za "
        "</creator><includesdokuvw>1</includesdokuvw><comment>Kommentar</comment><extra>x</extra></eintrag>"
        "<eintrag><Number>1</Number><Name>V1</Name></eintrag></liste>");
    PrjVerKontCls archiv;
    ASSERT_EQ(archiv.Init(zip), 0);
    ASSERT_EQ(archiv.Count(), 2);
    const auto v3 = archiv.Item(1);
    EXPECT_EQ(v3->m_Version, 3);
    EXPECT_EQ(v3->m_Bezeichnung, "V3");
    EXPECT_EQ(v3->m_Kommentar, "Kommentar");
    EXPECT_TRUE(v3->m_IncludesDokuVw);
    // The creator text is recognised in lower case and between blanks; the second entry has no
    // creator and is not internal.
    EXPECT_TRUE(v3->m_InternalVersion);
    EXPECT_FALSE(archiv.Item(2)->m_InternalVersion);
    ui().expectMessage("Index");
    EXPECT_FALSE(archiv.Item(3));
    EXPECT_EQ(archiv.GetErrorDescription(99), "");
}

TEST_F(VersionArchive, AContentFileThatIsNotWellFormedIsAnErrorAndNothingIsWritten) {
    // The closing tag of the root is missing. After the failed Init the object counts as not
    // initialised, so AddVersion stops before it touches the zip.
    const QString zip = archiveWith("<Versions><Version><Name>V1</Name></Version>");
    const QByteArray before = ReadFile(zip);
    PrjVerKontCls archiv;
    EXPECT_EQ(archiv.Init(zip), PrjVerKontCls::kInhaltDefekt);
    EXPECT_FALSE(archiv.GetErrorDescription(PrjVerKontCls::kInhaltDefekt).isEmpty());
    EXPECT_EQ(archiv.AddVersion("V2", "x", "Bau", false, path("prj"), {"Bau.Z5A"}),
              PrjVerKontCls::kNichtInit);
    EXPECT_EQ(ReadFile(zip), before);

    // This content is well-formed, but an empty Number cannot be read as a number, which gives a
    // message and a different code. The archive replaces the one above, so the byte comparison has
    // to come first.
    ui().expectMessage("Typen unverträglich");
    PrjVerKontCls leer;
    EXPECT_EQ(leer.Init(archiveWith("<Versions><Version><Number></Number></Version></Versions>")),
              PrjVerKontCls::kLaufzeitfehler);
}

TEST_F(VersionArchive, VersionNamesMustBePlainFolderNames) {
    const QString zip =
        archiveWith("<Versions><Version><Number>1</Number><Name>../../prj</Name></Version></Versions>");
    PrjVerKontCls archiv;
    ASSERT_EQ(archiv.Init(zip), 0);
    // Init accepts such a name and lists the version; it is refused as soon as a folder would be
    // derived from it, for copying as well as for removing.
    EXPECT_EQ(archiv.CopyVersionTo(1, path("aus"), false), PrjVerKontCls::kNameUnzulaessig);
    EXPECT_EQ(archiv.RemoveVersion(1), PrjVerKontCls::kNameUnzulaessig);
    EXPECT_EQ(NamesIn(path("prj")), QStringList({"Bau.Z5A", "Bau.Z5F", "Bau.tqdocs"}));
    EXPECT_EQ(archiv.AddVersion("a/b", "x", "Bau", false, path("prj"), {"Bau.Z5A"}),
              PrjVerKontCls::kNameUnzulaessig);
    EXPECT_EQ(archiv.AddVersion("..", "x", "Bau", false, path("prj"), {"Bau.Z5A"}),
              PrjVerKontCls::kNameUnzulaessig);
}

// Another desk in the middle of a change of the continuation file: the
// version waits for the read lock, the user cancels, and the archive stays
// as it was.
TEST_F(VersionArchive, RecordFilesArePackedUnderTheirReadLock) {
    const QString zip = path("versionen.zip");
    PrjVerKontCls archiv;
    ASSERT_EQ(archiv.Init(zip), 0);
    // The first version puts a real archive on disk, so that there are bytes to compare after the
    // failure.
    ASSERT_EQ(archiv.AddVersion("Eins", "Maier", "Bau", false, path("prj"), {"Bau.Z5A"}), 0);
    const QByteArray before = ReadFile(zip);
    ProjectTest::OtherDesk desk(path("prj/Bau.Z5F"), 100, true);
    ASSERT_TRUE(desk.ready());
    errors().expect(0);
    // The pattern also covers Bau.Z5A, which nobody holds; one locked file is enough to fail the
    // whole version.
    EXPECT_EQ(archiv.AddVersion("Zwei", "Maier", "Bau", false, path("prj"), {"Bau.Z5*"}),
              PrjVerKontCls::kPackenFehler);
    EXPECT_EQ(ReadFile(zip), before);
}

// A version holds the files of one project like a packed project: one with
// anything else is refused, named by that entry, and nothing is copied.
TEST_F(VersionArchive, AVersionWithFilesBeyondItsProjectIsRefused) {
    using ProjectTest::Stored;
    // The list knows the single version V1, and the entries under V1/ are its files.
    const QByteArray content = "<Versions><Version><Number>1</Number><Name>V1</Name></Version></Versions>";
    struct Case {
        const char* what;
        QList<ProjectTest::RawEntry> entries;
        QString named;
    } const cases[] = {
        {"another project's file",
         {Stored("V1/Bau.Z5A", "a"), Stored("V1/Nachbar.Z5A", "n")},
         "V1/Nachbar.Z5A"},
        {"another folder",
         {Stored("V1/Bau.Z5A", "a"), Stored("V1/2023/Nachbar.Z5A", "n")},
         "V1/2023/Nachbar.Z5A"},
        {"a project file made a folder",
         {Stored("V1/Bau.Z5A/", ""), Stored("V1/Bau.Z5A/x", "x")},
         "V1/Bau.Z5A/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<ProjectTest::RawEntry> entries = c.entries;
        entries.prepend(Stored("content.xml", content));
        ProjectTest::WriteZip(path("v.zip"), entries);
        PrjVerKontCls archiv;
        ASSERT_EQ(archiv.Init(path("v.zip")), 0);
        EXPECT_EQ(archiv.CopyVersionTo(1, path("aus"), false), PrjVerKontCls::kVersionAuspacken);
        EXPECT_TRUE(archiv.GetErrorDescription(PrjVerKontCls::kVersionAuspacken).contains(c.named));
        // The first case begins with a file that does belong to the project; that even the target
        // folder is missing shows that the entries are checked before the first is copied.
        EXPECT_FALSE(QFileInfo::exists(path("aus")));
    }
    // The version's own files go out as they are named.
    ProjectTest::WriteZip(path("v.zip"),
                          {Stored("content.xml", content), Stored("V1/Bau.Z5A", "a"),
                           Stored("V1/Bau.tqdocs/Brief.rtf", "b"), Stored("V2/Nachbar.Z5A", "n")});
    // V2/Nachbar.Z5A lies outside V1/ and so neither blocks the copy nor takes part in it.
    PrjVerKontCls archiv;
    ASSERT_EQ(archiv.Init(path("v.zip")), 0);
    ASSERT_EQ(archiv.CopyVersionTo(1, path("aus"), false), 0);
    EXPECT_EQ(NamesIn(path("aus")), QStringList({"Bau.Z5A", "Bau.tqdocs"}));
    EXPECT_EQ(ReadFile(path("aus/Bau.tqdocs/Brief.rtf")), "b");
}

TEST_F(VersionArchive, WritesAndReadsTheOlderBinaryContent) {
    const QString zip = path("v.zip");
    PrjVerKontCls archiv;
    ASSERT_EQ(archiv.Init(zip), 0);
    // The flag for documents comes from the argument, not from the files: no document is packed
    // here, yet it is stored as set.
    ASSERT_EQ(archiv.AddVersion("Erste", "Velmar Tavolin ZA", "Bau", true, path("prj"), {"Bau.Z5A"}), 0);
    ASSERT_EQ(archiv.AddVersion("Zweite", "Maier", "Bauprojekt Süd", false, path("prj"), {"Bau.Z5F"}), 0);
    ASSERT_EQ(archiv.WriteContent(path("content.bin")), 0);
    const QByteArray bytes = ReadFile(path("content.bin"));
    // Records of 448 bytes: nine come before the versions, then one for each, so two versions make
    // 9 + 2 = 11. Version 1 starts at 9 * 448 = 4032, version 2 at 4480.
    ASSERT_EQ(bytes.size(), 11 * 448);
    EXPECT_EQ(bytes.mid(72, 9), "Velmar CF");
    // The number of versions, as four bytes with the lowest first.
    EXPECT_EQ(bytes.mid(4, 4), QByteArray("\x02\0\0\0", 4));
    EXPECT_EQ(bytes.mid(9 * 448 + 12, 5), "Erste");
    // A set flag is the 16-bit value -1, hence two bytes FF.
    EXPECT_EQ(bytes.mid(9 * 448 + 132, 2), QByteArray("\xFF\xFF", 2));
    // Texts take one byte per character, ü being FC, so the name has 14 bytes. The literal is
    // split because the d would otherwise be read as part of the hex escape.
    EXPECT_EQ(bytes.mid(10 * 448 + 134, 14),
              "Bauprojekt S\xFC"
              "d");
    // Number, day and time of a version; the texts and the reserve blank-padded.
    EXPECT_EQ(bytes.mid(10 * 448, 4), QByteArray("\x02\0\0\0", 4));
    EXPECT_EQ(bytes.mid(9 * 448 + 4, 4), zk::MKL(archiv.Item(1)->m_Datum));
    EXPECT_EQ(bytes.mid(9 * 448 + 8, 4), zk::MKL(archiv.Item(1)->m_Time));
    // The name field is 60 bytes from offset 12: five for "Erste" and 55 blanks, up to offset 72.
    EXPECT_EQ(bytes.mid(9 * 448 + 17, 55), QByteArray(55, ' '));
    EXPECT_EQ(bytes.mid(9 * 448 + 390, 58), QByteArray(58, ' '));

    PrjVerKontCls andere;
    ASSERT_EQ(andere.Init(path("w.zip")), 0);
    ASSERT_EQ(andere.ReadContent(path("content.bin")), 0);
    ASSERT_EQ(andere.Count(), 2);
    EXPECT_EQ(andere.Item(2)->m_ProjektName, "Bauprojekt Süd");
    EXPECT_EQ(andere.Item(2)->m_Version, 2);
    EXPECT_TRUE(andere.Item(1)->m_IncludesDokuVw);
    EXPECT_EQ(andere.Item(1)->m_Time, archiv.Item(1)->m_Time);

    QByteArray fremd = bytes;
    fremd.replace(72, 9, "Anderer ");
    WriteFile(path("fremd.bin"), fremd);
    EXPECT_EQ(andere.ReadContent(path("fremd.bin")), PrjVerKontCls::kBinaerFremd);
    QByteArray negativ = bytes;
    // Four bytes FF are -1 as a signed count.
    negativ.replace(4, 4, QByteArray("\xFF\xFF\xFF\xFF", 4));
    WriteFile(path("negativ.bin"), negativ);
    EXPECT_EQ(andere.ReadContent(path("negativ.bin")), PrjVerKontCls::kBinaerAnzahl);
    // The refused files leave the list read before them in place.
    EXPECT_EQ(andere.Count(), 2);
}

}  // namespace
