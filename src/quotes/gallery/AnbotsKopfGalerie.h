// The quote header window in the window gallery: a sample project with one
// quote (its head text and notes) and a sample address register, as long
// as the window showing them; called by AnboteGalerie.
#pragma once

namespace zk {
class ShellHooks;
}

void AnbotsKopfGalerie(zk::ShellHooks& shell);
