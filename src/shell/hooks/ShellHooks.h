// What the shell offers a subsystem when it registers: the tables its
// commands and windows go into, and the few parts of the main window the
// registration itself needs. What the subsystem's windows ask of the main
// window later (help, quick-menu panel, window area) goes through the main
// window's service (MainWindowService.h).
//
// Each subsystem with windows has one registration function in its own `ui`
// folder (for example AdressenAnmelden(ShellHooks&)), named in its manifest;
// the main window calls them all through the list the build makes from the
// manifests (SubsystemList.cpp), then each subsystem's function that resolves
// what depends on others, before it builds its menus, so that the entries of
// registered commands come up enabled. The order of the list carries no
// meaning: a registration asks nothing of another subsystem. What a
// subsystem installs for its windows lasts as long as the main window: it
// hands it to keep() or install().
#pragma once

#include <memory>
#include <utility>

#include <QString>

#include "base/core/ProcessWide.h"

namespace zk {

class DialogRegistry;
class MainWindowHooks;
class ShellCommands;
class WindowGallery;

class ShellHooks {
public:
    // Something a subsystem installed that ends with the main window.
    class Installed {
    public:
        virtual ~Installed() = default;
    };

    virtual ~ShellHooks() = default;

    // The commands that menus, the quick menu and the status bar run by name.
    virtual ShellCommands& commands() = 0;
    // The windows that the dialog wrappers and other windows open by class name.
    virtual DialogRegistry& dialogs() = 0;
    // The windows of the layout audit and the gallery: each window the
    // subsystem shows, with a factory that fills it with sample values.
    virtual WindowGallery& gallery() = 0;
    // The main window's quick menu, menu rules and program end.
    virtual MainWindowHooks& mainWindow() = 0;
    // The font family of the status bar (the options dialog changes it).
    virtual void setStatusFont(const QString& family) = 0;
    // The point size of the quick-menu panel's font; the panel is made once
    // every subsystem has registered, so ask for it when it is needed.
    virtual float panelFontSize() const = 0;
    // Keeps `installed` until the main window goes; the last kept goes first.
    virtual void keep(std::unique_ptr<Installed> installed) = 0;

    // Installs `value` as the process-wide instance of its type
    // (ProcessWide<T>) until the main window goes.
    template <class T>
    void install(T value) {
        keep(std::make_unique<InstalledValue<T>>(std::move(value)));
    }

private:
    template <class T>
    class InstalledValue : public Installed {
    public:
        explicit InstalledValue(T value) : value_(std::move(value)), borrow_(value_) {}

    private:
        T value_;
        typename ProcessWide<T>::Borrow borrow_;
    };
};

}  // namespace zk
