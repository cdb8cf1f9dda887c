#include "positions/ui/PositionenAnmelden.h"

#include <memory>

#include "base/core/CurrentProject.h"
#include "documents/ui/PositionenEditor.h"
#include "positions/ui/Zk4AnReErfFenster.h"
#include "positions/ui/Zk4AnReErfFrm.h"
#include "shell/hooks/ShellCommandNames.h"
#include "shell/hooks/ShellCommands.h"
#include "shell/hooks/ShellHooks.h"

namespace PositionenAnmeldenDetail {

// The position editor for its openers, while the main window lasts.
class Editor final : public zk::PositionenEditor, public zk::ShellHooks::Installed {
public:
    Editor() : borrow_(*this) {}
    bool da() const override { return true; }
    QWidget* oeffnen(qint16 art, const zk::DokumentAufruf& aufruf) override {
        return Zk4AnReErfFenster::Oeffnen(art, aufruf);
    }

private:
    zk::PositionenEditorSlot::Borrow borrow_;
};

}  // namespace PositionenAnmeldenDetail

void PositionenAnmelden(zk::ShellHooks& shell) {
    shell.keep(std::make_unique<PositionenAnmeldenDetail::Editor>());
    // Run after another price list was chosen: the copied rows were priced from the old one.
    shell.commands().add(zk::kClipboardClearCommand,
                         [](int) { zk::currentProject().gPosZwischenablage.clear(); });
}
