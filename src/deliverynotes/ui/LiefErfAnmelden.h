// The line editor's part of the delivery notes' registration: the opener
// (zk::DokumentFensterVon<zk::fenster::LieferZeilen>) the list, the header
// window and the customer overview open it through.
#pragma once

namespace zk {
class ShellHooks;
}

void LiefErfAnmelden(zk::ShellHooks& shell);
