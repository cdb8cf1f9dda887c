// What the text-module windows ask of the main window (through its service,
// shell/hooks/MainWindowService.h), and how the directory window is shown.
#pragma once

#include <QString>

namespace TexteFenster {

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
