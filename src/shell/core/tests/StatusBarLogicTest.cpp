/*
 * Drives the status bar's logic without any window: actions go in through handle(), and panels()
 * shows what would be displayed. The logic keeps state between calls, namely the progress range,
 * its caption and the comment, so the order of the actions in a test matters. The project panel
 * also reads currentProject(), which is why those tests set gProjekt first. Clicks and link looks
 * are static functions that need no such state.
 */
#include "base/core/CurrentProject.h"
#include "base/core/TextCatalogue.h"
#include "base/platform/Progress.h"
#include "shell/core/StatusBarLogic.h"
#include "testsupport/Fixture.h"

namespace {

using zk::StatusBarLogic;

class StatusBar : public zk::test::Fixture {};

TEST(StatusBarPercent, RoundsHalfToEvenAndIsNotLimited) {
    struct Case {
        qint32 start, end, step, percent;
    };
    // The percentage is (step - start) * 100 / (end - start). For 0..8, steps 1, 3 and 5 give
    // 12.5, 37.5 and 62.5, which become 12, 38 and 62, the even neighbours. An empty range such as
    // 5..5 gives 0 and avoids a division by zero, and a reversed one works because both
    // differences are negative: -5 of -10 is 50.
    const Case cases[] = {
        {1, 200, 101, 50},
        {1, 200, 100, 50},
        {0, 8, 1, 12},
        {0, 8, 3, 38},
        {0, 8, 5, 62},
        {5, 5, 7, 0},
        {0, 10, 15, 150},
        {0, 10, -5, -50},
        {10, 0, 5, 50},
        {-2147483647 - 1, 2147483647, 0, 50},  // range beyond 32 bits: computed in 64
        {0, 1, 2147483647, 2147483647},
        {0, 1, -2147483647 - 1, -2147483647 - 1},  // held at the limits
    };
    for (const Case& c : cases) {
        // A new object for each case, so no range or value is left over from the one before.
        StatusBarLogic bar;
        bar.handle(zk::StatusAction::StartProgress, c.start, c.end, QStringLiteral("Lauf"));
        bar.handle(zk::StatusAction::Step, c.step, 0, {});
        EXPECT_EQ(bar.panels().progressValue, c.percent) << c.start << ".." << c.end << " at " << c.step;
    }
}

TEST_F(StatusBar, ProgressAndCommentPanelsTakeTurns) {
    zk::currentProject().gProjekt = QStringLiteral("/daten/projekte/P1");
    StatusBarLogic bar;
    bar.beginnen();
    EXPECT_EQ(bar.panels().project, QStringLiteral("Projekt /daten/projekte/P1"));
    EXPECT_TRUE(bar.panels().commentVisible);
    EXPECT_FALSE(bar.panels().progressVisible);

    EXPECT_TRUE(
        bar.handle(zk::StatusAction::StartProgress, 0, 8, QStringLiteral("Daten werden selektiert...")));
    EXPECT_TRUE(bar.panels().progressVisible);
    EXPECT_FALSE(bar.panels().commentVisible);
    EXPECT_EQ(bar.range(), 8);
    // An empty text with a step means no new caption, not an empty one.
    EXPECT_TRUE(bar.handle(zk::StatusAction::Step, 3, 0, {}));
    EXPECT_EQ(bar.panels().progressCaption, QStringLiteral("Daten werden selektiert..."));  // kept
    // A comment arriving during a run is kept but not shown; it appears once EndProgress gives the
    // place back to the comment panel.
    EXPECT_TRUE(bar.handle(zk::StatusAction::Comment, 0, 0, QStringLiteral("Hinweis")));
    EXPECT_FALSE(bar.panels().commentVisible);  // shows after the run
    bar.handle(zk::StatusAction::Step, 4, 0, QStringLiteral("Neu"));
    EXPECT_EQ(bar.panels().progressCaption, QStringLiteral("Neu"));

    // False although the action was carried out, as the panels show. The return value is therefore
    // no sign that an action was unknown.
    EXPECT_FALSE(bar.handle(zk::StatusAction::EndProgress, 0, 0, {}));
    EXPECT_FALSE(bar.panels().progressVisible);
    EXPECT_TRUE(bar.panels().commentVisible);
    EXPECT_EQ(bar.panels().comment, QStringLiteral("Hinweis"));
    EXPECT_EQ(bar.panels().progressValue, 0);
    EXPECT_EQ(bar.start(), 0);
    EXPECT_EQ(bar.end(), 0);
    EXPECT_EQ(bar.range(), 0);
    // A control takes back its own hint only, never another's comment.
    bar.handle(zk::StatusAction::ClearComment, 0, 0, QStringLiteral("Das Feld ist voll"));
    EXPECT_EQ(bar.panels().comment, QStringLiteral("Hinweis"));
    // The text matches the comment on display, so it is cleared; the different text before left it
    // alone.
    bar.handle(zk::StatusAction::ClearComment, 0, 0, QStringLiteral("Hinweis"));
    EXPECT_TRUE(bar.panels().comment.isEmpty());
    bar.handle(zk::StatusAction::Comment, 0, 0, QStringLiteral("Hinweis"));
    // Without a text, ClearComment removes whatever comment is there.
    EXPECT_FALSE(bar.handle(zk::StatusAction::ClearComment, 0, 0, {}));
    EXPECT_TRUE(bar.panels().comment.isEmpty());
    // An unknown action number is answered with false.
    EXPECT_FALSE(bar.handle(99, 0, 0, QStringLiteral("x")));
}

TEST_F(StatusBar, ProjectPanel) {
    // Long enough to be shortened: the panel puts dots into the path but keeps its end, so the
    // project's own folder name stays readable.
    zk::currentProject().gProjekt =
        QStringLiteral("/daten/ein/sehr/langer/ordnerpfad/mit/vielen/ebenen/darunter/Projekt");
    StatusBarLogic bar;
    EXPECT_TRUE(bar.handle(zk::StatusAction::ProjectText, 0, 0, QStringLiteral("Textbausteine.TBV")));
    EXPECT_EQ(bar.panels().project, QStringLiteral("Textbausteine.TBV"));
    EXPECT_EQ(bar.panels().projectPicture, QStringLiteral("Open"));
    // An empty text brings back the current project, replacing the file name set before.
    bar.handle(zk::StatusAction::ProjectText, 0, 0, {});
    EXPECT_TRUE(bar.panels().project.contains(QStringLiteral(".....")));
    EXPECT_TRUE(bar.panels().project.endsWith(QStringLiteral("/Projekt")));
    EXPECT_FALSE(bar.handle(zk::StatusAction::ProjectClosed, 0, 0, {}));
    EXPECT_EQ(bar.panels().project, zk::Txt(10));
    EXPECT_EQ(bar.panels().projectPicture, QStringLiteral("Closed"));
}

// The first flag has to be true for a click to do anything: STARTQM and VERSION with false give
// Nichts.
TEST(StatusBarClicks, PanelsActAsLinksOnlyWithTheMainWindowAlone) {
    using K = StatusBarLogic::Klick;
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("STARTQM"), true, false, false),
              K::QuickMenueUmschalten);
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("STARTQM"), false, false, false), K::Nichts);
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("VERSION"), true, false, true), K::ProgrammInfo);
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("VERSION"), false, false, false), K::Nichts);
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("PROJ"), true, false, true), K::Projektverwaltung);
    // This panel also needs the second flag; with the first alone it does nothing.
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("KOMMENT"), true, true, false), K::WartungsAnbote);
    EXPECT_EQ(StatusBarLogic::PanelKlick(QStringLiteral("KOMMENT"), true, false, false), K::Nichts);
    EXPECT_TRUE(StatusBarLogic::LinkAussehen(QStringLiteral("PROJ"), true));
    EXPECT_FALSE(StatusBarLogic::LinkAussehen(QStringLiteral("PROJ"), false));
    // NUM does not look like a link even when the flag would allow it.
    EXPECT_FALSE(StatusBarLogic::LinkAussehen(QStringLiteral("NUM"), true));
}

}  // namespace
