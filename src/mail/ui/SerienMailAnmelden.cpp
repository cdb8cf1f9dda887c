#include "mail/ui/SerienMailAnmelden.h"

#include "shell/hooks/ShellHooks.h"
#include "ui/core/DialogRegistry.h"

void SerienMailAnmelden(zk::ShellHooks& shell) { Q_UNUSED(shell) }
