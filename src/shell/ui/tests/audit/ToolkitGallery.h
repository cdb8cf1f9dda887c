// The windows below the subsystems in the window gallery (WindowGallery.h):
// the toolkit's shared dialogs, the storage error dialog, the grid layer's
// and the print engine's windows and the start picture. The subsystems'
// windows come from their gallery libraries (GalleryList.h).
#pragma once

namespace zk {

class WindowGallery;

void AddToolkitGallery(WindowGallery& gallery);

}  // namespace zk
