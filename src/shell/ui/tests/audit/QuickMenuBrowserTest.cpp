// The browser-style quick menu on a loaded main window with its shipped
// pages: the tree-menu pane fills the quick-menu panel, the navigation and
// content panes fill the free area beside it, and each page fills its pane.
//
// Run with --on-display under a real X server (xvfb-run) and --gallery DIR,
// it also saves the main window as the user sees it (QuickMenuBrowser.png in
// the zoom's folder).
#include <QDir>
#include <QEventLoop>
#include <QMdiArea>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include "quickmenu/core/QuickMenueCls.h"
#include "shell/ui/tests/audit/AuditRun.h"
#include "shell/ui/tests/audit/GalleryPages.h"
#include "shell/ui/tests/audit/WindowWalk.h"

namespace QuickMenuBrowserTestDetail {

// The result of `script` in the page of `pane`.
QVariant Js(QWebEngineView& pane, const QString& script) {
    QVariant result;
    QEventLoop loop;
    pane.page()->runJavaScript(script, [&](const QVariant& v) {
        result = v;
        loop.quit();
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

// Waits until `pane` has finished loading its page; false when it never does.
bool Geladen(QWebEngineView& pane) {
    if (!pane.url().isEmpty() && Js(pane, QStringLiteral("document.readyState")).toString() == u"complete")
        return true;
    QSignalSpy fertig(&pane, &QWebEngineView::loadFinished);
    return fertig.wait(20000);
}

// The blocks of the page's body that end short of the body's right edge, or
// the body itself when it ends short of the page (empty: all span the page).
const QString kSchmaleBloecke = QStringLiteral(
    "(function () {"
    "  const b = document.body, r = b.getBoundingClientRect(), s = getComputedStyle(b);"
    "  const aus = [];"
    "  if (Math.abs(r.right + parseFloat(s.marginRight) - document.documentElement.clientWidth) > 1)"
    "    aus.push('BODY');"
    "  const rechts = r.right - parseFloat(s.paddingRight);"
    "  for (const e of b.children) {"
    "    const q = e.getBoundingClientRect();"
    "    if (q.width === 0 || getComputedStyle(e).display !== 'block') continue;"
    "    if (Math.abs(q.right + parseFloat(getComputedStyle(e).marginRight) - rechts) > 1)"
    "      aus.push(e.tagName + '#' + e.id + ' ends at ' + Math.round(q.right) + ' of ' + "
    "Math.round(rechts));"
    "  }"
    "  return aus.join(', ');"
    "})()");

// The rectangle of `w` in the coordinates of `bezug`.
QRect In(const QWidget& w, const QWidget& bezug) { return QRect(w.mapTo(&bezug, QPoint(0, 0)), w.size()); }

class QuickMenuBrowser : public zk::test::WindowWalk {
protected:
    void SetUp() override {
        WindowWalk::SetUp();
        User(QuickMenueCls::RegistryKey(), QStringLiteral("QMStyle"), zk::kQMStilBaum);
    }
    QWebEngineView* Pane(const MDIMain& main, const char* name) {
        return main.findChild<QWebEngineView*>(QString::fromLatin1(name));
    }
};

TEST_F(QuickMenuBrowser, PanesAndPagesFillTheirAreas) {
    MDIMain main;
    ASSERT_TRUE(main.Form_Load());
    main.setGeometry(main.screen()->availableGeometry());
    main.show();
    zk::test::Settle();
    QWebEngineView* menu = Pane(main, "DHTMLMenu");
    QWebEngineView* navi = Pane(main, "DHTMLMenuNavi");
    QWebEngineView* inhalt = Pane(main, "DHTMLMenuContent");
    ASSERT_TRUE(menu && navi && inhalt) << "the browser style makes its three panes";
    for (QWebEngineView* pane : {menu, navi, inhalt}) {
        ASSERT_TRUE(Geladen(*pane)) << pane->objectName().toStdString();
        EXPECT_TRUE(pane->isVisible()) << pane->objectName().toStdString();
    }
    zk::test::Settle();

    // The tree menu fills the panel at the left edge, the other two fill the
    // free area beside it, the navigation across its top.
    const QWidget* panel = main.QMPic();
    ASSERT_TRUE(panel->isVisible());
    const QRect panelFlaeche = In(*panel, main);
    EXPECT_EQ(In(*menu, main).left(), panelFlaeche.left());
    EXPECT_EQ(In(*menu, main).right(), panelFlaeche.right());
    EXPECT_EQ(In(*menu, main).top(), panelFlaeche.top());
    EXPECT_EQ(In(*menu, main).bottom(), panelFlaeche.bottom());
    const QRect freiFlaeche = In(*main.mdiArea()->viewport(), main);
    const QRect n = In(*navi, main), c = In(*inhalt, main);
    EXPECT_EQ(n.left(), freiFlaeche.left());
    EXPECT_EQ(n.right(), freiFlaeche.right());
    EXPECT_EQ(n.top(), freiFlaeche.top());
    EXPECT_EQ(c.left(), freiFlaeche.left());
    EXPECT_EQ(c.right(), freiFlaeche.right());
    EXPECT_EQ(c.top(), n.bottom() + 1);
    EXPECT_EQ(c.bottom(), freiFlaeche.bottom());

    // Each page is as wide as its pane, and what it shows spans the page:
    // no page leaves a strip of its own beside its content.
    for (QWebEngineView* pane : {menu, navi, inhalt}) {
        const std::string name = pane->objectName().toStdString();
        EXPECT_NEAR(Js(*pane, QStringLiteral("window.innerWidth")).toDouble() * pane->zoomFactor(),
                    pane->width(), 1.0)
            << name;
        EXPECT_EQ(Js(*pane, kSchmaleBloecke).toString().toStdString(), "") << name;
    }

    const zk::test::AuditRun& run = zk::test::CurrentAuditRun();
    if (!run.galleryDir.isEmpty()) {
        const QString ordner = zk::test::ZoomFolder(run.galleryDir, run.zoom);
        QDir().mkpath(ordner);
        EXPECT_TRUE(main.grab().save(QDir(ordner).filePath(QStringLiteral("QuickMenuBrowser.png"))));
    }
}

}  // namespace QuickMenuBrowserTestDetail
