// The text-module windows in the window gallery: the search dialog, the
// directory and its printout on a sample library (Beispieltexte.h), the
// text window and the long-text editor with sample texts.
#pragma once

namespace zk {
class ShellHooks;
}

void TexteGalerie(zk::ShellHooks& shell);
