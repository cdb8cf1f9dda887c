#include "mailbook/ui/PostbuchAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void PostbuchAnmelden(zk::ShellHooks& shell) { (void)shell; }
