// The registration of the statistics with the shell: the sums window of the
// document lists in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void StatistikAnmelden(zk::ShellHooks& shell);
