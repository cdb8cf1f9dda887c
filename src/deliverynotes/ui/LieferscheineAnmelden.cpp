#include "deliverynotes/ui/LieferscheineAnmelden.h"

#include "deliverynotes/ui/LiefErfAnmelden.h"
#include "shell/hooks/ShellHooks.h"

void LieferscheineAnmelden(zk::ShellHooks& shell) { LiefErfAnmelden(shell); }
