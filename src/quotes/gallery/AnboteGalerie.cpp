#include "quotes/gallery/AnboteGalerie.h"

#include "quotes/gallery/AnbotsKopfGalerie.h"
#include "shell/hooks/ShellHooks.h"

void AnboteGalerie(zk::ShellHooks& shell) { AnbotsKopfGalerie(shell); }
