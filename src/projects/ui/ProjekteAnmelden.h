// The registration of the projects subsystem with the shell.
//
// Registers the commands of the main menu and the quick menu that open the
// project windows ("Zk4AnlegenFrm", "Zk4ProjVerwFrm"), the conversion of
// generation-2 project files ("Zk4V2toV3Cls"), the access-data window that
// the options dialog opens by its name ("Opt_BDBZugangFrm"), and the
// start-up's steps of the projects (kLastProjectCommand,
// kRestoreLeftoversCommand). What the
// project windows ask of the main window goes through its service
// (ProjekteFenster.h).
#pragma once

namespace zk {
class ShellHooks;
}

void ProjekteAnmelden(zk::ShellHooks& shell);
