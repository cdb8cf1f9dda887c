// The print engine's windows in the window gallery (WindowGallery.h): the
// viewer of a finished document and the display of a print run.
#pragma once

namespace zk {

class WindowGallery;

void AddPrintGallery(WindowGallery& gallery);

}  // namespace zk
