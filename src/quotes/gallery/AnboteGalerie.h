// The quote and order windows in the window gallery, each with sample data
// in a project folder that lives as long as the window showing it.
#pragma once

namespace zk {
class ShellHooks;
}

void AnboteGalerie(zk::ShellHooks& shell);
