// The registration of the statistics with the shell: the sums window and the
// statistics print window of the document lists in the dialog registry, and
// the legend of the article statistics.
#pragma once

namespace zk {
class ShellHooks;
}

void StatistikAnmelden(zk::ShellHooks& shell);
