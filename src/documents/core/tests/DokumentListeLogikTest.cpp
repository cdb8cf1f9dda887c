// The files of a document list: opened for the current project, followed to
// another project, closed whatever happens; and the refresh an activation
// makes of the active row or the whole list.
#include <gtest/gtest.h>

#include "base/core/CurrentProject.h"
#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"
#include "documents/core/DokumentArten.h"
#include "documents/core/DokumentListeLogik.h"
#include "testsupport/Fixture.h"

namespace DokumentListeLogikTestDetail {

class DokumentListeLogikTest : public zk::test::Fixture {
protected:
    // Quotes `nummern` into `projekt`.Z5A (and an empty .Z5F).
    void anbote(const QString& projekt, const QStringList& nummern) {
        QString datei = projekt + QStringLiteral(".Z5A");
        QString folge = projekt + QStringLiteral(".Z5F");
        qint16 kanal = 0, fk = 0;
        qint32 letzter = 0, fi = 0;
        bool offen = false, fOffen = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_Open(folge, 200, fk, fi, fOffen));
        for (QString nr : nummern) {
            qint32 satz = 0;
            bool done = false;
            ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, nr, 100, kanal, letzter, satz, done) && done);
        }
        BIBModul01::DB_Close(fk, fOffen);
        BIBModul01::DB_Close(kanal, offen);
    }
    QString dateiVon(qint16 kanal) {
        QString name;
        BIBModul01::DB_KanalInfo(kanal, &name);
        return name.trimmed();
    }
    QString a = path(QStringLiteral("A"));
    QString b = path(QStringLiteral("B"));
};

TEST_F(DokumentListeLogikTest, OpensTheCurrentProjectsFilesAndClosesThem) {
    anbote(a, {"0001", "0002"});
    zk::currentProject().gProjekt = a;
    {
        zk::DokumentListeLogik l(modZk4_01::DokumentArt::Anbot);
        ASSERT_TRUE(l.oeffnen());
        EXPECT_TRUE(l.offen());
        EXPECT_EQ(l.projekt(), a);
        EXPECT_EQ(l.kanaele().kopfLetzter, 7);
        EXPECT_EQ(zk::DokumentListeLogik::ZeilenFuer(l.kanaele().kopfLetzter), 2);
        EXPECT_EQ(dateiVon(l.kanaele().kopfKanal), a + QStringLiteral(".Z5A"));
        EXPECT_EQ(dateiVon(l.kanaele().folgeKanal), a + QStringLiteral(".Z5F"));
        EXPECT_EQ(l.schluesselArt(), 100);
    }  // the fixture fails on a channel left open
}

// Without a current project nothing is opened, and no file is made.
TEST_F(DokumentListeLogikTest, NoProjectOpensNothing) {
    zk::currentProject().gProjekt.clear();
    zk::DokumentListeLogik l(modZk4_01::DokumentArt::Auftrag);
    EXPECT_FALSE(l.oeffnen());
    EXPECT_FALSE(l.offen());
    EXPECT_FALSE(l.projektNachziehen());
    EXPECT_EQ(zk::DokumentListeLogik::ZeilenFuer(0), 0);
}

// The list keeps the project it opened its files for until gProjekt names
// another one; then it holds the other project's files.
TEST_F(DokumentListeLogikTest, FollowsAnotherCurrentProject) {
    anbote(a, {"0001"});
    anbote(b, {"0001", "0002", "0003"});
    zk::currentProject().gProjekt = a;
    zk::DokumentListeLogik l(modZk4_01::DokumentArt::Anbot);
    ASSERT_TRUE(l.oeffnen());
    EXPECT_FALSE(l.projektAnders());
    EXPECT_FALSE(l.projektNachziehen());

    zk::currentProject().gProjekt = b;
    EXPECT_TRUE(l.projektAnders());
    EXPECT_TRUE(l.projektNachziehen());
    EXPECT_EQ(l.projekt(), b);
    EXPECT_EQ(dateiVon(l.kanaele().kopfKanal), b + QStringLiteral(".Z5A"));
    EXPECT_EQ(dateiVon(l.kanaele().folgeKanal), b + QStringLiteral(".Z5F"));
    EXPECT_EQ(l.kanaele().kopfLetzter, 8);
    int offen = 0;
    for (qint16 k = 1; k <= 50; ++k) offen += channels().isOpen(k) ? 1 : 0;
    EXPECT_EQ(offen, 2) << "the first project's files are closed";

    zk::currentProject().gProjekt.clear();  // no project: the list keeps its own
    EXPECT_FALSE(l.projektNachziehen());
    EXPECT_EQ(l.projekt(), b);
}

// With the refresh mark set: the active row again when the count is the same
// and its document is found, else the whole list; without it nothing is read.
TEST_F(DokumentListeLogikTest, RefreshRowOrList) {
    anbote(a, {"0001", "0002"});
    zk::currentProject().gProjekt = a;
    zk::DokumentListeLogik l(modZk4_01::DokumentArt::Anbot);
    ASSERT_TRUE(l.oeffnen());
    using A = zk::DokumentListeLogik::Auffrischen;
    qint32 gesucht = -1, satz = 0;
    const auto finden = [&](qint32 nr) {
        return [&gesucht, nr](qint32 letzter) {
            gesucht = letzter;
            return nr;
        };
    };

    EXPECT_EQ(l.auffrischen(finden(7), satz), A::Nichts);
    EXPECT_EQ(gesucht, -1) << "nothing is looked up without the mark";

    l.setListeAktualisieren(true);
    EXPECT_EQ(l.auffrischen(finden(7), satz), A::Zeile);
    EXPECT_EQ(satz, 7);
    EXPECT_EQ(gesucht, 7);
    EXPECT_FALSE(l.listeAktualisieren()) << "the mark is cleared";

    // The row's document is no longer found: its row cannot be filled.
    l.setListeAktualisieren(true);
    EXPECT_EQ(l.auffrischen(finden(0), satz), A::Liste);

    // Another desk inserted a quote meanwhile: the list takes the new count.
    {
        QString datei = a + QStringLiteral(".Z5A"), nr = QStringLiteral("0000");
        qint16 kanal = 0;
        qint32 letzter = 0, neu = 0;
        bool offen = false, done = false;
        ASSERT_TRUE(BIBModul01::DB_Open(datei, 100, kanal, letzter, offen));
        ASSERT_TRUE(BIBModul01::DB_InsertKey(datei, nr, 100, kanal, letzter, neu, done) && done);
        BIBModul01::DB_Close(kanal, offen);
    }
    l.setListeAktualisieren(true);
    EXPECT_EQ(l.auffrischen(finden(8), satz), A::Liste);
    EXPECT_EQ(l.kanaele().kopfLetzter, 8);
    EXPECT_EQ(gesucht, 8) << "the row is looked up in the file as it is now";
}

// Header clicks: descending first, then alternating.
TEST_F(DokumentListeLogikTest, SortOrderStartsDescending) {
    zk::DokumentListeLogik l(modZk4_01::DokumentArt::Anbot);
    EXPECT_EQ(l.sortFolge(), 2);
}

}  // namespace DokumentListeLogikTestDetail
