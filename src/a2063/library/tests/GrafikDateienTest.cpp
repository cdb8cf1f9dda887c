// Pictures written into a folder: names from outside enter the path only as
// plain names, and nothing is written outside the folder or through a link.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "a2063/library/GrafikDateien.h"
#include "testsupport/Fixture.h"

namespace GrafikDateienTest {

using namespace zk::a2063;

// Tries the name check alone, then SaveToFolder on a real directory: first with names that pass,
// then with hostile ones, then with links planted in the way. A refusal is read from the false
// result, from the messages added to the results object and from the absence of a file outside.
// The helper supplies the same bytes each time, so only name, sub-folder and target decide the
// outcome.
class GrafikDateien : public zk::test::Fixture {
protected:
    AbfComGrafik grafik(const QString& id, const QString& ordner = {}) {
        AbfComGrafik g;
        g.Id = id;
        g.Ordner = ordner;
        // The length is given because a zero byte follows PNG; taken from the pointer alone the
        // data would end after three bytes.
        g.Daten = QByteArray("PNG\0data", 8);
        return g;
    }
};

TEST_F(GrafikDateien, OnlyPlainNamesPass) {
    // The length bound is 64 characters, so 65 fail. One or two dots fail as they name
    // directories, while three dots are an ordinary name. The last case passes its length, 3, so
    // that the zero character stays inside the string.
    const struct {
        QString name;
        bool schlicht;
    } faelle[] = {
        {QStringLiteral("Bild_1-a.png"), true},
        {QString(64, u'x'), true},
        {QString(65, u'x'), false},
        {QString(), false},
        {QStringLiteral("."), false},
        {QStringLiteral(".."), false},
        {QStringLiteral("../x"), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("/etc"), false},
        {QStringLiteral("Bäume"), false},
        {QStringLiteral("a b"), false},
        {QStringLiteral("..."), true},
        {QString::fromUtf16(u"x\0y", 3), false},
    };
    for (const auto& f : faelle) EXPECT_EQ(IstSchlichterName(f.name), f.schlicht) << f.name.toStdString();
}

TEST_F(GrafikDateien, APictureLandsInItsFolderAndAHostileNameIsRefused) {
    const QString ordner = path(QStringLiteral("Bilder"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    AbfComValidationResults r;
    EXPECT_TRUE(SaveToFolder(grafik(QStringLiteral("g1.png")), ordner, r));
    // LV1 does not exist yet, so this save also has to create the sub-folder.
    EXPECT_TRUE(SaveToFolder(grafik(QStringLiteral("g2.png"), QStringLiteral("LV1")), ordner, r));
    EXPECT_EQ(zk::test::ReadFile(ordner + QStringLiteral("/g1.png")), QByteArray("PNG\0data", 8));
    EXPECT_TRUE(QFileInfo::exists(ordner + QStringLiteral("/LV1/g2.png")));
    EXPECT_EQ(r.Meldungen.Count(), 0);

    // The cases climb out by the file name, by the sub-folder, and by a sub-folder with a further
    // step; the last one has no name at all. Each gets a results object of its own, so the count
    // of 1 means one message per refusal.
    for (const auto& g :
         {grafik(QStringLiteral("../aus.png")), grafik(QStringLiteral("a.png"), QStringLiteral("..")),
          grafik(QStringLiteral("a.png"), QStringLiteral("../x")), grafik(QString())}) {
        AbfComValidationResults abgelehnt;
        EXPECT_FALSE(SaveToFolder(g, ordner, abgelehnt));
        ASSERT_EQ(abgelehnt.Meldungen.Count(), 1);
        EXPECT_EQ(abgelehnt.Meldungen.GetItem(0)->Schwere, 1);
    }
    // These are the places "../aus.png" and "../x" lead to when followed from Bilder.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("aus.png"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x"))));
}

TEST_F(GrafikDateien, NothingIsWrittenThroughALink) {
    const QString ordner = path(QStringLiteral("Bilder"));
    const QString draussen = path(QStringLiteral("Draussen"));
    ASSERT_TRUE(QDir().mkdir(ordner));
    ASSERT_TRUE(QDir().mkdir(draussen));
    // A link in place of the sub-folder, and in place of the file.
    ASSERT_TRUE(QFile::link(draussen, ordner + QStringLiteral("/LV1")));
    // The target has content of its own, so writing through the link would show as changed bytes;
    // a test for existence could not tell.
    zk::test::WriteFile(draussen + QStringLiteral("/ziel.png"), "alt");
    ASSERT_TRUE(QFile::link(draussen + QStringLiteral("/ziel.png"), ordner + QStringLiteral("/g.png")));

    AbfComValidationResults r;
    EXPECT_FALSE(SaveToFolder(grafik(QStringLiteral("x.png"), QStringLiteral("LV1")), ordner, r));
    EXPECT_FALSE(QFileInfo::exists(draussen + QStringLiteral("/x.png")));
    EXPECT_FALSE(SaveToFolder(grafik(QStringLiteral("g.png")), ordner, r));
    EXPECT_EQ(zk::test::ReadFile(draussen + QStringLiteral("/ziel.png")), "alt");
    // Both refused saves add to the same results object, one message each.
    EXPECT_EQ(r.Meldungen.Count(), 2);
    // A folder that is itself a link is refused as well.
    const QString verknuepft = path(QStringLiteral("Verknuepft"));
    ASSERT_TRUE(QFile::link(draussen, verknuepft));
    // Here the picture has a plain name and no sub-folder; only the folder argument is the link.
    EXPECT_FALSE(SaveToFolder(grafik(QStringLiteral("y.png")), verknuepft, r));
    EXPECT_FALSE(QFileInfo::exists(draussen + QStringLiteral("/y.png")));
}

}  // namespace GrafikDateienTest
