#include "addressprint/ui/AdressdruckAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void AdressdruckAnmelden(zk::ShellHooks& shell) { (void)shell; }
