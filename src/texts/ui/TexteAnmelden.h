// The registration of the text-module windows with the shell: the search
// dialog, the long-text editor and the text window in the dialog registry,
// the directory window as the command of Extras -> "&Textbausteine" (their
// gallery entries: texts/gallery).
#pragma once

namespace zk {
class ShellHooks;
}

void TexteAnmelden(zk::ShellHooks& shell);
