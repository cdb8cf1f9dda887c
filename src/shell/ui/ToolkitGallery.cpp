/*
 * Fills the window gallery through four other gallery functions, then adds the splash.
 */
#include "shell/ui/ToolkitGallery.h"

#include "base/ui/Error01Gallery.h"
#include "grid/ui/GridGallery.h"
#include "printengine/ui/PrintGallery.h"
#include "shell/ui/frmStartForm.h"
#include "ui/core/WindowGallery.h"
#include "ui/dialogs/DialogsGallery.h"

namespace zk {

void AddToolkitGallery(WindowGallery& gallery) {
    AddDialogsGallery(gallery);
    AddError01Gallery(gallery);
    AddGridGallery(gallery);
    AddPrintGallery(gallery);
    // Passed as a function, so no splash is built before the gallery calls it.
    gallery.add(QStringLiteral("frmStartForm"), [] { return std::make_unique<frmStartForm>(); });
}

}  // namespace zk
