// The contacts folders: IDs checked before they become paths, the listing,
// and files from outside.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "base/groupware/VCard.h"
#include "mail/core/KontakteOrdner.h"
#include "testsupport/Fixture.h"

namespace KontakteOrdnerTest {

namespace G = zk::groupware;

// Checks how folder and contact IDs turn into paths, how the folder tree is listed, and how single
// contacts are read and written. IDs are tested as plain strings first; the other tests use real
// folders and place files, links and folders both inside and beside the root. The root lies one
// level below the test's folder, so that a target outside it can exist and be checked for changes.
// The tests create the root themselves through mkpath.
class Ordner : public zk::test::Fixture {
protected:
    QString root() const { return folder() + QStringLiteral("/root/"); }
};

// A contact ID becomes a single file name and is held to narrower rules than a folder ID, which
// may have several levels.
TEST(Ids, FolderAndContactIdsAreChecked) {
    struct Fall {
        QString id;
        bool ordner, kontakt;
    };
    // The flags are folder first, contact second. A slash between names, a blank or an umlaut
    // passes for a folder only; "..", empty parts, a leading slash, a backslash and a null
    // character fail for both.
    const Fall faelle[] = {
        {QStringLiteral("Adressen"), true, true},
        {QStringLiteral("Adressen/Kunden"), true, false},
        {QStringLiteral("../../x"), false, false},
        {QStringLiteral("a/../b"), false, false},
        {QStringLiteral("/etc"), false, false},
        {QStringLiteral("a//b"), false, false},
        {QStringLiteral("a\\b"), false, false},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false, false},
        {QString(), false, false},
        {QStringLiteral("1f2e-3d4c_x.y@host"), true, true},
        {QStringLiteral("ä"), true, false},
        {QStringLiteral("a b"), true, false},
        {QStringLiteral(".."), false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(zk::mail::FolderIdOk(f.id), f.ordner) << f.id.toStdString();
        EXPECT_EQ(zk::mail::ContactIdOk(f.id), f.kontakt) << f.id.toStdString();
    }
}

// The listing and FolderPath must agree on what belongs to the root, so the same link is tried on
// both.
TEST_F(Ordner, TheTreeListsFoldersAtAnyDepthAndStaysInsideTheRoot) {
    for (const char* d : {"Adressen/Kunden/2026", "Adressen/Lieferanten", "Privat"})
        ASSERT_TRUE(QDir().mkpath(root() + QString::fromLatin1(d)));
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/aussen")));
    // The link sits inside the root but leads outside: it must neither be listed nor accepted as a
    // path. The plain file below must not appear as a folder either.
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("/aussen"), root() + QStringLiteral("Verweis")));
    zk::test::WriteFile(root() + QStringLiteral("Datei.vcf"), "x");
    QList<zk::mail::KontaktOrdner> liste;
    ASSERT_TRUE(zk::mail::ListFolders(root(), liste));
    QStringList ids, eltern;
    for (const auto& o : liste) ids << o.id, eltern << o.parent;
    // A parent comes before its children, and IDs are relative to the root; top-level folders have
    // an empty parent.
    EXPECT_EQ(ids, (QStringList{"Adressen", "Adressen/Kunden", "Adressen/Kunden/2026", "Adressen/Lieferanten",
                                "Privat"}));
    EXPECT_EQ(eltern, (QStringList{"", "Adressen", "Adressen/Kunden", "Adressen", ""}));
    // A missing root, or a file in its place, returns false and so differs from a root without
    // folders.
    EXPECT_FALSE(zk::mail::ListFolders(folder() + QStringLiteral("/fehlt"), liste));
    EXPECT_FALSE(zk::mail::ListFolders(root() + QStringLiteral("Datei.vcf"), liste));

    // The path ends in a slash, ready for a file name to be appended; a refused ID gives an empty
    // string.
    EXPECT_EQ(zk::mail::FolderPath(root(), QStringLiteral("Adressen/Kunden")),
              root() + QStringLiteral("Adressen/Kunden/"));
    for (const char* bad : {"../aussen", "/etc", "Verweis", "Fehlt", "Adressen/../../aussen"})
        EXPECT_EQ(zk::mail::FolderPath(root(), QString::fromLatin1(bad)), QString()) << bad;
}

TEST_F(Ordner, ContactsFromOutsideAreBoundedAndWrittenWhole) {
    const QString dir = root() + QStringLiteral("Adressen/");
    ASSERT_TRUE(QDir().mkpath(dir));
    G::Component k = G::NewVCard(QStringLiteral("k1"));
    k.setText(QStringLiteral("FN"), QStringLiteral("Huber"));
    QString fehler;
    ASSERT_TRUE(zk::mail::WriteContact(dir, k, fehler));
    // Hidden files are counted too, so a leftover temporary file with a leading dot would show.
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files | QDir::Hidden).size() == 1) << "no temporary file left";
    G::Component gelesen;
    EXPECT_EQ(zk::mail::ReadContact(dir, QStringLiteral("k1"), gelesen, fehler),
              zk::mail::KontaktGelesen::Gelesen);
    EXPECT_EQ(gelesen.text(QStringLiteral("FN")), QStringLiteral("Huber"));
    // An absent contact has its own result, apart from Fehler: the export makes a new contact for
    // the one and leaves the address alone for the other.
    EXPECT_EQ(zk::mail::ReadContact(dir, QStringLiteral("k2"), gelesen, fehler),
              zk::mail::KontaktGelesen::NichtDa);

    // A file of 100 MB is refused without being read.
    QFile gross(dir + QStringLiteral("gross.vcf"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // resize() sets the length without the test having to write 100 MB of content.
    ASSERT_TRUE(gross.resize(100LL * 1024 * 1024));
    gross.close();
    // Emptied first, so the text checked below must come from this refusal.
    fehler.clear();
    EXPECT_EQ(zk::mail::ReadContact(dir, QStringLiteral("gross"), gelesen, fehler),
              zk::mail::KontaktGelesen::Fehler);
    EXPECT_FALSE(fehler.isEmpty());
    // A damaged file, a link to a file outside, a folder in its place, a hostile ID.
    zk::test::WriteFile(dir + QStringLiteral("kaputt.vcf"), "BEGIN:VCARD\r\nFN");
    zk::test::WriteFile(folder() + QStringLiteral("/geheim.vcf"), "BEGIN:VCARD\r\nFN:x\r\nEND:VCARD\r\n");
    ASSERT_TRUE(QFile::link(folder() + QStringLiteral("/geheim.vcf"), dir + QStringLiteral("link.vcf")));
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("ordner.vcf")));
    // "../../geheim" leads from root/Adressen/ to the file written above, so it is refused
    // although the target exists and is a valid contact.
    for (const char* id : {"kaputt", "link", "ordner", "../../geheim"})
        EXPECT_EQ(zk::mail::ReadContact(dir, QString::fromLatin1(id), gelesen, fehler),
                  zk::mail::KontaktGelesen::Fehler)
            << id;
    // Writing never follows a link or takes a hostile UID.
    G::Component boese = G::NewVCard(QStringLiteral("../../boese"));
    EXPECT_FALSE(zk::mail::WriteContact(dir, boese, fehler));
    // The UID "link" is a valid ID; what must stop the write is the link already standing at
    // link.vcf.
    G::Component ueber = G::NewVCard(QStringLiteral("link"));
    EXPECT_FALSE(zk::mail::WriteContact(dir, ueber, fehler));
    EXPECT_EQ(zk::test::ReadFile(folder() + QStringLiteral("/geheim.vcf")),
              "BEGIN:VCARD\r\nFN:x\r\nEND:VCARD\r\n");
    // This is where the UID "../../boese" would have landed, counted from root/Adressen/.
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/boese.vcf")));
}

}  // namespace KontakteOrdnerTest
