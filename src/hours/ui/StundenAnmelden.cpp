#include "hours/ui/StundenAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void StundenAnmelden(zk::ShellHooks& shell) { (void)shell; }
