/*
 * Checks how path texts are taken apart, freed of known extensions and shortened for a limited
 * width. The functions are given plain texts, and no test creates a file. Each table row is one
 * path with its expected parts, and the path is printed when a row fails.
 */
#include <gtest/gtest.h>

#include "base/core/PathSplit.h"

namespace PathSplitTest {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The extension starts after the last point of the name, the bare name ends before its first:
// "Projekt.alt.Z5A" gives "Z5A" and "Projekt". Without a slash only the extension is filled.
TEST(PathSplit, PfadZerlegenGivesFolderNameExtensionAndBareName) {
    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
        const char* bare;
    } const cases[] = {
        {"/daten/Projekt.alt.Z5A", "/daten/", "Projekt.alt.Z5A", "Z5A", "Projekt"},
        {"Projekt.txt", "", "", "txt", ""},
        {"/Projekt.Z5A", "/", "Projekt.Z5A", "Z5A", "Projekt"},
        {"a/b", "a/", "b", "", "b"},
        {"/home/u/.local/Haus", "/home/u/.local/", "Haus", "",
         "Haus"},  // a point in a folder is no extension
        {"/a/.profile", "/a/", ".profile", "profile", ".profile"},
        {"/a/b/", "/a/b/", "", "", ""},
        {"C:/x.y", "C:/", "x.y", "y", "x"},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases) {
        // The outputs start as "x", so a part that is left unwritten fails where an empty text is
        // expected.
        QString folder = U("x"), name = U("x"), ext = U("x"), drive = U("x"), bare = U("x");
        BIBModul01::PfadZerlegen(U(c.path), folder, name, ext, drive, &bare);
        EXPECT_EQ(folder, U(c.folder)) << c.path;
        EXPECT_EQ(name, U(c.name)) << c.path;
        EXPECT_EQ(ext, U(c.ext)) << c.path;
        EXPECT_EQ(bare, U(c.bare)) << c.path;
        // The drive comes back empty in every row; "C:/" counts as the folder.
        EXPECT_EQ(drive, QString()) << c.path;
    }
}

// Only the extensions asked for come off, one of them; the name keeps every point.
TEST(PathSplit, OhneEndungTakesOffOnlyTheGivenExtensions) {
    // The case is ignored: ".zk4prj" comes off through ".Zk4PRJ". A name that consists of the
    // extension alone stays, as it would otherwise be empty.
    const QStringList own{U(".Z5A"), U(".Zk4PRJ")};
    const struct {
        const char* path;
        const char* without;
    } cases[] = {
        {"/p/Whg. 3 Graz.Z5A", "/p/Whg. 3 Graz"},
        {"/p/Whg. 3 Graz", "/p/Whg. 3 Graz"},
        {"/p/Fa. Huber.zk4prj", "/p/Fa. Huber"},
        {"/p/St. Peter.txt", "/p/St. Peter.txt"},
        {"/p/Bau.Z5A.Z5A", "/p/Bau.Z5A"},
        {"/p/.Z5A", "/p/.Z5A"},
        {".Z5A", ".Z5A"},
        {"Bau.Z5A", "Bau"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BIBModul01::OhneEndung(U(c.path), own), U(c.without)) << c.path;
}

TEST(PathSplit, PfadKuerzenKeepsTheNameAndCutsTheFolder) {
    // 1 + 43 + 6 characters make exactly 50, the longest path here that stays whole.
    const QString fifty = U("/") + QString(43, u'd') + U("/x.Z5A");
    ASSERT_EQ(fifty.size(), 50);
    EXPECT_EQ(BIBModul01::PfadKuerzen(fifty), fifty);

    const QString folder = U("/") + QString(58, u'o') + U("/");
    const QString shortened = BIBModul01::PfadKuerzen(folder + U("Projekt.Z5A"));
    // The name has 11 characters, so 50 - 11 = 39 of the folder remain. The mark "...../" adds 6,
    // which makes 56 in all.
    EXPECT_EQ(shortened, folder.left(39) + U("...../Projekt.Z5A"));
    EXPECT_EQ(shortened.size(), 56);

    const QString longName = QString(60, u'n');
    // A name of 60 leaves no room for the folder, yet is not cut itself.
    EXPECT_EQ(BIBModul01::PfadKuerzen(U("/p/") + longName), U("...../") + longName);
    const QString bare = QString(60, u'b');
    // Without a folder there is nothing to cut, so no mark is added.
    EXPECT_EQ(BIBModul01::PfadKuerzen(bare), bare);
}

}  // namespace PathSplitTest
