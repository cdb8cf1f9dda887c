#include "quotes/gallery/AnboteGalerie.h"

#include "quotes/gallery/AnboteDialogeGalerie.h"
#include "shell/hooks/ShellHooks.h"

void AnboteGalerie(zk::ShellHooks& shell) { AnboteDialogeGalerie(shell); }
