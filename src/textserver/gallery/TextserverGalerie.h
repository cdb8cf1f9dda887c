// The text server's windows with sample templates, for the window audit and
// the gallery.
#pragma once

namespace zk {
class ShellHooks;
}

void TextserverGalerie(zk::ShellHooks& shell);
