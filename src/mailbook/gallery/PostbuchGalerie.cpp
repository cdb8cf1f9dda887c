#include "mailbook/gallery/PostbuchGalerie.h"

#include "shell/hooks/ShellHooks.h"

void PostbuchGalerie(zk::ShellHooks& shell) { (void)shell; }
