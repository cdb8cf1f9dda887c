/*
 * Registers a factory for each of three windows under its class name; a window is built only when
 * its factory is called. Two factories keep a reference to the main window, which must outlive
 * them.
 */
#include "quickmenu/gallery/QuickMenueGalerie.h"

#include "quickmenu/ui/INetAdrFrm.h"
#include "quickmenu/ui/QMAnpassenFrm.h"
#include "quickmenu/ui/Zk4InfoFrm.h"
#include "shell/hooks/MainWindowHooks.h"
#include "shell/hooks/ShellHooks.h"
#include "ui/core/WindowGallery.h"

void QuickMenueGalerie(zk::ShellHooks& shell) {
    zk::MainWindowHooks& host = shell.mainWindow();
    zk::WindowGallery& gallery = shell.gallery();
    gallery.add(QStringLiteral("INetAdrFrm"), [&host] { return std::make_unique<INetAdrFrm>(0, &host); });
    gallery.add(QStringLiteral("QMAnpassenFrm"), [] { return std::make_unique<QMAnpassenFrm>(); });
    gallery.add(QStringLiteral("Zk4InfoFrm"), [&host] { return std::make_unique<Zk4InfoFrm>(&host); });
}
