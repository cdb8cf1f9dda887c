#include "mail/gallery/SerienMailGalerie.h"

#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void SerienMailGalerie(zk::ShellHooks& shell) { Q_UNUSED(shell) }
