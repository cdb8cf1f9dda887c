/*
 * Drives the quick-menu view without a browser or a real main window, and checks what reaches the
 * panes, the command table and the host. The fixture puts the panel and the background side by
 * side in a plain widget and gives the view a factory that makes recording panes. A test usually
 * writes its registry values first, then calls InitQuickMenue, and then sends clicks or links to
 * the view's handlers directly. Results are read back from three logs: the pane's addresses, the
 * commands run, and the host's calls. Expected messages are announced before the action that
 * raises them.
 */
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTimer>
#include <QToolBox>
#include <QWidget>

#include "base/core/CurrentProject.h"
#include "base/core/FolderSettings.h"
#include "base/core/ProgramIdentity.h"
#include "base/platform/Registry.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/ui/QuickMenuView.h"
#include "quickmenu/ui/QuickMenuWindows.h"
#include "quickmenu/ui/tests/QuickMenuUiFixture.h"
#include "shell/core/MainMenuModel.h"
#include "testsupport/SourceTree.h"

namespace {

// Five levels up from the test data directory lies the root that holds the resources folder, so
// the tests use the page files of the source tree.
const QString kResources = zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../../../resources/");

// A pane without a browser: records where it was sent.
class FakePane : public zk::QuickMenuPaneIf {
public:
    // The widget is a child of the parent passed in, so Qt deletes it with that parent and the
    // pane needs no destructor of its own.
    FakePane(const QString& name, QWidget* parent)
        : zk::QuickMenuPaneIf(parent), widget_(new QWidget(parent)) {
        setObjectName(name);
    }
    QWidget* widget() override { return widget_; }
    // Keeps the address twice: the log proves how often and in which order the pane was sent
    // somewhere, while `current` answers currentAddress(). GoBack and GoForward add to the log but
    // leave `current` alone, so a test that needs another page shown sets `current` itself.
    void Navigate2(const QString& address) override {
        log << address;
        current = address;
    }
    void GoBack() override { log << QStringLiteral("<zurück>"); }
    void GoForward() override { log << QStringLiteral("<vor>"); }
    QString currentAddress() const override { return current; }
    void setAllowedFolders(const QStringList& f) override { folders = f; }
    QStringList log;
    QString current;
    QStringList folders;

private:
    QWidget* widget_;
};

class QuickMenuPanel : public zk::test::QuickMenuFixture {
protected:
    // Registers two recording commands under the names the menu entries dispatch to, so a test
    // sees in `ran` that an entry was run without a real window being opened.
    QuickMenuPanel() {
        commands_->add(QStringLiteral("modZk4_01.AnboteOeffnen"),
                       [this](int) { ran << QStringLiteral("Anbote"); });
        commands_->add(QStringLiteral("QMAnpassenFrm"), [this](int) { ran << QStringLiteral("Anpassen"); });
        zk::currentProject().gProjekt = QStringLiteral("/p/P1");
        zk::currentProject().gPreisliste = QStringLiteral("/p/PL");
        // cleanPath drops a trailing slash, so one is added again; common() appends its relative
        // path directly and would otherwise join two folder names.
        zk::folderSettings().glExePf = QDir::cleanPath(kResources) + u'/';
        main.resize(800, 600);
        // As in the main window: the panel at the left edge, the background beside it.
        auto* anordnung = new QHBoxLayout(&main);
        anordnung->setContentsMargins(0, 0, 0, 0);
        anordnung->setSpacing(0);
        anordnung->addWidget(view.panel());
        // The stretch of 1 gives the background the width the panel leaves over, so it grows with
        // the window.
        anordnung->addWidget(view.hintergrund(), 1);
    }
    // Writes the registry value and nothing else. A view already built keeps its style until the
    // next InitQuickMenue.
    void Stil(const QString& stil) {
        BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(),
                                 QStringLiteral("QMStyle"), stil);
    }
    // The unchecked cast holds because the factory given to `view` makes nothing but FakePane
    // objects.
    FakePane* Pane(zk::QuickMenuPaneIf* p) { return static_cast<FakePane*>(p); }
    // Address prefix of the pages in the test's own data folder, such as the start and news pages;
    // common() gives the one of the installed folder, which holds the group and support pages.
    QString profil() const {
        return QStringLiteral("FILE://") + path(QStringLiteral("daten/HTML/Zk4_7/3079/"));
    }
    QString common() const {
        return QStringLiteral("FILE://") + zk::folderSettings().glExePf +
               QStringLiteral("quickmenu/HTML/Zk4_7/3079/");
    }

    // The order of these members matters: `view` is built from `host` and `main`, so both must be
    // declared before it. Destruction runs the other way round, and the view goes while they still
    // exist.
    QWidget main;
    zk::test::RecordingHost host;
    zk::QuickMenuView view{host, &main, [](const QString& name, QWidget* parent) -> zk::QuickMenuPaneIf* {
                               return new FakePane(name, parent);
                           }};
    QStringList ran;
};

TEST_F(QuickMenuPanel, ClassicStyleShowsTheGroupsWithoutBrowserPanes) {
    Stil(zk::kQMStilKlassisch);
    view.InitQuickMenue();
    EXPECT_TRUE(view.klassisch());
    EXPECT_EQ(view.DHTMLMenu(), nullptr);  // no browser pane was made
    // A fatal check, because the lines below index into the pages and a missing one would be
    // dereferenced.
    ASSERT_EQ(view.QMParentSUI()->count(), 3);
    EXPECT_EQ(view.QMParentSUI()->itemText(2), QStringLiteral("Verknüpfungen"));
    QListWidget* bea = view.QMChildSUI(0);
    ASSERT_EQ(bea->count(), 14);
    EXPECT_EQ(bea->item(0)->text(), QStringLiteral("Anbote"));
    EXPECT_FALSE(bea->item(0)->isHidden());
    EXPECT_TRUE(bea->item(10)->isHidden());                // Zk4_BEA_11 is off by default
    EXPECT_TRUE(view.QMChildSUI(2)->item(4)->isHidden());  // sibling program not installed
    EXPECT_FALSE(view.QMChildSUI(2)->item(5)->flags() & Qt::ItemIsEnabled);
    EXPECT_GT(view.panel()->width(), 0);
}

// Every rebuild (project change, customising, options) builds the menu again
// while it is shown, also from one style into the other.
TEST_F(QuickMenuPanel, RebuildingAgainAndAgainInBothStyles) {
    // Shown before the loop, so that the rebuilds meet visible widgets and processEvents has real
    // layout work to do.
    main.show();
    // The order covers the four possible changes: classic to tree, tree to classic, classic to
    // classic and tree to tree.
    for (const QString& stil : {zk::kQMStilKlassisch, zk::kQMStilBaum, zk::kQMStilKlassisch,
                                zk::kQMStilKlassisch, zk::kQMStilBaum, zk::kQMStilBaum}) {
        SCOPED_TRACE(stil.toStdString());
        Stil(stil);
        view.InitQuickMenue();
        view.QMggfHer(true);
        // A new size in every round forces a fresh layout after the rebuild; six rounds take the
        // window from 800 x 600 to 860 x 660.
        main.resize(main.width() + 10, main.height() + 10);
        QCoreApplication::processEvents();
        ASSERT_EQ(view.QMParentSUI()->count(), 3);
        // The pages of the group bar must be the very lists QMChildSUI hands out; otherwise
        // entries would be filled into lists that are not shown.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(view.QMParentSUI()->widget(i), view.QMChildSUI(i));
        EXPECT_EQ(view.QMParentSUI()->itemText(1), QStringLiteral("Verwaltung"));
        EXPECT_EQ(view.QMChildSUI(0)->count(), 14);  // refilled, not added to
        EXPECT_EQ(view.QMParentSUI()->isHidden(), stil == zk::kQMStilBaum);
    }
    // The group bar's own page frames: one per page, none left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // QToolBox wraps each page in a scroll area of its own as a direct child, so three pages make
    // three. The deferred deletes have to be delivered first, since a frame still waiting for
    // deletion would be counted too.
    EXPECT_EQ(view.QMParentSUI()->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly).size(), 3);
}

TEST_F(QuickMenuPanel, ClassicItemNeedsTheLeftButtonFirst) {
    Stil(zk::kQMStilKlassisch);
    view.InitQuickMenue();
    // A click with no button reported before it is ignored, so `ran` stays empty; the same click
    // after classicMouseButton(1) runs the command.
    view.classicItemClick(QStringLiteral("Zk4_BEA_01"));
    EXPECT_TRUE(ran.isEmpty());
    view.classicMouseButton(1);
    view.classicItemClick(QStringLiteral("Zk4_BEA_01"));
    EXPECT_EQ(ran, QStringList{"Anbote"});
    EXPECT_TRUE(view.QMParentSUI()->isEnabled());
    // Program end goes through the dispatch and leaves the group bar disabled.
    view.classicMouseButton(1);
    view.classicItemClick(QStringLiteral("Zk4_BEA_10"));
    EXPECT_TRUE(host.log.contains(QStringLiteral("Ende")));
    EXPECT_FALSE(view.QMParentSUI()->isEnabled());
    view.classicMouseButton(2);  // the right button: the customising command
    EXPECT_TRUE(ran.contains(QStringLiteral("Anpassen")));
}

TEST_F(QuickMenuPanel, MainMenuEntryOpensTheCustomisingDialog) {
    zk::RegisterQuickMenuWindows(host, &view);
    // Announced before the menu click, because the dialog opens and closes within that call.
    ui().expectWindow(QStringLiteral("QMAnpassenFrm"), [](QObject&) { return 0; });
    ASSERT_TRUE(zk::FindEntry(QStringLiteral("menEX"), 12));
    host.commands.menEX_Click(12);
    // The exact order counts: the panels are put away, the menu is rebuilt with the new settings,
    // and then it is shown again.
    EXPECT_EQ(host.log, (QStringList{"Weg", "Init", "Her"}));
}

TEST_F(QuickMenuPanel, PanelsFollowTheOtherWindows) {
    Stil(zk::kQMStilKlassisch);
    // Stored before InitQuickMenue so that the build picks it up; with it off, the panel
    // disappears together with the background.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(),
                             QStringLiteral("QMOnTop"), false);
    view.InitQuickMenue();
    main.show();
    view.QMggfHer(false);
    EXPECT_TRUE(view.panel()->isVisible());
    // `fenster` is the number of loaded windows the host reports; 1 is the main window alone, 2
    // means another one is open.
    host.fenster = 2;
    view.QMggfWeg();
    EXPECT_FALSE(view.hintergrund()->isVisible());
    EXPECT_FALSE(view.panel()->isVisible());  // not kept on top
    host.fenster = 3;
    // With three windows reported, QMggfHer(false) leaves the background hidden; passing true, as
    // below, brings both parts back with the same count.
    view.QMggfHer(false);
    EXPECT_FALSE(view.hintergrund()->isVisible());
    view.QMggfHer(true);
    EXPECT_TRUE(view.hintergrund()->isVisible());
    EXPECT_TRUE(view.panel()->isVisible());
    // Once the panel is switched off here, a round of QMggfWeg and QMggfHer must not bring it
    // back.
    view.setPanelShown(false);
    host.fenster = 2;
    view.QMggfWeg();
    view.QMggfHer(false);
    EXPECT_FALSE(view.panel()->isVisible());
}

TEST_F(QuickMenuPanel, TreeStyleLoadsTheThreePanes) {
    // No style is written beforehand, so this also pins the tree as the default.
    view.InitQuickMenue();
    ASSERT_NE(view.DHTMLMenu(), nullptr);
    // Comparing the whole log shows that the pane was sent to one address, not that the address
    // merely occurs among several.
    EXPECT_EQ(Pane(view.DHTMLMenu())->log, QStringList{profil() + QStringLiteral("tree-menu.html")});
    EXPECT_EQ(Pane(view.DHTMLMenuContent())->log,
              QStringList{profil() + QStringLiteral("Content_Start.html")});
    EXPECT_EQ(Pane(view.DHTMLMenuNavi())->log,
              QStringList{profil() + QStringLiteral("Content_Navigation.html")});
    EXPECT_EQ(Pane(view.DHTMLMenu())->folders.size(), 2);
    EXPECT_TRUE(view.QMParentSUI()->isHidden());
}

// The content pane fills the height below the navigation pane; the
// background picture keeps its size, centred behind the panes.
TEST_F(QuickMenuPanel, ContentPaneReachesTheBottomOverTheCentredPicture) {
    // Smaller than the background in both directions, so that a stretched or badly centred picture
    // would be noticed.
    QImage bild(120, 80, QImage::Format_RGB32);
    bild.fill(Qt::darkBlue);
    const QString datei = path(QStringLiteral("hintergrund.png"));
    ASSERT_TRUE(bild.save(datei));
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, QuickMenueCls::RegistryKey(),
                             QStringLiteral("QMHGGrafikZk4"), datei);
    const auto* hgPic = view.hintergrund()->findChild<QLabel*>(QStringLiteral("HGPic"));
    ASSERT_NE(hgPic, nullptr);
    // Takes the current size of the background as its measure, so it can run again after each
    // resize. A failing ASSERT in it leaves just the lambda, and the test goes on.
    const auto pruefen = [&](bool baum) {
        const QRect flaeche = view.hintergrund()->rect();
        ASSERT_GT(flaeche.height(), 100);
        EXPECT_EQ(hgPic->size(), QSize(120, 80));
        EXPECT_EQ(hgPic->geometry().center(), flaeche.center());
        if (!baum) return;
        const QRect navi = view.DHTMLMenuNavi()->widget()->geometry();
        const QRect inhalt = view.DHTMLMenuContent()->widget()->geometry();
        // The navigation pane takes the top 30 pixels and the content pane the rest: an area 600
        // high leaves 570 for the content, and one 700 high leaves 670.
        EXPECT_EQ(navi, QRect(0, 0, flaeche.width(), 30));
        EXPECT_EQ(inhalt, QRect(0, 30, flaeche.width(), flaeche.height() - 30));
        EXPECT_TRUE(view.DHTMLMenuContent()->widget()->isVisible());
        EXPECT_TRUE(view.DHTMLMenuNavi()->widget()->isVisible());
    };
    main.show();
    view.InitQuickMenue();
    view.QMggfHer(true);
    QCoreApplication::processEvents();
    pruefen(true);
    main.resize(900, 700);  // the window grows: the panes follow
    QCoreApplication::processEvents();
    pruefen(true);
    Stil(zk::kQMStilKlassisch);  // the classic style: the picture alone
    view.InitQuickMenue();
    view.QMggfHer(true);
    // Resized after the change of style, so that a layout step which still moved or showed the
    // panes would be caught below.
    main.resize(700, 500);
    QCoreApplication::processEvents();
    pruefen(false);
    EXPECT_TRUE(view.DHTMLMenuContent()->widget()->isHidden());
}

TEST_F(QuickMenuPanel, TreeMenuLinks) {
    view.InitQuickMenue();
    main.show();
    // The blank after the colon must not become part of the key.
    view.treeNavigation(QStringLiteral("menu: Zk4_BEA_01"));
    EXPECT_EQ(ran, QStringList{"Anbote"});
    // A followed link starts the timer and locks the panel until the tick. The test calls the tick
    // itself instead of waiting for it.
    EXPECT_TRUE(view.TimerQMHook()->isActive());
    EXPECT_FALSE(view.panel()->isEnabled());
    EXPECT_TRUE(view.hintergrund()->isVisible());  // no window opened: the panes come back
    view.timerQMHookTick();
    EXPECT_TRUE(view.panel()->isEnabled());
    // Program end: no dispatch.
    ran.clear();
    host.log.clear();
    // The key is written in small letters here and still finds its entry. The host log was cleared
    // above, so it must hold "Ende" and nothing more.
    view.treeNavigation(QStringLiteral("menu:zk4_bea_10"));
    EXPECT_EQ(host.log, QStringList{"Ende"});
    view.treeNavigation(QStringLiteral("menu:QMAnpassen"));
    EXPECT_EQ(ran, QStringList{"Anpassen"});
    // "Optionen" while a list window is open: not customised, the user told why, the panes stay.
    ran.clear();
    view.QMggfHer(false);
    host.fenster = 2;
    ASSERT_TRUE(view.hintergrund()->isVisible());
    ui().expectMessage(QStringLiteral("solange kein anderes Fenster geöffnet ist"));
    view.treeNavigation(QStringLiteral("menu:QMAnpassen"));
    ui().verifyAllUsed();
    EXPECT_TRUE(ran.isEmpty());
    EXPECT_TRUE(view.hintergrund()->isVisible());
    // Back to the main window alone, so the count of 2 does not influence the links below.
    host.fenster = 1;
    // Group pages: only plain names of existing files of the installed folder.
    FakePane* content = Pane(view.DHTMLMenuContent());
    content->log.clear();
    // Four addresses, one log entry: the first names an existing page, while the climbing path,
    // the absolute path and the missing file leave the pane where it is.
    view.treeNavigation(QStringLiteral("content:Content_Zk4_VW.html"));
    view.treeNavigation(QStringLiteral("content:../../../etc/passwd"));
    view.treeNavigation(QStringLiteral("content:/etc/passwd"));
    view.treeNavigation(QStringLiteral("content:Content_Fehlt.html"));
    EXPECT_EQ(content->log, QStringList{common() + QStringLiteral("Content_Zk4_VW.html")});
    // In the content pane the key ends before a "?".
    ran.clear();
    view.contentNavigation(QStringLiteral("menu:Zk4_BEA_01?x=1"));
    EXPECT_EQ(ran, QStringList{"Anbote"});
}

TEST_F(QuickMenuPanel, NavigationTabs) {
    view.InitQuickMenue();
    FakePane* content = Pane(view.DHTMLMenuContent());
    content->log.clear();
    view.naviNavigation(QStringLiteral("menu:TAB?ZVPRJ"));
    // The word before the "?" may be in small letters; the tab name after it may not, as the
    // "news" case below shows.
    view.naviNavigation(QStringLiteral("menu:tab?SUPPORT"));
    view.naviNavigation(QStringLiteral("menu:TAB?NEWS"));
    EXPECT_EQ(content->log, (QStringList{profil() + QStringLiteral("Content_Start.html"),
                                         common() + QStringLiteral("Content_Support.html"),
                                         profil() + QStringLiteral("Content_News.html")}));
    // With its page gone, the news tab shows a blank page instead of an address that cannot be
    // loaded.
    QFile::remove(path(QStringLiteral("daten/HTML/Zk4_7/3079/Content_News.html")));
    view.naviNavigation(QStringLiteral("menu:TAB?NEWS"));
    EXPECT_EQ(content->log.last(), QStringLiteral("about:blank"));
    content->log.clear();
    view.naviNavigation(QStringLiteral("menu:TAB?news"));  // small letters: nothing
    // Set by hand, because the back tab decides by the address the pane reports.
    content->current = profil() + QStringLiteral("Content_Start.html");
    view.naviNavigation(QStringLiteral("menu:TAB?ZURUECK"));  // on the start page: nothing
    // A menu key that runs a command in the other two panes has no effect from the navigation
    // pane.
    view.naviNavigation(QStringLiteral("menu:Zk4_BEA_01"));
    EXPECT_TRUE(content->log.isEmpty());
    EXPECT_TRUE(ran.isEmpty());
    content->current = common() + QStringLiteral("Content_Zk4_VW.html");
    view.naviNavigation(QStringLiteral("menu:TAB?ZURUECK"));
    view.naviNavigation(QStringLiteral("menu:TAB?VOR"));
    EXPECT_EQ(content->log, (QStringList{"<zurück>", "<vor>"}));
    // The web tab opens the desktop browser; a partner site shows a blank page.
    view.naviNavigation(QStringLiteral("menu:TAB?WWW"));
    ASSERT_EQ(opener().opened.size(), 1);
    EXPECT_EQ(opener().opened[0], QUrl(QStringLiteral("https://www.velmar.example")));
    // This value replaces the address of the web tab. The host in it differs from the program's
    // own, so the content pane goes blank and the count of opened addresses stays at 1.
    BIBModul01::Reg_SetValue(BIBModul01::HKEY_CURRENT_USER, zk::programIdentity().gCommonKey,
                             QStringLiteral("HTMLURL"),
                             QStringLiteral("https://ads.velmar-partner.example/"));
    view.naviNavigation(QStringLiteral("menu:TAB?WWW"));
    EXPECT_EQ(content->log.last(), QStringLiteral("about:blank"));
    EXPECT_EQ(opener().opened.size(), 1);
}

// A page or mail address that no program of the desktop opens: the user is
// told that no browser (no mail program) was found.
TEST_F(QuickMenuPanel, WithoutABrowserTheWebTabAndLinksSaySo) {
    view.InitQuickMenue();
    // Makes the opener report failure; it still records each attempt, which the count at the end
    // relies on.
    opener().succeeds = false;
    ui().expectMessage(QStringLiteral("kein Browser gefunden"));
    view.naviNavigation(QStringLiteral("menu:TAB?WWW"));
    FakePane* content = Pane(view.DHTMLMenuContent());
    ui().expectMessage(QStringLiteral("kein Browser gefunden"));
    emit content->externalRequested(QUrl(QStringLiteral("https://www.velmar.example/hilfe")));
    ui().expectMessage(QStringLiteral("kein E-Mail-Programm gefunden"));
    emit content->externalRequested(QUrl(QStringLiteral("mailto:info@velmar.example")));
    emit content->externalRequested(QUrl(QStringLiteral("javascript:alert(1)")));  // never opened
    // The web tab, the help page and the mail address make three attempts; the script link would
    // have been a fourth.
    EXPECT_EQ(opener().opened.size(), 3);
}

}  // namespace
