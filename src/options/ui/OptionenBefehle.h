// The menu commands of the options subsystem: the options dialog
// ("Optionen5Frm") and the generation-2 conversion ("Zk4V2toV3Cls").
#pragma once

#include "options/core/Optionen5Logik.h"

namespace OptionenBefehle {

// Registers both commands with the shell's command table and the
// access-data window with the dialog registry; `haupt` gives
// the dialog the main window's quick menu and status-bar font.
void Anmelden(const OptionenHauptfenster& haupt);

// The conversion command: converts the current project (gProjekt) with
// the progress window.
void V2toV3Konvertieren();

}  // namespace OptionenBefehle
