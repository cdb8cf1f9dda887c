/*
 * Wraps the engine's pane class behind the pane interface, so that the quick menu view works with
 * three panes without knowing the engine. Calls pass straight through to the wrapped pane, and
 * link signals of its page come back as signals of the interface.
 */
#include "quickmenu/ui/QuickMenuPanes.h"

#include "quickmenu/browser/QuickMenuPane.h"

namespace QuickMenuPanesDetail {

class Adapter : public zk::QuickMenuPaneIf {
public:
    Adapter(const QString& name, QWidget* parent)
        : zk::QuickMenuPaneIf(parent), pane_(new zk::QuickMenuPane(name, parent)) {
        setObjectName(name);
        // Relays signal to signal, so a listener connects to the interface alone and gets the
        // address unchanged.
        connect(pane_->quickMenuPage(), &zk::QuickMenuPage::linkRequested, this,
                &QuickMenuPaneIf::linkRequested);
        connect(pane_->quickMenuPage(), &zk::QuickMenuPage::externalRequested, this,
                &QuickMenuPaneIf::externalRequested);
    }
    QWidget* widget() override { return pane_; }
    void Navigate2(const QString& address) override { pane_->Navigate2(address); }
    void GoBack() override { pane_->back(); }
    void GoForward() override { pane_->forward(); }
    QString currentAddress() const override { return pane_->currentAddress(); }
    void setAllowedFolders(const QStringList& folders) override {
        pane_->quickMenuPage()->setAllowedFolders(folders);
    }

private:
    zk::QuickMenuPane* pane_;
};

}  // namespace QuickMenuPanesDetail

namespace zk {

QuickMenuPaneIf* BrowserPane(const QString& name, QWidget* parent) {
    return new QuickMenuPanesDetail::Adapter(name, parent);
}

}  // namespace zk
