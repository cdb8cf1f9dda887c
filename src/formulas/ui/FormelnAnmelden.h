// The registration of the formula windows with the shell: the auxiliary
// calculation sheet "Tq4BerFrm", the quantity calculation
// "Tq4BermGlVarsFrm", the definition of the global variables
// "GlobVarsDefFrm" and the variables dialog "FormelShowFrm" in the dialog
// registry (in the window gallery: formulas/gallery); for the life of the main window the
// formula service shows its variables dialog (action 30) through the
// registry and gives the keyboard focus back after its message boxes.
#pragma once

namespace zk {
class ShellHooks;
}

void FormelnAnmelden(zk::ShellHooks& shell);
