// The quick menu in the main window: the quick-menu panel (QMPic) with the
// classic group bar or the tree-menu pane, and the background panel
// (Pic4Hintergrund) with the background picture, the navigation pane and
// the content pane. Items chosen in either style go to the dispatch.
//
// The main window places the two panels (panel() at the left edge,
// hintergrund() over the free area) and forwards its quick-menu members
// (InitQuickMenue, QMggfHer, QMggfWeg, QMEnabled, QMBaumExpand) here.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "quickmenu/core/QuickMenuDispatch.h"
#include "quickmenu/ui/QuickMenuPanes.h"
#include "shell/hooks/QuickMenuPanels.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QTimer;
class QToolBox;
class QWidget;

namespace zk {

class QuickMenuView : public QObject, public QuickMenuPanels {
    Q_OBJECT
public:
    // `factory` makes the browser panes (default: the engine's), created
    // only once the tree style is shown.
    explicit QuickMenuView(QuickMenuHost& host, QWidget* parent, QuickMenuPaneFactory factory = BrowserPane);
    ~QuickMenuView() override;

    QWidget* panel() const override { return qmPic_; }              // QMPic
    QWidget* hintergrund() const override { return hintergrund_; }  // Pic4Hintergrund
    QToolBox* QMParentSUI() const { return parentSUI_; }
    QListWidget* QMChildSUI(int i) const { return childSUI_[i]; }
    QuickMenuPaneIf* DHTMLMenu() const { return menu_; }
    QuickMenuPaneIf* DHTMLMenuContent() const { return content_; }
    QuickMenuPaneIf* DHTMLMenuNavi() const { return navi_; }
    QTimer* TimerQMHook() const { return timerQMHook_; }
    QuickMenuDispatch& dispatch() { return dispatch_; }

    void InitQuickMenue() override;
    void QMggfHer(bool doNotCheckFormsCount) override;
    void QMggfWeg() override;
    void QMEnabled(bool einAus) override;
    void QMBaumExpand(int) override {}

    bool panelShown() const override { return shown_; }
    void setPanelShown(bool on) override { shown_ = on; }  // the status bar's switch
    bool QMAnpassenMoeglich() const override { return dispatch_.QMAnpassenMoeglich(); }
    void QMAnpassen(int art) override { dispatch_.QMAnpassen(static_cast<qint16>(art)); }
    void WartungsAnboteStarten() override { dispatch_.WartungsAnboteStarten(); }
    void AddQMAbortHandler(QMAbortHandler& window) override { dispatch_.AddQMAbortHandler(window); }
    void RemoveQMAbortHandler(QMAbortHandler& window) override { dispatch_.RemoveQMAbortHandler(window); }
    bool keptOnTop() const { return onTop_; }
    const QString& style() const { return style_; }
    bool klassisch() const;

    // The panes' navigation handlers (a link the pane caught).
    void treeNavigation(const QString& address);
    void contentNavigation(const QString& address);
    void naviNavigation(const QString& address);
    // End of a tree-menu item call.
    void timerQMHookTick();
    // Classic item call: a button on an item panel, a click on an entry.
    void classicMouseButton(int button);
    void classicItemClick(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QMStilAnzeigen();
    void panesAnlegen();
    void setVisible(QuickMenuPaneIf* pane, bool on);
    bool isVisible(QuickMenuPaneIf* pane) const;
    void openExternal(const QUrl& url);
    static bool istProgrammende(const QString& key);

    QuickMenuHost& host_;
    QuickMenuDispatch dispatch_;
    QuickMenuPaneFactory factory_;
    QWidget* qmPic_;
    QWidget* hintergrund_;
    QLabel* hgPic_;
    QToolBox* parentSUI_;
    QListWidget* childSUI_[3];
    QuickMenuPaneIf* menu_ = nullptr;
    QuickMenuPaneIf* content_ = nullptr;
    QuickMenuPaneIf* navi_ = nullptr;
    QTimer* timerQMHook_;
    bool shown_ = true;
    bool onTop_ = true;
    QString style_;
    bool leftButton_ = false;
    QPointer<QWidget> focusToRestore_;
};

}  // namespace zk
