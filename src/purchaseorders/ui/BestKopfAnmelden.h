// Installs the purchase-order header window's opener
// (zk::DokumentFensterVon<zk::fenster::BestellKopf>).
#pragma once

namespace zk {
class ShellHooks;
}

void BestKopfAnmelden(zk::ShellHooks& shell);
