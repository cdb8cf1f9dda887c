/*
 * Checks how folder and file names are joined and split, where the document folders of a project
 * lie, and what new GUID texts look like. The join and split functions work on their arguments
 * alone. The document folders also depend on the project path of the current session, so that test
 * opens a session first. The GUID tests check form and uniqueness, as the values differ on each
 * call.
 */
#include <set>

#include <QRegularExpression>

#include <gtest/gtest.h>

#include "base/core/Paths.h"
#include "base/core/Session.h"

namespace {

using namespace BIBModul01;

TEST(Paths, JoinAndSlash) {
    struct Case {
        const char* ordner;
        const char* name;
        const char* verbunden;
        const char* mitSlash;
    } const cases[] = {
        {"/daten", "a.txt", "/daten/a.txt", "/daten/a.txt/"},
        {"/daten/", "a.txt", "/daten/a.txt", "/daten/a.txt/"},
        {"", "a.txt", "a.txt", "a.txt/"},  // no folder: the name alone, never at the root
        {"/daten", "", "/daten/", "/daten/"},
        {"", "", "", ""},
    };
    // Both functions get the same pair, so a row shows that they differ only in the closing slash.
    // Where the joined text is empty, no slash is added.
    for (const Case& c : cases) {
        const QString ordner = QString::fromUtf8(c.ordner), name = QString::fromUtf8(c.name);
        EXPECT_EQ(PfadVerbinden(ordner, name), QString::fromUtf8(c.verbunden)) << c.ordner << " + " << c.name;
        EXPECT_EQ(PfadMitSlash(ordner, name), QString::fromUtf8(c.mitSlash)) << c.ordner << " + " << c.name;
    }
    // An empty folder stays empty; a slash here would turn "no folder" into the root.
    EXPECT_EQ(MitSlash(QString()), QString());
    EXPECT_EQ(MitSlash(QStringLiteral("/x")), QStringLiteral("/x/"));
    EXPECT_EQ(MitSlash(QStringLiteral("/x/")), QStringLiteral("/x/"));
}

TEST(Paths, PathAppendJoinsEachPart) {
    EXPECT_EQ(PathAppend(QStringLiteral("/a"), false, {QStringLiteral("b"), QStringLiteral("c.txt")}),
              QStringLiteral("/a/b/c.txt"));
    // The flag asks for a closing slash. Slashes already present on the start or on a part are not
    // doubled.
    EXPECT_EQ(PathAppend(QStringLiteral("/a/"), true, {QStringLiteral("b/"), QStringLiteral("c")}),
              QStringLiteral("/a/b/c/"));
    EXPECT_EQ(PathAppend(QStringLiteral("/a/"), true), QStringLiteral("/a/"));
    EXPECT_EQ(PathAppend(QStringLiteral("/a"), true), QStringLiteral("/a/"));
    // A null QVariant counts as an empty start, so the result is relative.
    EXPECT_EQ(PathAppend(QVariant(), false, {QStringLiteral("x"), QStringLiteral("y")}),
              QStringLiteral("x/y"));
    EXPECT_EQ(PathAppend(QVariant(), true), QString());  // nothing to join: no root folder
}

TEST(Paths, SplitNameAndFolder) {
    struct Case {
        const char* pfad;
        const char* name;
        const char* ordner;
    } const cases[] = {
        {"/x/Liste.csv", "Liste.csv", "/x/"},
        {"Liste.csv", "Liste", ""},  // without folder the name loses its extension
        {"Liste", "Liste", ""},
        {"/x/", "", ""},
        {"/x/a.b.c", "a.b.c", "/x/"},
        {"a.b.c", "a.b", ""},
        {"", "", ""},
    };
    // The two results do not always add up to the path: for "Liste.csv" they give "Liste" and "",
    // and the extension is lost. "a.b.c" loses only its last part.
    for (const Case& c : cases) {
        EXPECT_EQ(DateiNameAusPfad(QString::fromUtf8(c.pfad)), QString::fromUtf8(c.name)) << c.pfad;
        EXPECT_EQ(PfadOhneDateiName(QString::fromUtf8(c.pfad)), QString::fromUtf8(c.ordner)) << c.pfad;
    }
}

TEST(Paths, DocumentFolders) {
    // The functions below read the project of this scope, so it must exist before the first call.
    zk::SessionScope session;
    EXPECT_EQ(DokuOrdnerName(), QString());
    // Without a project there is no document folder to put in front, so the path is the bare
    // relative name.
    EXPECT_EQ(LVImagesPfad(), QStringLiteral("_LVImages"));
    EXPECT_EQ(DokuOrdnerName(QStringLiteral("/p/Bau1")), QStringLiteral("/p/Bau1.tqdocs"));

    session.project().gProjekt = QStringLiteral("/p/Haus");
    EXPECT_EQ(DokuOrdnerName(), QStringLiteral("/p/Haus.tqdocs"));
    // A path given as argument wins over the session's project.
    EXPECT_EQ(DokuOrdnerName(QStringLiteral("/p/Bau1")), QStringLiteral("/p/Bau1.tqdocs"));
    EXPECT_EQ(LVImagesOrdner(), QStringLiteral("_LVImages"));
    EXPECT_EQ(LVImagesPfad(), QStringLiteral("/p/Haus.tqdocs/_LVImages"));
}

TEST(Paths, GuidForms) {
    const QRegularExpression plain(QStringLiteral("^[0-9A-F]{32}$"));
    const QRegularExpression dashed(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    // Holds both kinds in one form, lower case without dashes, so a value that NeueGuid and
    // NeueGuidText both returned would be found too.
    std::set<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString g = NeueGuid();
        const QString t = NeueGuidText();
        EXPECT_TRUE(plain.match(g).hasMatch()) << g.toStdString();
        // 32 digits and 4 dashes. The size is checked apart from the pattern because "$" would
        // also match before a closing line break.
        ASSERT_EQ(t.size(), 36);
        EXPECT_TRUE(dashed.match(t).hasMatch()) << t.toStdString();
        // insert returns false in second when the value is already there.
        EXPECT_TRUE(seen.insert(g.toLower()).second) << g.toStdString();
        EXPECT_TRUE(seen.insert(QString(t).remove(u'-')).second) << t.toStdString();
    }
}

TEST(Paths, GuidDigitsFollowTheFieldOrder) {
    // The plain form is the fields in order: version nibble 4 starts the third group.
    const QString g = NeueGuid();
    // The first two groups take 8 + 4 digits, so the third starts at index 12.
    EXPECT_EQ(g.at(12), u'4');
    const QString t = NeueGuidText();
    // Two dashes come before it here: 8 + 1 + 4 + 1 = 14.
    EXPECT_EQ(t.at(14), u'4');
}

}  // namespace
