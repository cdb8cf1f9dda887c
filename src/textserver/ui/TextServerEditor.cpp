#include "textserver/ui/TextServerEditor.h"

#include <QCloseEvent>

#include "base/core/TextCatalogue.h"
#include "textserver/core/TextServer.h"
#include "textserver/ui/TextServerFrm.h"

namespace zk::textserver {

namespace TextServerEditorDetail {

class EditorWindow : public TextServerWindow {
public:
    explicit EditorWindow(TextServer& server) : frm_(std::make_unique<TextServerFrm>(server)) {}

    void Show(const QString& caption) override {
        frm_->setWindowTitle(caption.isEmpty() ? zk::Txt(61040) : caption);
        frm_->refresh();
        frm_->show();
    }
    void BringToFront() override {
        frm_->raise();
        frm_->activateWindow();
    }
    void SetTopmost(bool on) override {
        const bool visible = frm_->isVisible();
        frm_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) frm_->show();  // changing the flags hides the window
    }
    void CloseWindow() override { frm_->hide(); }
    qintptr Handle() const override { return frm_->isVisible() ? qintptr(frm_->winId()) : 0; }

    TextServerFrm* frm() const { return frm_.get(); }

private:
    std::unique_ptr<TextServerFrm> frm_;
};

}  // namespace TextServerEditorDetail

TextServerFactory EditorWindowFactory() {
    return TextServerFactory{[](TextServer& server) -> std::unique_ptr<TextServerWindow> {
        return std::make_unique<TextServerEditorDetail::EditorWindow>(server);
    }};
}

TextServerFrm* EditorOf(TextServer& server) {
    auto* w = dynamic_cast<TextServerEditorDetail::EditorWindow*>(server.Window());
    return w ? w->frm() : nullptr;
}

}  // namespace zk::textserver
