#include "shell/ui/ProgramServices.h"

#include "printengine/ui/PrintPreviewFrm.h"

namespace zk {

struct ProgramServices::Installed {
    // PDF output is always there, so a machine without a printer prints too.
    print::WidgetPrintOutput printOutput;
    print::PrintOutputSlot::Borrow usePrintOutput{printOutput};
};

ProgramServices::ProgramServices() : installed_(std::make_unique<Installed>()) {}

ProgramServices::~ProgramServices() = default;

}  // namespace zk
