// The windows an exchange run is called from, as the engine sees them: the
// bill-of-quantities window, the calling window and the import, export and
// price-import windows, which a run disables while it works and enables
// again; the XHTML edit controls of the import and export windows that
// convert the phase's texts; and the three buttons of the export window
// that the export enables at its end.
//
// Nothing in the program sets such windows, so the host installed by
// default changes no window and hands out converters of its own. A test
// installs a recording host through ExchangeHostSlot.
#pragma once

#include "a2063/core/XhtmlConverter.h"
#include "base/core/ProcessWide.h"

namespace zk::a2063 {

// The host windows of a run (gLVFrm, gAufrufFenster, gAbfImportForm,
// gAbfExportForm, gAbfPreisImportForm).
enum class HostFenster { LVFrm, AufrufFenster, AbfImportForm, AbfExportForm, AbfPreisImportForm };

class ExchangeHost {
public:
    virtual ~ExchangeHost() = default;

    // Enables or disables a host window for the run.
    virtual void setEnabled(HostFenster fenster, bool an) {
        (void)fenster;
        (void)an;
    }
    // The import window's XHTML edit control (OnXHTMLEdit of gAbfImportForm).
    virtual XhtmlConverter* OnXHTMLEdit() { return &importWandler_; }
    // The export window's XHTML edit control (OnXHTMLEditConvert of gAbfExportForm).
    virtual XhtmlConverter* OnXHTMLEditConvert() { return &exportWandler_; }
    // Enables or disables button `index` (0 to 2) of the export window (CMD1).
    virtual void setCMD1Enabled(int index, bool an) {
        (void)index;
        (void)an;
    }

    static ExchangeHost& current() { return ProcessWide<ExchangeHost>::get(); }

private:
    XhtmlConverter importWandler_;
    XhtmlConverter exportWandler_;
};

using ExchangeHostSlot = ProcessWide<ExchangeHost>;

}  // namespace zk::a2063
