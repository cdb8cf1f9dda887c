// The toolkit's shared dialogs in the window gallery (WindowGallery.h): the
// message boxes, the input box, the new-record dialog, the date picker and
// the print-target choice of the dialog wrappers, each with sample values (a
// short and a long message, a long path).
#pragma once

namespace zk {

class WindowGallery;

void AddDialogsGallery(WindowGallery& gallery);

}  // namespace zk
