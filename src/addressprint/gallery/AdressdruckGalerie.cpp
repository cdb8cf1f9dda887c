#include "addressprint/gallery/AdressdruckGalerie.h"

#include "shell/hooks/ShellHooks.h"

void AdressdruckGalerie(zk::ShellHooks& shell) { (void)shell; }
