// Installs the invoice header window's opener
// (zk::DokumentFensterVon<zk::fenster::RechnungsKopf>) and registers its
// payments window "Zk4ZahlungenFrm" in the dialog registry.
#pragma once

namespace zk {
class ShellHooks;
}

void RechnungsKopfAnmelden(zk::ShellHooks& shell);
