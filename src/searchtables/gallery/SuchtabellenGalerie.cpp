#include "searchtables/gallery/SuchtabellenGalerie.h"

#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void SuchtabellenGalerie(zk::ShellHooks& shell) { (void)shell; }
