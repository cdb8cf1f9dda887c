#include "searchtables/ui/SuchtabellenAnmelden.h"

#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void SuchtabellenAnmelden(zk::ShellHooks& shell) { (void)shell; }
