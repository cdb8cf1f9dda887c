#include "hours/ui/StundenAnmelden.h"

#include <memory>

#include "hours/core/StundenDienste.h"
#include "hours/ui/ArrayViewerAuswahl.h"
#include "shell/hooks/ShellHooks.h"

namespace StundenAnmeldenDetail {

// The array viewer as the chooser of the selection windows, while it lasts.
class Auswahl final : public zk::ShellHooks::Installed {
public:
    Auswahl() : borrow_(auswahl_) {}

private:
    zk::hours::ArrayViewerAuswahl auswahl_;
    zk::hours::AuswahlfensterSlot::Borrow borrow_;
};

}  // namespace StundenAnmeldenDetail

void StundenAnmelden(zk::ShellHooks& shell) {
    shell.install(zk::hours::StundenDienste());
    shell.keep(std::make_unique<StundenAnmeldenDetail::Auswahl>());
}
