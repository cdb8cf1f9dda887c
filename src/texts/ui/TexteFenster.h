// What the text-module windows call back in the main window, installed by
// their registration (TexteAnmelden) for the life of the main window, and
// how the directory window is shown.
#pragma once

#include <functional>

#include <QString>

#include "base/core/ProcessWide.h"

namespace TexteFenster {

struct Verbindungen {
    std::function<void(const QString& fenster)> hilfe;  // the help topic of a window (its class name)
    std::function<void()> QMggfWeg;                     // hides the quick-menu panel if appropriate
    std::function<void()> QMggfHer;                     // shows it again if appropriate
};
using VerbindungenSlot = zk::ProcessWide<Verbindungen>;

// Opens the help of `fenster` when the main window offers help.
void HilfeZeigen(const QString& fenster);
// The quick-menu panel hidden while the directory window is open, and back.
void SchnellmenueWeg();
void SchnellmenueHer();

// Shows the directory window: one instance in the main window, brought to
// the front when it is open; run as a modal window where there is no main
// window.
void VerzeichnisZeigen();

}  // namespace TexteFenster
