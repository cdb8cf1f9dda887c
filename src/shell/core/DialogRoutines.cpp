/*
 * Asks for a folder, steps a zoom percentage and closes a window on Escape if the setting allows;
 * the three routines share no state.
 */
#include "shell/core/DialogRoutines.h"

#include <QMetaObject>
#include <QObject>

#include "base/core/InputSettings.h"
#include "base/core/Paths.h"
#include "base/platform/Interaction.h"

namespace Call02Bas {

QString BrowseForFolder(QObject* owner, const QString& title, const QString& startFolder, bool flag) {
    (void)owner;  // the interaction layer places its dialogs over the active window
    (void)flag;
    zk::FileRequest frage;
    frage.kind = zk::FileRequest::Folder;
    frage.title = title;
    frage.folder = startFolder;
    const std::optional<QString> ordner = zk::Interaction::current().chooseFile(frage);
    if (!ordner || ordner->isEmpty()) return {};
    return BIBModul01::MitSlash(*ordner);
}

}  // namespace Call02Bas

namespace BIBModul01 {

int ZoomSchrittWert(int schritt, int zoom) {
    if (schritt == 1) return std::min(zoom + 5, 400);
    if (schritt == 2) {
        const int z = zoom - 5;
        // Stepping down, 20 gives 15 and stays, while 19 gives 14 and becomes 10; stepping up, 398
        // gives 400.
        return z < 15 ? 10 : z;
    }
    return zoom;
}

void EscEntladen(QObject& window) {
    if (!zk::inputSettings().MdiChildEscUnload) return;
    // The direct connection runs the window's close before this routine returns.
    QMetaObject::invokeMethod(&window, "close", Qt::DirectConnection);
}

}  // namespace BIBModul01
