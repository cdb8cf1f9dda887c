// Small routines around dialogs and keys that windows call: the folder
// chooser, the zoom step of text controls and the Escape key of windows.
#pragma once

#include <QString>

class QObject;

namespace Call02Bas {

// The chosen folder ending in "/", or empty text when the user cancels.
// `flag` has no effect.
QString BrowseForFolder(QObject* owner, const QString& title, const QString& startFolder, bool flag = false);

}  // namespace Call02Bas

namespace BIBModul01 {

// The zoom percentage after one step: 1 larger by 5 up to at most 400; 2
// smaller by 5, where a value below 15 becomes 10; other steps change nothing.
int ZoomSchrittWert(int schritt, int zoom);

// Escape in a list, header or editor window: closes `window` when the common
// setting MdiChildEscUnload is on; otherwise nothing.
void EscEntladen(QObject& window);

}  // namespace BIBModul01
