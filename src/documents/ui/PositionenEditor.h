// The position editor as the windows that open it see it: the lists of
// quotes, orders, invoices and purchase orders, their header windows (F9)
// and the customer overview call it here, the position editor's subsystem
// installs it at its registration. Until then (and in a run without that
// subsystem, the default instance) there is none: da() is false and nothing
// opens.
#pragma once

#include <QtGlobal>

#include "base/core/ProcessWide.h"
#include "documents/ui/DokumentAufruf.h"

class QWidget;

namespace zk {

class PositionenEditor {
public:
    virtual ~PositionenEditor() = default;
    // Whether there is an editor to open.
    virtual bool da() const { return false; }
    // Opens the editor on document `aufruf` of kind `art` (its DokumentArt:
    // quote, invoice, purchase order, order); one editor at a time, a second
    // call brings the open one to the front. The editor, or null when it
    // could not open (the window to go back to is shown again then).
    virtual QWidget* oeffnen(qint16 art, const DokumentAufruf& aufruf) {
        (void)art;
        (void)aufruf;
        return nullptr;
    }

    static PositionenEditor& current() { return ProcessWide<PositionenEditor>::get(); }
};

using PositionenEditorSlot = ProcessWide<PositionenEditor>;

}  // namespace zk
