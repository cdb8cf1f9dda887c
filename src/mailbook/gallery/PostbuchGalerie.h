// The mail-book windows in the window gallery, with sample books.
#pragma once

namespace zk {
class ShellHooks;
}

void PostbuchGalerie(zk::ShellHooks& shell);
