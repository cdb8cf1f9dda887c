// The copy-source dialog and the search in the base quote in the window
// gallery, over a sample project with a few quotes.
#pragma once

namespace zk {
class ShellHooks;
}

void AnboteDialogeGalerie(zk::ShellHooks& shell);
