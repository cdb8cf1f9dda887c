// Opening web and mail addresses with the desktop's programs.
//
// Only http, https and mailto addresses are handed on. Tests install a
// recording opener so that no browser or mail program ever starts.
#pragma once

#include <QUrl>

#include "base/core/ProcessWide.h"

namespace zk {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Hands the address to the desktop; false when refused or failed.
    virtual bool open(const QUrl& url);

    static DesktopOpener& current() { return ProcessWide<DesktopOpener>::get(); }
};

// True for http, https and mailto addresses.
bool IstErlaubteAdresse(const QUrl& url);

}  // namespace zk
