// The address-printing windows with sample data for the window gallery.
#pragma once

namespace zk {
class ShellHooks;
}

void AdressdruckGalerie(zk::ShellHooks& shell);
