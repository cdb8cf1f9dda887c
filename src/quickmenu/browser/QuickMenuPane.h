// The browser panes of the quick menu: the tree-menu pane, the content pane
// and the navigation pane, each a web view on a page that keeps the
// program's link schemes ("menu:", "content:") to the program's own pages.
//
// A pane follows a "menu:" or "content:" link only when the page's main
// frame asks and the page is a local file below one of the pane's own
// folders (the user's HTML profile folder and the installed HTML folder);
// such links never navigate, they are reported by linkRequested. Remote
// pages open in the desktop browser (externalRequested), local files outside
// the folders and other schemes are refused. What the program itself loads
// into a pane is shown. The right mouse button opens no context menu.
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

class QWebEngineProfile;

namespace zk {

// Registers the "menu" and "content" schemes with the browser engine. Runs
// by itself before main() in every program that links the panes; calling it
// again does nothing.
void RegisterQuickMenuSchemes();

// The profile of all panes: off the record (nothing stored), with the
// handlers of the program's schemes installed.
QWebEngineProfile* QuickMenuProfile();

class QuickMenuPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit QuickMenuPage(QObject* parent = nullptr);

    // The folders whose local pages may use the program's links.
    void setAllowedFolders(const QStringList& folders) { folders_ = folders; }
    const QStringList& allowedFolders() const { return folders_; }
    // True when `url` is a local file below one of the allowed folders.
    bool isOwnPage(const QUrl& url) const;

signals:
    // A "menu:" or "content:" address from an own page (the full address text).
    void linkRequested(const QString& address);
    // A web address asked for in the pane.
    void externalRequested(const QUrl& url);
    // A navigation that was refused (for tests and tracing).
    void refused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& msg) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& msg, const QString& defaultValue,
                          QString* result) override;

private:
    QStringList folders_;
};

class QuickMenuPane : public QWebEngineView {
    Q_OBJECT
public:
    explicit QuickMenuPane(const QString& name, QWidget* parent = nullptr);

    QuickMenuPage* quickMenuPage() const { return page_; }
    // Navigates to an address as the program's routines write it ("FILE://..."
    // for files, "about:blank"); returns at once.
    void Navigate2(const QString& address);
    QString currentAddress() const;

private:
    QuickMenuPage* page_;
};

// The scheme of an address as the panes compare it: the text before the
// first colon, blanks removed, upper case; empty without a colon.
QString AdressSchema(const QString& address);
// The text after the first colon.
QString AdressRest(const QString& address);
// An address of the program's routines as a URL ("FILE://" paths included).
QUrl AdressUrl(const QString& address);

}  // namespace zk
