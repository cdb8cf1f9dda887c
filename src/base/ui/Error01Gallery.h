// The storage error dialog in the window gallery (WindowGallery.h): a
// damaged file with a long path, a failed open and an internal error.
#pragma once

namespace zk {

class WindowGallery;

void AddError01Gallery(WindowGallery& gallery);

}  // namespace zk
