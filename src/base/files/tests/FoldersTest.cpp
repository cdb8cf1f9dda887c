/*
 * Exercises changing into, testing for and deleting folders on real directories below the
 * fixture's folder. The change tests depend on two pieces of global state, the working directory
 * and the export folder in folderSettings(), so each sets the export folder itself and the class
 * puts the working directory back. Where a delete test expects message boxes, it queues them
 * before the call and counts at the end how many were shown.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include "base/core/FolderSettings.h"
#include "base/files/Folders.h"
#include "testsupport/Fixture.h"

namespace {

using namespace BIBModul01;
using zk::test::WriteFile;

class Folders : public zk::test::Fixture {
protected:
    void SetUp() override { start_ = QDir::currentPath(); }
    // The working directory belongs to the whole process; left changed, it would carry over into
    // the next test.
    void TearDown() override { QDir::setCurrent(start_); }
    static QString current() { return QDir::currentPath(); }

    QString start_;
};

TEST_F(Folders, ChangeFallsBackToTheExportFolder) {
    ASSERT_TRUE(QDir().mkpath(path("arbeit")));
    ASSERT_TRUE(QDir().mkpath(path("export")));
    zk::folderSettings().glExpPf = path("export");

    QString pfad = path("arbeit");
    VerzeichnisWechseln(pfad);
    EXPECT_EQ(pfad, path("arbeit"));
    EXPECT_EQ(current(), path("arbeit"));

    // `pfad` is in and out: it comes back naming the folder that was entered, so callers must go
    // on with the changed value.
    pfad = path("fehlt");
    VerzeichnisWechseln(pfad);
    EXPECT_EQ(pfad, path("export"));
    EXPECT_EQ(current(), path("export"));

    WriteFile(path("datei"), "x");  // a file cannot be entered either
    pfad = path("datei");
    VerzeichnisWechseln(pfad);
    EXPECT_EQ(pfad, path("export"));
}

TEST_F(Folders, ChangeGivesUpAfterThreeAttempts) {
    ASSERT_TRUE(QDir().mkpath(path("hier")));
    QDir::setCurrent(path("hier"));
    // The wanted folder and its replacement are both missing, so no attempt can succeed. `pfad`
    // then names a folder that was never entered, and only the working directory tells where the
    // process is.
    zk::folderSettings().glExpPf = path("export-fehlt");
    QString pfad = path("fehlt");
    VerzeichnisWechseln(pfad);
    EXPECT_EQ(pfad, path("export-fehlt"));  // the next replacement, not tried
    EXPECT_EQ(current(), path("hier"));
}

TEST_F(Folders, ChangeWithoutAnyFolderStaysWhereItIs) {
    ASSERT_TRUE(QDir().mkpath(path("hier")));
    QDir::setCurrent(path("hier"));
    zk::folderSettings().glExpPf.clear();
    for (const QString& start : {QString(), path("fehlt")}) {
        // A copy, because the call overwrites its argument.
        QString pfad = start;
        VerzeichnisWechseln(pfad);
        EXPECT_EQ(pfad, path("hier")) << start.toStdString();
        EXPECT_EQ(current(), path("hier"));
    }
}

TEST_F(Folders, Exists) {
    ASSERT_TRUE(QDir().mkpath(path("da")));
    WriteFile(path("datei.txt"), "x");
    EXPECT_TRUE(VerzeichnisExistiert(path("da")));
    EXPECT_TRUE(VerzeichnisExistiert(path("da/")));
    EXPECT_TRUE(VerzeichnisExistiert(path("datei.txt")));  // a file counts as well
    EXPECT_TRUE(VerzeichnisExistiert(QStringLiteral("/")));
    EXPECT_FALSE(VerzeichnisExistiert(path("fehlt")));
    EXPECT_FALSE(VerzeichnisExistiert(QString()));
}

TEST_F(Folders, DeleteAsksUnlessTold) {
    ASSERT_TRUE(QDir().mkpath(path("weg/innen")));
    WriteFile(path("weg/innen/a.txt"), "a");
    ui().expectMessage(path("weg"), zk::MsgAnswer::vbNo);
    VerzeichnisLoeschen(path("weg/"), false, false, false);
    EXPECT_TRUE(QFileInfo::exists(path("weg/innen/a.txt")));

    ui().expectMessage(path("weg"), zk::MsgAnswer::vbYes);
    VerzeichnisLoeschen(path("weg/"), false, false, false);
    EXPECT_FALSE(QFileInfo::exists(path("weg")));

    ASSERT_TRUE(QDir().mkpath(path("weg2/innen")));
    VerzeichnisLoeschen(path("weg2"), true, true, true);
    EXPECT_FALSE(QFileInfo::exists(path("weg2")));
    VerzeichnisLoeschen(QString(), false, false, false);  // nothing, no question
    // The No and the Yes for `weg`; deleting `weg2` with the question switched off and the call
    // with an empty path add none.
    EXPECT_EQ(ui().shownMessages().size(), 2u);
}

TEST_F(Folders, DeleteShowsErrorsUnlessSilentWithoutErrorDisplay) {
    struct Case {
        bool still, keineFehleranzeige, shown;
    } const cases[] = {
        {false, false, true},
        {false, true, true},  // no error display takes effect only together with silent
        {true, false, true},
        {true, true, false},
    };
    for (const Case& c : cases) {
        if (c.shown) ui().expectMessage(path("fehlt"));
        VerzeichnisLoeschen(path("fehlt"), true, c.still, c.keineFehleranzeige);
        // Checked per row, so a message missing in one row cannot be made up for by a later one.
        ui().verifyAllUsed();
    }
    EXPECT_EQ(ui().shownMessages().size(), 3u);
}

TEST_F(Folders, DeleteRemovesLinksButNotWhatTheyPointTo) {
    ASSERT_TRUE(QDir().mkpath(path("draussen")));
    WriteFile(path("draussen/bleibt.txt"), "x");
    ASSERT_TRUE(QDir().mkpath(path("baum/innen")));
    ASSERT_TRUE(QFile::link(path("draussen"), path("baum/innen/verweis")));
    ASSERT_TRUE(QFile::link(path("draussen"), path("verweis")));

    // With a trailing slash POSIX systems resolve the name to the folder behind the link; the
    // deletion still has to hit the link.
    VerzeichnisLoeschen(path("verweis/"), true, true, true);  // the folder named through a link
    EXPECT_FALSE(QFileInfo(path("verweis")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(path("draussen/bleibt.txt")));

    // Here the link lies inside the tree: it has to be unlinked, not descended into.
    VerzeichnisLoeschen(path("baum"), true, true, true);
    EXPECT_FALSE(QFileInfo::exists(path("baum")));
    EXPECT_TRUE(QFileInfo::exists(path("draussen/bleibt.txt")));
}

}  // namespace
