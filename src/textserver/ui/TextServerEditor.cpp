#include "textserver/ui/TextServerEditor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>

#include "base/core/TextCatalogue.h"
#include "textserver/core/TextServer.h"
#include "textserver/ui/TextServerFrm.h"
#include "ui/widgets/WindowCentring.h"

namespace zk::textserver {

namespace TextServerEditorDetail {

class EditorWindow : public TextServerWindow {
public:
    explicit EditorWindow(TextServer& server) : frm_(new TextServerFrm(server)) {}
    ~EditorWindow() override { delete frm_.data(); }  // unless a modal parent took it along
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    void Show(const QString& caption) override {
        if (!frm_) return;
        ueberModalemFenster();
        frm_->setWindowTitle(caption.isEmpty() ? zk::Txt(61040) : caption);
        frm_->refresh();
        if (!frm_->isVisible()) zk::UeberHauptfensterZentrieren(*frm_);
        frm_->show();
        frm_->raise();
        frm_->activateWindow();
    }
    void BringToFront() override {
        if (!frm_) return;
        frm_->raise();
        frm_->activateWindow();
    }
    void SetTopmost(bool on) override {
        if (!frm_) return;
        const bool visible = frm_->isVisible();
        frm_->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) frm_->show();  // changing the flags hides the window
    }
    void CloseWindow() override {
        if (frm_) frm_->hide();
    }
    qintptr Handle() const override { return frm_ && frm_->isVisible() ? qintptr(frm_->winId()) : 0; }

    TextServerFrm* frm() const { return frm_.data(); }

private:
    // Opened while a modal window is up (the serial-letter manager), the
    // editor is that window's own window: above it, and it takes the keys
    // and clicks that the modal window keeps from every other window.
    void ueberModalemFenster() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || frm_->isVisible()) return;
        for (const QWidget* w = frm_; w; w = w->parentWidget())
            if (w == modal) return;  // its own window already
        frm_->setParent(modal, frm_->windowFlags() | Qt::Window);
    }

    QPointer<TextServerFrm> frm_;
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
