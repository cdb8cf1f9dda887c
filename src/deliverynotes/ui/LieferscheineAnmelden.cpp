#include "deliverynotes/ui/LieferscheineAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void LieferscheineAnmelden(zk::ShellHooks& shell) { (void)shell; }
