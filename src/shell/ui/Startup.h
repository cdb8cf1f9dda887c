// The start-up of the program: the run's identity, tracing, the splash, the
// checks of the environment, the main window, and the event loop.
#pragma once

class QApplication;

namespace modZk4_01 {

// Runs the program; the result is the process's exit code. Refusals of the
// checks end it before any data file is opened.
int Main(QApplication& app);

// Fixes the run's identity: program name, file base name and the three
// registry roots from the major version. The maker-internal mode is read
// once the subsystems have registered (kInternalModeCommand).
void IdentitaetSetzen();

}  // namespace modZk4_01
