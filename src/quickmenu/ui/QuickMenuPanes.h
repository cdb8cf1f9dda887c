// The three browser panes as the quick menu drives them: navigate, go back
// and forward, show and hide. The view creates them through a factory, so
// that the classic style needs no browser engine and tests use their own.
#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace zk {

class QuickMenuPaneIf : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The widget of the pane.
    virtual QWidget* widget() = 0;
    virtual void Navigate2(const QString& address) = 0;
    virtual void GoBack() = 0;
    virtual void GoForward() = 0;
    virtual QString currentAddress() const = 0;
    // The folders whose pages may use the program's links.
    virtual void setAllowedFolders(const QStringList& folders) = 0;

signals:
    void linkRequested(const QString& address);
    void externalRequested(const QUrl& url);
};

// Makes a pane named "DHTMLMenu", "DHTMLMenuContent" or "DHTMLMenuNavi".
using QuickMenuPaneFactory = std::function<QuickMenuPaneIf*(const QString& name, QWidget* parent)>;

// The browser panes of the engine.
QuickMenuPaneIf* BrowserPane(const QString& name, QWidget* parent);

}  // namespace zk
