// The editor window of a text server, as the server's core sees it, and the
// factory that the program installs to make one. Without an installed
// factory a server has no window (a run that only merges, a test).
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "base/core/ProcessWide.h"

namespace zk::textserver {

class TextServer;

class TextServerWindow {
public:
    virtual ~TextServerWindow() = default;
    virtual void Show(const QString& caption) = 0;
    // Brings the window to the foreground.
    virtual void BringToFront() = 0;
    // Keeps the window above the others while a dialog asks the user.
    virtual void SetTopmost(bool on) = 0;
    virtual void CloseWindow() = 0;
    // An identifier of the window for placing others beside it; 0 when hidden.
    virtual qintptr Handle() const = 0;
};

// What the shell installs: how a server gets its window.
struct TextServerFactory {
    std::function<std::unique_ptr<TextServerWindow>(TextServer&)> makeWindow;
};

inline TextServerFactory& InstalledTextServerFactory() { return ProcessWide<TextServerFactory>::get(); }

}  // namespace zk::textserver
