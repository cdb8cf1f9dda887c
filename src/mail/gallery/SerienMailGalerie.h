// The serial e-mail windows with sample data in the window gallery.
#pragma once

namespace zk {
class ShellHooks;
}

void SerienMailGalerie(zk::ShellHooks& shell);
