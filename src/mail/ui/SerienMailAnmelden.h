// Registration of the serial e-mail windows: the mail window of the
// serial-letter manager (ADRMailFrm), its authentication dialog
// (ADRMailOptFrm) and the e-mail signature of the options dialog
// (frmEMailSignatur), and the messaging answer for the life of the main
// window.
#pragma once

namespace zk {
class ShellHooks;
}

void SerienMailAnmelden(zk::ShellHooks& shell);
