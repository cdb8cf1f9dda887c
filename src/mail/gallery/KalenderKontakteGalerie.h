// The calendar item window and the contacts folder choice in the window
// gallery, each tab with sample data.
#pragma once

namespace zk {
class WindowGallery;
}

void KalenderKontakteGalerie(zk::WindowGallery& g);
