#include "quotes/ui/AnbotsKopfAnmelden.h"

#include "documents/ui/DokumentFensterEintrag.h"
#include "quotes/ui/Zk4AnbotsKopfFenster.h"
#include "quotes/ui/Zk4AnbotsKopfFrm.h"
#include "shell/hooks/ShellHooks.h"

void AnbotsKopfAnmelden(zk::ShellHooks& shell) {
    zk::DokumentFensterEintragen<zk::fenster::AnbotsKopf, &Zk4AnbotsKopfFenster::Oeffnen>(shell);
}
