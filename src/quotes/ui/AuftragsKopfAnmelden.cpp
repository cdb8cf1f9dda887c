#include "quotes/ui/AuftragsKopfAnmelden.h"

#include "documents/ui/DokumentFensterEintrag.h"
#include "quotes/ui/Zk4AuftragsKopfFenster.h"
#include "quotes/ui/Zk4AuftragsKopfFrm.h"
#include "shell/hooks/ShellHooks.h"

void AuftragsKopfAnmelden(zk::ShellHooks& shell) {
    zk::DokumentFensterEintragen<zk::fenster::AuftragsKopf, &Zk4AuftragsKopfFenster::Oeffnen>(shell);
}
