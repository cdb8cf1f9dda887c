// The main window's side of the subsystems' registration: the shell they
// register with (ShellHooks), made by the main window with its own hooks,
// its status-bar font and the font size of its quick-menu panel. What the
// subsystems keep goes when this object goes, the last kept first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "shell/hooks/ShellHooks.h"

namespace zk {

class MainWindowShell : public ShellHooks {
public:
    MainWindowShell(MainWindowHooks& window, std::function<void(const QString&)> setStatusFont,
                    std::function<float()> panelFontSize);
    ~MainWindowShell() override;
    MainWindowShell(const MainWindowShell&) = delete;
    MainWindowShell& operator=(const MainWindowShell&) = delete;

    ShellCommands& commands() override;
    DialogRegistry& dialogs() override;
    WindowGallery& gallery() override;
    MainWindowHooks& mainWindow() override { return window_; }
    // The help page of ours in the desktop's browser (FensterHilfeZeigen).
    void showHelp(const QString& window) override;
    void setStatusFont(const QString& family) override { setStatusFont_(family); }
    float panelFontSize() const override { return panelFontSize_(); }
    void keep(std::unique_ptr<Installed> installed) override { kept_.push_back(std::move(installed)); }

private:
    MainWindowHooks& window_;
    std::function<void(const QString&)> setStatusFont_;
    std::function<float()> panelFontSize_;
    std::vector<std::unique_ptr<Installed>> kept_;
};

}  // namespace zk
