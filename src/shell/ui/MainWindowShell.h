// The main window's side of the subsystems' registration: the shell they
// register with (ShellHooks), made by the main window with its own hooks,
// the area of its child windows, its status-bar font and the font size of
// its quick-menu panel. For as long as it lasts it is also the main window's
// service to the subsystems' windows (MainWindowService). What the
// subsystems keep goes when this object goes, the last kept first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/MainWindowService.h"
#include "shell/hooks/ShellHooks.h"

namespace zk {

class MainWindowShell : public ShellHooks, public MainWindowService {
public:
    MainWindowShell(MainWindowHooks& window, QMdiArea* area,
                    std::function<void(const QString&)> setStatusFont, std::function<float()> panelFontSize);
    ~MainWindowShell() override;
    MainWindowShell(const MainWindowShell&) = delete;
    MainWindowShell& operator=(const MainWindowShell&) = delete;

    // ShellHooks.
    ShellCommands& commands() override;
    DialogRegistry& dialogs() override;
    WindowGallery& gallery() override;
    MainWindowHooks& mainWindow() override { return window_; }
    void setStatusFont(const QString& family) override { setStatusFont_(family); }
    float panelFontSize() const override { return panelFontSize_(); }
    void keep(std::unique_ptr<Installed> installed) override { kept_.push_back(std::move(installed)); }

    // MainWindowService. The help is the page of ours in the desktop's
    // browser (FensterHilfeZeigen).
    void hilfe(const QString& fenster) override;
    void QMggfWeg() override;
    void QMggfHer() override;
    void projektGeaendert() override;
    QMdiArea* fensterFlaeche() const override { return area_; }
    bool hauptfensterSchliesst() const override { return window_.schliesstGerade(); }

private:
    MainWindowHooks& window_;
    QMdiArea* area_;
    std::function<void(const QString&)> setStatusFont_;
    std::function<float()> panelFontSize_;
    std::vector<std::unique_ptr<Installed>> kept_;
    MainWindowServiceSlot::Borrow asService_{*this};
};

}  // namespace zk
