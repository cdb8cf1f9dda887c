#include "quotes/ui/AnboteAnmelden.h"

#include "shell/hooks/ShellHooks.h"

void AnboteAnmelden(zk::ShellHooks& shell) { (void)shell; }
