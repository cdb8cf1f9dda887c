// Installs the order header window's opener
// (zk::DokumentFensterVon<zk::fenster::AuftragsKopf>).
#pragma once

namespace zk {
class ShellHooks;
}

void AuftragsKopfAnmelden(zk::ShellHooks& shell);
