/*
 * Registers a factory for the options window; its callbacks hold a reference to the shell, so the
 * shell must outlive the entry in the gallery.
 */
#include "options/gallery/OptionenGalerie.h"

#include "options/ui/OptionenBefehle.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void OptionenGalerie(zk::ShellHooks& shell) {
    const OptionenHauptfenster haupt{&shell.mainWindow(),
                                     [&shell](const QString& name) { shell.setStatusFont(name); },
                                     [&shell] { return shell.panelFontSize(); }};
    shell.gallery().add(QStringLiteral("Optionen5Frm"), [haupt] { return OptionenBefehle::Fenster(haupt); });
}
