/*
 * Fills the window gallery with two factories, each building a new window when it is called. The
 * viewer gets a sample document that a print engine lays out on the spot, and the run display is
 * polled once so that it shows a page number instead of its opening text.
 */
#include "printengine/ui/PrintGallery.h"

#include "printengine/core/PrintEngine.h"
#include "printengine/ui/PrintPreviewFrm.h"
#include "printengine/ui/PrintRunFrm.h"
#include "ui/core/WindowGallery.h"

namespace PrintGalleryDetail {

// A document of a few pages that lives as long as the viewer showing it.
class SampleDocument : public QObject {
public:
    SampleDocument() {
        zk::print::PrintEngine pp;
        pp.StartDoc(3, 1, QStringLiteral("Angebot"), "H");
        for (int i = 1; i <= 90; ++i) {
            pp.PrintText(0, QStringLiteral("Position %1 Fliesen verlegen").arg(i), 1, false);
            pp.PrintText(pp.GetPageWidth(), QStringLiteral("%1,00").arg(i * 13), 2, true);
        }
        // The result is kept in a member because the engine that laid it out ends with this
        // constructor.
        document = pp.Document();
    }
    zk::print::PrintDocument document;
};

}  // namespace PrintGalleryDetail

namespace zk {

void AddPrintGallery(WindowGallery& gallery) {
    gallery.add(QStringLiteral("PrintPreviewFrm"), [] {
        auto* sample = new PrintGalleryDetail::SampleDocument;
        print::ViewerRequest request;
        request.caption = QStringLiteral("Angebot");
        auto frm = std::make_unique<print::PrintPreviewFrm>(sample->document, request);
        // The viewer holds only a reference to the document, so the sample becomes its child and
        // is deleted along with it.
        sample->setParent(frm.get());
        return frm;
    });
    gallery.add(QStringLiteral("PrintRunFrm"), [] {
        auto frm = std::make_unique<print::PrintRunFrm>(QStringLiteral("Angebot"));
        frm->poll(3);
        return frm;
    });
}

}  // namespace zk
