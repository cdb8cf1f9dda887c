#include "quotes/ui/AnboteAnmelden.h"

#include "quotes/ui/AnboteDialogeAnmelden.h"
#include "shell/hooks/ShellHooks.h"

void AnboteAnmelden(zk::ShellHooks& shell) { AnboteDialogeAnmelden(shell); }
