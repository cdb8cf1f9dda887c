/*
 * Checks the zoom steps, the folder chooser and the Escape rule of the dialog helpers, with the
 * fixture answering the file dialog in the user's place.
 */
#include <QObject>

#include "base/core/InputSettings.h"
#include "shell/core/DialogRoutines.h"
#include "testsupport/Fixture.h"

namespace {

class DialogRoutines : public zk::test::Fixture {};

TEST(ZoomStep, StepsByFiveWithinTheLimits) {
    struct Case {
        int step, zoom, result;
    };
    // 398 + 5 is held at 400 and 14 - 5 at 10, while 15 reaches 10 exactly; step 3 leaves the zoom
    // unchanged.
    for (const Case c : {Case{1, 398, 400}, Case{1, 400, 400}, Case{1, 100, 105}, Case{2, 14, 10},
                         Case{2, 15, 10}, Case{2, 20, 15}, Case{2, 100, 95}, Case{3, 100, 100}})
        EXPECT_EQ(BIBModul01::ZoomSchrittWert(c.step, c.zoom), c.result) << c.step << " " << c.zoom;
}

TEST_F(DialogRoutines, FolderChooserEndsTheFolderWithOneSlash) {
    ui().expectFile(QStringLiteral("/daten/export"));
    EXPECT_EQ(Call02Bas::BrowseForFolder(nullptr, QStringLiteral("Ordner"), QStringLiteral("/daten")),
              QStringLiteral("/daten/export/"));
    // The root already ends with its slash and gets no second one.
    ui().expectFile(QStringLiteral("/"));
    EXPECT_EQ(Call02Bas::BrowseForFolder(nullptr, QStringLiteral("Ordner"), QString()), QStringLiteral("/"));
    // No value stands for a cancelled dialog, which gives an empty folder.
    ui().expectFile(std::nullopt);
    EXPECT_TRUE(Call02Bas::BrowseForFolder(nullptr, QStringLiteral("Ordner"), QString()).isEmpty());
}

// A plain QObject with a close() slot, so the test needs no real window.
class Closable : public QObject {
    Q_OBJECT
public:
    bool closed = false;
public slots:
    bool close() {
        closed = true;
        return true;
    }
};

TEST_F(DialogRoutines, EscapeClosesOnlyWhenTheSettingSaysSo) {
    Closable w;
    BIBModul01::EscEntladen(w);
    EXPECT_FALSE(w.closed);
    zk::inputSettings().MdiChildEscUnload = true;
    BIBModul01::EscEntladen(w);
    EXPECT_TRUE(w.closed);
}

}  // namespace

#include "DialogRoutinesTest.moc"
