/*
 * Runs a real web view on small pages and checks which clicks reach the program as signals, which
 * requests are refused and what the finished menu page shows. Load and SetHtml wait until the
 * engine is done, and Js runs a script in the page and waits for its value. Page and program talk
 * asynchronously, so the tests create their signal spies before the action that triggers the
 * signal. The address test at the end needs neither pane nor page.
 */
#include <QDir>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>
#include <QVariant>
#include <QWebEngineProfile>

#include "base/core/FolderSettings.h"
#include "quickmenu/browser/QuickMenuPane.h"
#include "quickmenu/core/QuickMenueCls.h"
#include "quickmenu/core/tests/QuickMenuFixture.h"
#include "testsupport/SourceTree.h"

namespace {

// The tree test uses this as the program folder, so that the installed menu files are taken from
// the source tree.
const QString kResources = zk::test::SourcePath(ZK_TEST_DATA_DIR "/../../../../../resources/");

// One link of each kind: "menu:", "content:" and a web address. The scripts in the tests find them
// by the ids l, c and w.
const QByteArray kSeite =
    "<!DOCTYPE html><html><body><a id='l' href='menu:Zk4_BEA_01'>Anbote</a>"
    "<a id='c' href='content:Content_Zk4_VW.html'>VW</a>"
    "<a id='w' href='https://www.velmar.example/'>Web</a></body></html>";

class BrowserPanes : public zk::test::QuickMenuFixture {
protected:
    BrowserPanes() : pane(QStringLiteral("DHTMLMenu")) {
        // Pages written into the fixture's folder count as own pages, unless a test sets another
        // list.
        pane.quickMenuPage()->setAllowedFolders({folder()});
        pane.resize(400, 300);
    }
    bool Load(const QUrl& url) {
        QSignalSpy done(&pane, &QWebEngineView::loadFinished);
        pane.load(url);
        // False means either that 20 seconds passed or that the engine reported a failed load. The
        // arguments are read after a successful wait, as the spy is empty otherwise.
        return done.wait(20000) && done.first().first().toBool();
    }
    // The base becomes the address of the page, which lets a test show a "remote" page without a
    // network. The result tells that loading ended, not that it succeeded.
    bool SetHtml(const QByteArray& html, const QUrl& base) {
        QSignalSpy done(&pane, &QWebEngineView::loadFinished);
        pane.setHtml(QString::fromUtf8(html), base);
        return done.wait(20000);
    }
    // runJavaScript answers through a callback, so a local event loop turns it into a blocking
    // call. If no answer comes within 20 seconds, the result is an invalid QVariant.
    QVariant Js(const QString& script) {
        QVariant result;
        QEventLoop loop;
        pane.page()->runJavaScript(script, [&](const QVariant& v) {
            result = v;
            loop.quit();
        });
        // The loop is also the timer's receiver, so a timer that is still pending is dropped when
        // the loop goes out of scope.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    zk::QuickMenuPane pane;
};

TEST_F(BrowserPanes, MenuLinkOfALocalPageReachesTheProgramButNotOfARemotePage) {
    zk::test::WriteFile(path(QStringLiteral("seite.html")), kSeite);
    ASSERT_TRUE(Load(QUrl::fromLocalFile(path(QStringLiteral("seite.html")))));
    QSignalSpy links(pane.quickMenuPage(), &zk::QuickMenuPage::linkRequested);
    QSignalSpy refused(pane.quickMenuPage(), &zk::QuickMenuPage::refused);
    QSignalSpy external(pane.quickMenuPage(), &zk::QuickMenuPage::externalRequested);
    Js(QStringLiteral("document.getElementById('l').click()"));
    // The signal may already have come while Js ran its event loop. wait() looks for a new
    // emission, so without the count test it could run into its time limit although the link had
    // arrived.
    ASSERT_TRUE(links.count() > 0 || links.wait(10000));
    // takeFirst empties the spy, so the next count stands for the next click.
    EXPECT_EQ(links.takeFirst().first().toString(), QStringLiteral("menu:Zk4_BEA_01"));
    Js(QStringLiteral("document.getElementById('c').click()"));
    ASSERT_TRUE(links.count() > 0 || links.wait(10000));
    EXPECT_EQ(links.takeFirst().first().toString(), QStringLiteral("content:Content_Zk4_VW.html"));
    Js(QStringLiteral("document.getElementById('w').click()"));
    ASSERT_TRUE(external.count() > 0 || external.wait(10000));
    EXPECT_EQ(external.first().first().toUrl(), QUrl(QStringLiteral("https://www.velmar.example/")));
    EXPECT_TRUE(pane.url().isLocalFile());  // the pane stayed on its page

    // The same page as a remote page gets no command rights.
    ASSERT_TRUE(SetHtml(kSeite, QUrl(QStringLiteral("https://remote.example/"))));
    // The engine refuses the program's schemes to remote pages, or the pane
    // does; either way nothing reaches the program. The web link clicked
    // after it shows that the click has been dealt with.
    external.clear();
    // Both clicks sit in one script, which fixes their order.
    Js(QStringLiteral("document.getElementById('l').click(); document.getElementById('w').click()"));
    ASSERT_TRUE(external.count() > 0 || external.wait(10000));
    EXPECT_EQ(links.count(), 0);
    // A local page outside the pane's folders neither.
    const QString fremd =
        QDir::tempPath() + QStringLiteral("/zk-qm-fremd-%1.html").arg(QCoreApplication::applicationPid());
    // The process id in the file name keeps test runs at the same time apart.
    zk::test::WriteFile(fremd, kSeite);
    // The list is replaced by a subfolder, so the page just written lies outside it. The check
    // asks isOwnPage directly and loads nothing.
    pane.quickMenuPage()->setAllowedFolders({path(QStringLiteral("eigen"))});
    EXPECT_FALSE(pane.quickMenuPage()->isOwnPage(QUrl::fromLocalFile(fremd)));
    QFile::remove(fremd);
}

TEST_F(BrowserPanes, RemoteFrameInsideAnOwnPageIsNeverLoaded) {
    // A remote frame could otherwise send the program's links from a page the
    // pane trusts; it is refused before it loads, and its link never arrives.
    zk::test::WriteFile(path(QStringLiteral("rahmen.html")),
                        "<!DOCTYPE html><html><body>"
                        "<iframe src='https://remote.example/fremd.html'></iframe>"
                        "</body></html>");
    QSignalSpy links(pane.quickMenuPage(), &zk::QuickMenuPage::linkRequested);
    // Both spies must exist before the load, because the frame is refused while the page around it
    // is still loading.
    QSignalSpy refused(pane.quickMenuPage(), &zk::QuickMenuPage::refused);
    // The load succeeds all the same: a refused inner frame does not fail the main page.
    ASSERT_TRUE(Load(QUrl::fromLocalFile(path(QStringLiteral("rahmen.html")))));
    ASSERT_TRUE(refused.count() > 0 || refused.wait(10000));
    EXPECT_EQ(refused.first().first().toUrl(), QUrl(QStringLiteral("https://remote.example/fremd.html")));
    EXPECT_EQ(links.count(), 0);
}

TEST_F(BrowserPanes, RightButtonOpensNoContextMenu) {
    EXPECT_EQ(pane.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(pane.quickMenuPage()->profile()->isOffTheRecord(), true);
}

// A dialog would hold up the script and with it the end of the load, so Load would run into its
// time limit.
TEST_F(BrowserPanes, AlertsAndPromptsNeverBlock) {
    zk::test::WriteFile(path(QStringLiteral("a.html")),
                        "<html><body><script>alert('x'); var c = confirm('y');"
                        "</script></body></html>");
    ASSERT_TRUE(Load(QUrl::fromLocalFile(path(QStringLiteral("a.html")))));
    // The page declares c as a global variable, which is why a later script can still read the
    // answer of confirm.
    EXPECT_EQ(Js(QStringLiteral("c")).toBool(), false);
}

TEST_F(BrowserPanes, TreeShowsEveryVisibleItemOfTheDefaultModel) {
    // The installed template files are looked up below this folder, so it has to be set before the
    // model is created.
    zk::folderSettings().glExePf = QDir::cleanPath(kResources) + u'/';
    // The customise entry comes first, since the script puts it before the groups and takes it
    // from no table.
    QStringList erwartet{QStringLiteral("menu:QMAnpassen")};
    {
        QuickMenueCls m;
        m.CreateArrays(true);
        // Groups 0 to 2 are read in the order in which the script writes them, with the same
        // condition as MakeQMChild, so the list can be compared with the page link by link.
        for (int g = 0; g < 3; ++g)
            for (const zk::QMEintrag& e : m.eintraege(g))
                if (e.available && e.visible) erwartet << QStringLiteral("menu:") + e.key;
    }
    const QString datei = DHTMLMenu::HTMLMenuFile(true);
    // An empty name would mean that the user's folder is missing or holds no files.
    ASSERT_FALSE(datei.isEmpty());
    pane.quickMenuPage()->setAllowedFolders(
        {DHTMLMenu::GetProfilePath(DHTMLMenu::CSIDL_LOCAL_APPDATA, false)});
    ASSERT_TRUE(Load(zk::AdressUrl(datei)));
    // querySelectorAll returns the links in document order, so the comparison covers the order as
    // well as the contents.
    const QStringList links =
        Js(QStringLiteral(
               "Array.from(document.querySelectorAll('a.qm-item')).map(a => a.getAttribute('href'))"))
            .toStringList();
    EXPECT_EQ(links, erwartet);
    const QStringList gruppen =
        Js(QStringLiteral(
               "Array.from(document.querySelectorAll('a.qm-head .qm-caption')).map(a => a.textContent)"))
            .toStringList();
    EXPECT_EQ(gruppen, (QStringList{"Bearbeiten", "Verwaltung", "Verknüpfungen"}));
    // The three "&nbsp;" of the title row arrive in the page as U+00A0, not as ordinary blanks.
    EXPECT_EQ(Js(QStringLiteral("document.querySelector('.qm-title').textContent")).toString(),
              QStringLiteral("\u00a0\u00a0\u00a0Velmar Ferrox"));
    // The pictures the rows name are installed.
    EXPECT_TRUE(Js(QStringLiteral("Array.from(document.images).every(i => i.complete && i.naturalWidth > 0)"))
                    .toBool());
    QSignalSpy links2(pane.quickMenuPage(), &zk::QuickMenuPage::linkRequested);
    // The click goes through a link that the menu script itself has built, which covers the way
    // from the table to the signal.
    Js(QStringLiteral("document.querySelector('a[href=\"menu:Zk4_VW_03\"]').click()"));
    ASSERT_TRUE(links2.count() > 0 || links2.wait(10000));
    EXPECT_EQ(links2.first().first().toString(), QStringLiteral("menu:Zk4_VW_03"));
}

TEST(BrowserAddresses, SchemeAndFileAddresses) {
    EXPECT_EQ(zk::AdressSchema(QStringLiteral(" me nu :Zk4_BEA_01")), QStringLiteral("MENU"));
    EXPECT_EQ(zk::AdressSchema(QStringLiteral("ohne")), QString());
    // A question mark after the colon is not split off as a query; it stays in the rest.
    EXPECT_EQ(zk::AdressRest(QStringLiteral("menu:TAB?NEWS")), QStringLiteral("TAB?NEWS"));
    // The blank in the path has to survive the conversion.
    EXPECT_EQ(zk::AdressUrl(QStringLiteral("FILE:///home/a b/x.html")),
              QUrl::fromLocalFile(QStringLiteral("/home/a b/x.html")));
}

}  // namespace
