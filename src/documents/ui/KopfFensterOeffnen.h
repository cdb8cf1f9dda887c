// How the header windows and the line editors are opened: one window of a
// kind at a time (a second opener brings the open one to the front), the
// opener's window hidden while it is open and shown again when it closes
// (at once when the window could not be loaded).
//
// Where a window goes is its placement: a header window is loaded first and
// then shown as a child window of the window area (`KindFenster`); the line
// editors bring their own (`positions/ui/ZeilenEditorOeffnen.h`).
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "documents/ui/DokumentAufruf.h"
#include "documents/ui/KopfFensterTeile.h"
#include "ui/widgets/MainWindowAccess.h"
#include "ui/widgets/OffeneFenster.h"

namespace KopfFensterOeffnen {

// The open header window of kind `Frm` (Oeffnen enrolled it), or null.
template <class Frm>
Frm* Offenes() {
    return zk::OffeneFenster::current().finden<Frm>([](const Frm& frm) { return frm.offen(); });
}

// A placement: made before the window loads, it is told how the load went;
// loaded, it shows the window and hides `zurueck`, else it discards the window.
// A header window: nothing before its load, then a child window of the window area.
struct KindFenster {
    KindFenster(QWidget&, QWidget*) {}
    void geladen(QWidget& frm, QWidget* zurueck, bool ok) {
        if (!ok) {
            delete &frm;
            return;
        }
        if (zurueck) zurueck->hide();
        KopfFensterTeile::KindFensterZeigen(frm);
    }
};

// Opens a window of kind `Frm` on document `aufruf` (its record, and its
// number as the opener found it: the window's first load finds it by this
// number wherever other desks moved it; without one it takes the record as
// it stands); `setzen` sets a kind's further window parameters; the window
// to go back to is shown again when it closes. The window, or null when it
// could not be loaded.
template <class Frm, class Platz = KindFenster>
Frm* Oeffnen(const zk::DokumentAufruf& aufruf, const std::function<void(Frm&)>& setzen = {}) {
    if (Frm* offen = Offenes<Frm>()) {
        zk::NachVorn(*offen);
        return offen;
    }
    QWidget* zurueck = aufruf.zurueck.data();
    auto* frm = new Frm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    zk::OffeneFenster::current().eintragen(*frm);
    frm->pCurrSaNr = aufruf.satzNr;
    frm->pNummer = aufruf.nummer;
    frm->pBackForm = zurueck;
    if (setzen) setzen(*frm);
    Platz platz(*frm, zurueck);
    const bool ok = frm->Form_Load();
    platz.geladen(*frm, zurueck, ok);
    if (!ok) {
        if (zurueck) zurueck->show();
        return nullptr;
    }
    return frm;
}

}  // namespace KopfFensterOeffnen
