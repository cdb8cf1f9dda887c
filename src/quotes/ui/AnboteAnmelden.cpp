#include "quotes/ui/AnboteAnmelden.h"

#include "quotes/ui/AnbotsKopfAnmelden.h"
#include "shell/hooks/ShellHooks.h"

void AnboteAnmelden(zk::ShellHooks& shell) { AnbotsKopfAnmelden(shell); }
