// The windows of document printing in the window gallery, with sample rows.
#pragma once

namespace zk {
class ShellHooks;
}

void DokumentDruckGalerie(zk::ShellHooks& shell);
