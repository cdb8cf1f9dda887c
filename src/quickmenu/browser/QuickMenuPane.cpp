/*
 * Shows the quick menu's web pages and decides for each navigation whether it loads, becomes a
 * signal or is dropped. Navigate2 turns an address text into a URL and starts the load; clicks
 * inside a page come from the engine, which asks acceptNavigationRequest. The program's schemes
 * are registered during static initialisation, because the engine takes new schemes only before
 * the application object exists. The profile is made at first use and shared by the panes, while
 * the folder list belongs to each page; with an empty list no page counts as an own page.
 */
#include "quickmenu/browser/QuickMenuPane.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include "base/core/QuickPak.h"
#include "base/diag/Trace.h"

namespace QuickMenuPaneDetail {

// The program's links never load anything: the panes catch them first.
class RefusingHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
    }
};

// The flag is already used before main(). Its constant start value makes it valid whichever file's
// initialisers run first.
bool& Registered() {
    static bool registered = false;
    return registered;
}

// Before main(): the schemes, the shared contexts the engine needs, and the
// sandbox switch when the program runs as root (the engine's sandbox refuses
// to start then).
[[maybe_unused]] const bool kVorMain = [] {
    zk::RegisterQuickMenuSchemes();
    // Qt reads this attribute when the application object is created, so setting it in main()
    // after that point would have no effect.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The effective user counts here. A value that is already set in the environment is kept,
    // whatever it is.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}();

}  // namespace QuickMenuPaneDetail

namespace zk {

void RegisterQuickMenuSchemes() {
    if (QuickMenuPaneDetail::Registered()) return;
    QuickMenuPaneDetail::Registered() = true;
    for (const char* name : {"menu", "content"}) {
        QWebEngineUrlScheme scheme(name);
        // Path syntax means there is no host part: in "menu:Zk4_BEA_01" all that follows the colon
        // is the path.
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

// The application object must exist at the first call, since it becomes the owner. The profile is
// deleted with it, and pages on the profile have to be gone by then.
QWebEngineProfile* QuickMenuProfile() {
    static QWebEngineProfile* profile = [] {
        auto* p = new QWebEngineProfile(QCoreApplication::instance());  // no storage name: off the record
        auto* handler = new QuickMenuPaneDetail::RefusingHandler(p);
        p->installUrlSchemeHandler("menu", handler);
        p->installUrlSchemeHandler("content", handler);
        return p;
    }();
    return profile;
}

// Blanks and case are levelled so that an unusual spelling such as " me nu :" still meets the
// comparison with "MENU".
QString AdressSchema(const QString& address) {
    const int colon = address.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : Compact(address.left(colon)).toUpper();
}

// Further colons stay in the result: "menu:a:b" gives "a:b".
QString AdressRest(const QString& address) {
    const int colon = address.indexOf(QLatin1Char(':'));
    return colon < 0 ? QString() : address.mid(colon + 1);
}

QUrl AdressUrl(const QString& address) {
    if (AdressSchema(address) == u"FILE") {
        QString rest = AdressRest(address);
        while (rest.startsWith(QStringLiteral("//"))) rest.remove(0, 1);
        return QUrl::fromLocalFile(rest);
    }
    return QUrl(address);
}

QuickMenuPage::QuickMenuPage(QObject* parent) : QWebEnginePage(QuickMenuProfile(), parent) {}

bool QuickMenuPage::isOwnPage(const QUrl& url) const {
    if (!url.isLocalFile()) return false;
    // Cleaning resolves ".." first, so "/a/html/../x.html" is compared as "/a/x.html".
    const QString file = QDir::cleanPath(url.toLocalFile());
    for (const QString& folder : folders_) {
        // A blank entry would turn into the root "/" and match every absolute path.
        if (folder.trimmed().isEmpty()) continue;
        // The closing slash keeps a neighbour such as "/a/html2" from matching "/a/html".
        const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
        if (file.startsWith(root)) return true;
    }
    return false;
}

bool QuickMenuPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    const QString address = url.toString();
    const QString schema = AdressSchema(address);
    // This test comes before the one for the program's own loads, so a "menu:" address does not
    // load even when the program asks for it.
    if (schema == u"MENU" || schema == u"CONTENT") {
        // this->url() is the page now shown, the one that sends the link, and not the target.
        if (isMainFrame && isOwnPage(this->url()))
            emit linkRequested(address);
        else
            emit refused(url);
        return false;
    }
    if (schema == u"ABOUT") return address == u"about:blank";
    // What the program itself loads into a pane (its own load calls) is shown.
    if (type == NavigationTypeTyped && isMainFrame) return true;
    if (url.isLocalFile()) {
        // A file outside the pane's folders, or one that a remote page asks for, is not shown.
        if (isOwnPage(url) &&
            (this->url().isEmpty() || isOwnPage(this->url()) || this->url().scheme() == u"about"))
            return true;
        emit refused(url);
        return false;
    }
    if (schema == u"HTTP" || schema == u"HTTPS") {
        // A web link in the main frame goes out to the desktop browser; a frame inside the page
        // that asks for one is refused.
        if (isMainFrame)
            emit externalRequested(url);
        else
            emit refused(url);
        return false;
    }
    emit refused(url);
    return false;
}

void QuickMenuPage::javaScriptAlert(const QUrl&, const QString& msg) {
    BIBModul01::Trace1(QStringLiteral("DHTMLMenu"), QStringLiteral("javaScriptAlert: {1}"), msg, 4);
}

bool QuickMenuPage::javaScriptConfirm(const QUrl&, const QString& msg) {
    BIBModul01::Trace1(QStringLiteral("DHTMLMenu"), QStringLiteral("javaScriptConfirm: {1}"), msg, 4);
    // The script gets the answer it would get from a cancelled dialog, without waiting.
    return false;
}

bool QuickMenuPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) { return false; }

QuickMenuPane::QuickMenuPane(const QString& name, QWidget* parent)
    : QWebEngineView(parent), page_(new QuickMenuPage(this)) {
    setObjectName(name);
    setPage(page_);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void QuickMenuPane::Navigate2(const QString& address) {
    BIBModul01::Trace1(QStringLiteral("DHTMLMenu"), QStringLiteral("WEBBrowserNavigate2: '{1}'"), address, 3);
    // The load runs on after this call, so the closing trace line does not mean that the page is
    // there.
    load(AdressUrl(address));
    BIBModul01::Trace(QStringLiteral("DHTMLMenu"), QStringLiteral("~WEBBrowserNavigate2"), 3);
}

QString QuickMenuPane::currentAddress() const { return url().toString(); }

}  // namespace zk
