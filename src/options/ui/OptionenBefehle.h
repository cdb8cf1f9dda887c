// The menu command of the options subsystem: the options dialog ("Optionen5Frm").
#pragma once

#include "options/core/Optionen5Logik.h"

namespace OptionenBefehle {

// Registers the command with the shell's command table; `haupt` gives the
// dialog the main window's quick menu and status-bar font.
void Anmelden(const OptionenHauptfenster& haupt);

}  // namespace OptionenBefehle
