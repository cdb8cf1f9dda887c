/*
 * Checks DirectoryGetFiles against small folder trees made afresh for each test, and FilePattern
 * against a table of names. The listing tests go through `list`, which hands over a list that
 * already has content, checks the returned count and gives the list back for comparison. That way
 * one call shows the count, the order and whether the old content was replaced or kept.
 */
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "base/files/DirectoryListing.h"
#include "base/files/FilePattern.h"
#include "testsupport/Fixture.h"

namespace {

using BIBModul01::DirectoryGetFiles;
using zk::test::WriteFile;

class DirectoryListing : public zk::test::Fixture {
protected:
    void SetUp() override {
        // a.htm, b.txt, sub/c.htm: the pattern is for files, not for folders.
        ASSERT_TRUE(QDir().mkpath(path("sub")));
        WriteFile(path("b.txt"), "b");
        WriteFile(path("a.htm"), "a");
        WriteFile(path("sub/c.htm"), "c");
    }
    QStringList list(const QString& unterordner, const QString& muster, bool rekursiv, qint32 expected) {
        // The entry put in beforehand tells a replaced list from an untouched one.
        QStringList liste{QStringLiteral("vorher")};
        EXPECT_EQ(DirectoryGetFiles(folder(), unterordner, muster, liste, rekursiv), expected)
            << muster.toStdString();
        return liste;
    }
};

TEST_F(DirectoryListing, EntersEverySubfolderAndMatchesFilesOnly) {
    // Element 0 is an empty string and is not counted: two files found give a list of three.
    EXPECT_EQ(list({}, QStringLiteral("*.htm"), true, 2), (QStringList{"", "a.htm", "sub/c.htm"}));
    // "sub" would match "*.*" too, but just its file appears.
    EXPECT_EQ(list({}, QStringLiteral("*.*"), true, 3), (QStringList{"", "a.htm", "b.txt", "sub/c.htm"}));
    EXPECT_EQ(list({}, QStringLiteral("*.*"), false, 2), (QStringList{"", "a.htm", "b.txt"}));
    EXPECT_EQ(list(QStringLiteral("sub"), QStringLiteral("*.htm"), true, 1), (QStringList{"", "sub/c.htm"}));
    // The closing "/" makes no difference to the names: "sub/c.htm", not "sub//c.htm".
    EXPECT_EQ(list(QStringLiteral("sub/"), QStringLiteral("*.*"), false, 1), (QStringList{"", "sub/c.htm"}));
}

TEST_F(DirectoryListing, SortedByNameWithSubfoldersInPlace) {
    ASSERT_TRUE(QDir().mkpath(path("sub/tief")));
    WriteFile(path("sub/tief/d.htm"), "d");
    WriteFile(path("sub/B.htm"), "B");
    WriteFile(path("Z.htm"), "Z");
    WriteFile(path("m.htm"), "m");
    // With case ignored "B.htm" comes before "c.htm", and the contents of "sub" stand between
    // "m.htm" and "Z.htm", where the folder's own name sorts.
    EXPECT_EQ(list({}, QStringLiteral("*.htm"), true, 6),
              (QStringList{"", "a.htm", "m.htm", "sub/B.htm", "sub/c.htm", "sub/tief/d.htm", "Z.htm"}));
}

TEST_F(DirectoryListing, NothingFoundLeavesTheListAsItWas) {
    ASSERT_TRUE(QDir().mkpath(path("leer/innen")));
    // Four ways to find nothing: folders without files, no matching name, a missing folder, and a
    // file given as folder. Each returns 0 without a message.
    EXPECT_EQ(list(QStringLiteral("leer"), QStringLiteral("*.*"), true, 0), QStringList{"vorher"});
    EXPECT_EQ(list({}, QStringLiteral("*.xls"), true, 0), QStringList{"vorher"});
    EXPECT_EQ(list(QStringLiteral("fehlt"), QStringLiteral("*.*"), true, 0), QStringList{"vorher"});
    EXPECT_EQ(list(QStringLiteral("b.txt"), QStringLiteral("*.*"), true, 0),
              QStringList{"vorher"});  // no folder
}

TEST_F(DirectoryListing, LinksToFoldersAreNotEntered) {
    ASSERT_TRUE(QDir().mkpath(path("sub/zurueck")));
    ASSERT_TRUE(QFile::link(folder(), path("sub/zurueck/oben")));  // a loop back to the top
    ASSERT_TRUE(QFile::link(path("a.htm"), path("sub/verweis.htm")));
    // Following "oben" would list "a.htm" again below "sub/zurueck". A link to a file is listed
    // like a file.
    EXPECT_EQ(list({}, QStringLiteral("*.htm"), true, 3),
              (QStringList{"", "a.htm", "sub/c.htm", "sub/verweis.htm"}));
}

TEST_F(DirectoryListing, AnUnreadableFolderIsReported) {
    // A link that points to itself cannot be opened (too many levels of links).
    ASSERT_TRUE(QFile::link(path("kreis"), path("kreis")));
    // Opening the link fails with ELOOP, which ReadFolder reports, while a missing folder just
    // counts as empty.
    ui().expectMessage(QStringLiteral("BIBModul01.DirectoryGetFiles"));
    EXPECT_EQ(list(QStringLiteral("kreis"), QStringLiteral("*.*"), true, 0), QStringList{"vorher"});
    ASSERT_EQ(ui().shownMessages().size(), 1u);
    EXPECT_TRUE(ui().shownMessages()[0].text.contains(path("kreis")))
        << ui().shownMessages()[0].text.toStdString();
}

TEST(FilePattern, MatchesAsWindowsDoes) {
    struct Case {
        const char* muster;
        const char* name;
        bool matches;
    } const cases[] = {
        {"*.*", "a.htm", true},
        {"*.*", "Makefile", true},  // also without a point
        {"*", ".versteckt", true},
        {"*.htm", "a.htm", true},
        {"*.htm", "A.HTM", true},  // case ignored
        {"*.htm", "a.html", false},
        {"*.htm", "a.htm.bak", false},
        {"Zk4_??.dkf", "Zk4_01.dkf", true},
        {"Zk4_??.dkf", "Zk4_1.dkf", false},
        {"a.htm", "a.htm", true},
        {"a.htm", "xa.htm", false},
        {"", "a.htm", false},
    };
    // The pattern and name are printed on failure, since all rows share this one check.
    for (const Case& c : cases)
        EXPECT_EQ(zk::FilePattern(QString::fromUtf8(c.muster)).matches(QString::fromUtf8(c.name)), c.matches)
            << c.muster << " ~ " << c.name;
}

}  // namespace
