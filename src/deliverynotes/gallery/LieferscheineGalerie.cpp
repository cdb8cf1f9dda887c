#include "deliverynotes/gallery/LieferscheineGalerie.h"

#include "deliverynotes/gallery/LiefErfGalerie.h"
#include "shell/hooks/ShellHooks.h"

void LieferscheineGalerie(zk::ShellHooks& shell) { LiefErfGalerie(shell); }
