// How the quote and the order header window are opened: one window of a
// kind at a time (a second opener brings the open one to the front), the
// opener's window hidden while it is open and shown again when it closes
// (at once when the window could not be loaded).
#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "documents/ui/KopfFensterTeile.h"
#include "ui/widgets/MainWindowAccess.h"

namespace KopfFensterOeffnen {

// The open header window of kind `Frm`, or null.
template <class Frm>
Frm* Offenes() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frm = qobject_cast<Frm*>(w); frm && frm->offen()) return frm;
    return nullptr;
}

// Opens a header window of kind `Frm` on record `satzNr` holding document
// `nummer` as the opener found it (the window's first load finds it by this
// number wherever other desks moved it; without one it takes the record as
// it stands); `zurueck` is shown again when it closes. The window, or null
// when it could not be loaded.
template <class Frm>
Frm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer = QString()) {
    if (Frm* offen = Offenes<Frm>()) {
        zk::NachVorn(*offen);
        return offen;
    }
    auto* frm = new Frm;
    frm->setAttribute(Qt::WA_DeleteOnClose);
    frm->pCurrSaNr = satzNr;
    frm->pNummer = nummer;
    frm->pBackForm = zurueck;
    if (!frm->Form_Load()) {
        delete frm;
        if (zurueck) zurueck->show();
        return nullptr;
    }
    if (zurueck) zurueck->hide();
    KopfFensterTeile::KindFensterZeigen(*frm);
    return frm;
}

}  // namespace KopfFensterOeffnen
