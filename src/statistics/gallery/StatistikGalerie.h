// The statistics windows in the window gallery, with sample data.
#pragma once

namespace zk {
class ShellHooks;
}

void StatistikGalerie(zk::ShellHooks& shell);
