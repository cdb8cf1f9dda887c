#include "quotes/gallery/AnboteGalerie.h"

#include "shell/hooks/ShellHooks.h"

void AnboteGalerie(zk::ShellHooks& shell) { (void)shell; }
