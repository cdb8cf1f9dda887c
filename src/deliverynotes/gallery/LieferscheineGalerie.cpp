#include "deliverynotes/gallery/LieferscheineGalerie.h"

#include "shell/hooks/ShellHooks.h"

void LieferscheineGalerie(zk::ShellHooks& shell) { (void)shell; }
