// The windows that open on one document (the header windows, the
// delivery-note line editor) as the windows that open them see them: the
// lists, the header windows and the customer overview call a window's
// opener here, the subsystem that owns the window installs it at its
// registration (DokumentFensterEintrag.h), as the position editor's is
// installed (PositionenEditor.h). Until then (and in a run without that
// subsystem, the default instance) there is none: da() is false and
// nothing opens.
#pragma once

#include "base/core/ProcessWide.h"
#include "documents/ui/DokumentAufruf.h"

class QWidget;

namespace zk {

// A window that opens on one document.
class DokumentFenster {
public:
    virtual ~DokumentFenster() = default;
    // Whether there is a window to open.
    virtual bool da() const { return false; }
    // Opens the window on document `aufruf`; one window of its kind at a
    // time, a second call brings the open one to the front. The window, or
    // null when it could not open (the window to go back to is shown again
    // then).
    virtual QWidget* oeffnen(const DokumentAufruf& aufruf) {
        (void)aufruf;
        return nullptr;
    }
};

// The published window kinds, one tag each.
namespace fenster {
struct AnbotsKopf;     // the quote header window
struct AuftragsKopf;   // the order header window
struct RechnungsKopf;  // the invoice header window
struct BestellKopf;    // the purchase-order header window
struct LieferKopf;     // the delivery-note header window
struct TerminKopf;     // the appointment window
struct LieferZeilen;   // the delivery-note line editor
}  // namespace fenster

// The opener of window kind `Art` (a tag of zk::fenster).
template <class Art>
class DokumentFensterVon : public DokumentFenster {
public:
    static DokumentFensterVon& current() { return ProcessWide<DokumentFensterVon>::get(); }
};

template <class Art>
using DokumentFensterSlot = ProcessWide<DokumentFensterVon<Art>>;

}  // namespace zk
