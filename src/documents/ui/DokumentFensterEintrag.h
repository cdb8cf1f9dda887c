// How a subsystem installs the opener of a window it owns
// (zk::DokumentFensterVon<Art>, DokumentFenster.h) for the main window's
// life: `DokumentFensterEintragen<zk::fenster::RechnungsKopf,
// &Zk4RechKopfFenster::Oeffnen>(shell)`.
#pragma once

#include <memory>

#include "documents/ui/DokumentFenster.h"
#include "shell/hooks/ShellHooks.h"

namespace zk {

// The opener of window kind `Art` that calls `Oeffnen` (the window's own
// opener: a function of one DokumentAufruf that returns the window).
template <class Art, auto Oeffnen>
class DokumentFensterEintrag final : public DokumentFensterVon<Art>, public ShellHooks::Installed {
public:
    DokumentFensterEintrag() : borrow_(*this) {}
    bool da() const override { return true; }
    QWidget* oeffnen(const DokumentAufruf& aufruf) override { return Oeffnen(aufruf); }

private:
    typename DokumentFensterSlot<Art>::Borrow borrow_;
};

template <class Art, auto Oeffnen>
void DokumentFensterEintragen(ShellHooks& shell) {
    shell.keep(std::make_unique<DokumentFensterEintrag<Art, Oeffnen>>());
}

}  // namespace zk
