// Graphics carried between phase headers with their pictures: found in the
// target or the source header, not found, the same project, another source
// project, a missing picture, names that are no plain names, links, a
// target outside the current project, and a source list that is empty.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "a2063/core/ABFComCls.h"
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "testsupport/Fixture.h"

namespace ExportGrafikenTest {

using namespace zk::a2063;

// The Id doubles as the picture's file name, and Ordner is the folder below the project's document
// folder where Bild() writes.
AbfComGrafik Grafik(const QString& id) {
    AbfComGrafik g;
    g.Id = id;
    g.Ordner = QStringLiteral("_LVImages");
    g.Bezeichnung = QStringLiteral("Bild ") + id;
    return g;
}

// Each link is an object of its own, never shared with a header's entry. Order and duplicates are
// kept, since the tests count on both.
AbfComList<AbfComGrafik> Links(const QStringList& ids) {
    AbfComList<AbfComGrafik> l;
    for (const QString& id : ids) l.Add(std::make_shared<AbfComGrafik>(Grafik(id)));
    return l;
}

// Gives the identifiers in list order, so one comparison covers order, duplicates and length.
QStringList Ids(const AbfComList<AbfComGrafik>& l) {
    QStringList ids;
    for (int i = 0; i < l.Count(); ++i) ids << l.GetItem(i)->Id;
    return ids;
}

class ExportGrafiken : public zk::test::Fixture {
protected:
    // The base is set up first; then Bau becomes the current project, the only one the engine may
    // copy pictures into.
    void SetUp() override {
        zk::test::Fixture::SetUp();
        zk::currentProject().gProjekt = path(QStringLiteral("Bau"));
    }
    // Writes only the picture file. The header entry is added separately, which lets a test have
    // one without the other.
    void Bild(const QString& projekt, const QString& id, const QByteArray& inhalt) {
        ASSERT_TRUE(QDir().mkpath(path(projekt + QStringLiteral(".tqdocs/_LVImages"))));
        zk::test::WriteFile(path(projekt + QStringLiteral(".tqdocs/_LVImages/") + id), inhalt);
    }
    QString Projekt(const QString& name) { return path(name); }
    ABFComCls engine;
    // The headers start empty in each test, because the test framework makes a new fixture object
    // for each.
    AbfComHeader quelle, ziel;
};

TEST_F(ExportGrafiken, EachGraphicByWhereItIsAndWhetherItsPictureIsThere) {
    quelle.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("nurQuelle.png"))));
    quelle.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("ohneBild.png"))));
    quelle.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("zielOhneBild.png"))));
    ziel.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("imZiel.png"))));
    ziel.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("zielOhneBild.png"))));
    Bild(QStringLiteral("Alt"), QStringLiteral("nurQuelle.png"), "Q");
    Bild(QStringLiteral("Alt"), QStringLiteral("zielOhneBild.png"), "Z");
    Bild(QStringLiteral("Bau"), QStringLiteral("imZiel.png"), "I");
    // A link that is there beforehand shows whether the list is kept: with false as the last
    // argument it must stay, with true it goes.
    AbfComList<AbfComGrafik> zielLinks = Links({QStringLiteral("vorher")});
    // The links in turn: imZiel.png is in the target and has its picture; nurQuelle.png is copied
    // from Alt; ohneBild.png has no picture; zielOhneBild.png has none in the target project;
    // fehlt.png is in neither header; ../Bau.PLV is no plain name; imZiel.png comes a second time
    // and is linked twice.
    engine.ExportGrafiken(
        quelle,
        Links({QStringLiteral("imZiel.png"), QStringLiteral("nurQuelle.png"), QStringLiteral("ohneBild.png"),
               QStringLiteral("zielOhneBild.png"), QStringLiteral("fehlt.png"), QStringLiteral("../Bau.PLV"),
               QStringLiteral("imZiel.png")}),
        Projekt(QStringLiteral("Alt")), ziel, zielLinks, Projekt(QStringLiteral("Bau")), false);
    EXPECT_EQ(Ids(zielLinks), (QStringList{QStringLiteral("vorher"), QStringLiteral("imZiel.png"),
                                           QStringLiteral("nurQuelle.png"), QStringLiteral("imZiel.png")}));
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.tqdocs/_LVImages/nurQuelle.png"))), "Q");
    // The target's own entry decides: although Alt has this picture, it is not fetched.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.tqdocs/_LVImages/zielOhneBild.png"))));
    // Two entries at first and nurQuelle.png added make 3. An entry that is linked ends up last:
    // imZiel.png moves behind zielOhneBild.png, nurQuelle.png follows, and the second imZiel.png
    // link moves that entry to the end again, so the indexes are 1 for nurQuelle.png and 2 for
    // imZiel.png.
    ASSERT_TRUE(ziel.Grafiken.Count() == 3);
    EXPECT_EQ(ziel.Grafiken.GetItem(2)->Id, u"imZiel.png");
    EXPECT_EQ(ziel.Grafiken.GetItem(2)->Daten, "I");
    EXPECT_EQ(ziel.Grafiken.GetItem(1)->Id, u"nurQuelle.png");
    EXPECT_EQ(ziel.Grafiken.GetItem(1)->Daten, "Q");
    // The entry names the copy in the target project, not the file in Alt it came from.
    EXPECT_EQ(ziel.Grafiken.GetItem(1)->Dateiname,
              path(QStringLiteral("Bau.tqdocs/_LVImages/nurQuelle.png")));
}

TEST_F(ExportGrafiken, TheSameProjectCopiesNothingAndAnEmptyListTouchesNothing) {
    AbfComList<AbfComGrafik> zielLinks = Links({QStringLiteral("alt")});
    // The last argument is true, yet with no source links the old link must stay and no folder may
    // be made.
    engine.ExportGrafiken(quelle, AbfComList<AbfComGrafik>{}, Projekt(QStringLiteral("Bau")), ziel, zielLinks,
                          Projekt(QStringLiteral("Bau")), true);
    EXPECT_EQ(Ids(zielLinks), QStringList{QStringLiteral("alt")});
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bau.tqdocs"))));
    quelle.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("b.png"))));
    Bild(QStringLiteral("Bau"), QStringLiteral("b.png"), "B");
    // Now there is a link to carry, so true drops "alt" before b.png is entered.
    engine.ExportGrafiken(quelle, Links({QStringLiteral("b.png")}), Projekt(QStringLiteral("Bau")), ziel,
                          zielLinks, Projekt(QStringLiteral("Bau")), true);
    EXPECT_EQ(Ids(zielLinks), QStringList{QStringLiteral("b.png")});
    EXPECT_EQ(ziel.Grafiken.Count(), 1);
    // Source and target are the same file here, so no second copy under another name may turn up.
    EXPECT_EQ(QDir(path(QStringLiteral("Bau.tqdocs/_LVImages"))).entryList(QDir::Files),
              QStringList{QStringLiteral("b.png")});
}

// A copy never lands outside the current project's document folder nor
// through a link; the run ends there with a message, what came before stays.
TEST_F(ExportGrafiken, ACopyOutsideTheProjectOrThroughALinkEndsTheRun) {
    quelle.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("a.png"))));
    quelle.Grafiken.Add(std::make_shared<AbfComGrafik>(Grafik(QStringLiteral("b.png"))));
    Bild(QStringLiteral("Alt"), QStringLiteral("a.png"), "A");
    Bild(QStringLiteral("Alt"), QStringLiteral("b.png"), "B");
    AbfComList<AbfComGrafik> zielLinks;
    // The message is announced before the call that shows it.
    ui().expectMessage(zk::Txt(17205));
    // Fremd is not the current project, so the run ends at the first picture: no link is entered
    // and no folder made.
    engine.ExportGrafiken(quelle, Links({QStringLiteral("a.png"), QStringLiteral("b.png")}),
                          Projekt(QStringLiteral("Alt")), ziel, zielLinks, Projekt(QStringLiteral("Fremd")),
                          false);
    EXPECT_EQ(zielLinks.Count(), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Fremd.tqdocs"))));

    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Bau.tqdocs/_LVImages"))));
    zk::test::WriteFile(path(QStringLiteral("draussen.png")), "D");
    // The link sits just where the copy of b.png would land; writing through it would change
    // draussen.png outside the folder.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("draussen.png")),
                            path(QStringLiteral("Bau.tqdocs/_LVImages/b.png"))));
    ui().expectMessage(zk::Txt(17205));
    engine.ExportGrafiken(quelle, Links({QStringLiteral("a.png"), QStringLiteral("b.png")}),
                          Projekt(QStringLiteral("Alt")), ziel, zielLinks, Projekt(QStringLiteral("Bau")),
                          false);
    // a.png was carried before b.png ended the run, and it stays, link and file.
    EXPECT_EQ(Ids(zielLinks), QStringList{QStringLiteral("a.png")});
    // Still "D" and not "B": nothing was written through the link.
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("draussen.png"))), "D");
    EXPECT_EQ(zk::test::ReadFile(path(QStringLiteral("Bau.tqdocs/_LVImages/a.png"))), "A");
}

}  // namespace ExportGrafikenTest
