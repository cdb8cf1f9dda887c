// The grid layer's windows in the window gallery (WindowGallery.h): the
// array viewer, the sort, column and marked-rows windows, the price-list
// tool windows and the quick print, each on a small sample grid.
#pragma once

namespace zk {

class WindowGallery;

void AddGridGallery(WindowGallery& gallery);

}  // namespace zk
