// Installs the quote header window's opener
// (zk::DokumentFensterVon<zk::fenster::AnbotsKopf>); called by AnboteAnmelden.
#pragma once

namespace zk {
class ShellHooks;
}

void AnbotsKopfAnmelden(zk::ShellHooks& shell);
