// The price-list editor ("Preisliste bearbeiten") as other windows ask
// whether it is at work: the window implements it and enrols among the open
// windows (ui/widgets/OffeneFenster.h), so that a caller finds it by this
// interface without knowing the window.
#pragma once

namespace zk::pricelist {

class PreislistenEditor {
public:
    virtual ~PreislistenEditor() = default;
    // True while the editor is shown on the current price list.
    virtual bool bearbeitet() const = 0;
};

}  // namespace zk::pricelist
