// The menu command of the options subsystem: the options dialog ("Optionen5Frm").
#pragma once

#include <memory>

#include <QObject>

#include "options/core/Optionen5Logik.h"

namespace OptionenBefehle {

// Registers the command with the shell's command table; `haupt` gives the
// dialog the main window's quick menu and status-bar font.
void Anmelden(const OptionenHauptfenster& haupt);

// The dialog loaded as the command opens it, with the desktop's fonts, not
// yet shown (for the window gallery).
std::unique_ptr<QObject> Fenster(const OptionenHauptfenster& haupt);

}  // namespace OptionenBefehle
