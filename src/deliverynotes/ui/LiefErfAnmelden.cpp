/*
 * Registers Zk4LiefErfFenster::Oeffnen as the opener for zk::fenster::LieferZeilen, so callers
 * need not know the window class.
 */
#include "deliverynotes/ui/LiefErfAnmelden.h"

#include "deliverynotes/ui/Zk4LiefErfFenster.h"
#include "deliverynotes/ui/Zk4LiefErfFrm.h"
#include "documents/ui/DokumentFensterEintrag.h"
#include "shell/hooks/ShellHooks.h"

void LiefErfAnmelden(zk::ShellHooks& shell) {
    zk::DokumentFensterEintragen<zk::fenster::LieferZeilen, &Zk4LiefErfFenster::Oeffnen>(shell);
}
