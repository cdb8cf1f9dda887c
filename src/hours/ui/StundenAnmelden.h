// The registration of the hour reports and personnel with the shell: the
// record routines of every further exchange kind and the making of the
// personnel file, installed for the office exchange, and the array viewer
// as the chooser of the selection windows of persons and BAS entries.
#pragma once

namespace zk {
class ShellHooks;
}

void StundenAnmelden(zk::ShellHooks& shell);
