// The registration of document printing with the shell: the blank-error
// window, the list printouts, the print options and the print-target choice
// "PPAuswahlFrm" of the dialog wrappers in the dialog registry, the command
// of the print-file viewer, and the print engine of the document runs as the lists' document printer for the
// life of the main window.
#pragma once

namespace zk {
class ShellHooks;
}

void DokumentDruckAnmelden(zk::ShellHooks& shell);
