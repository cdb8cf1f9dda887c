// How the purchase-order header window is opened: by the purchase-order list
// and the customer overview, directly or through the dialog registry
// ("Zk4BestKopfFrm": an object with the properties pCurrSaNr and pBackForm
// and Form_Open()).
//
// The window goes into the main window's area (a window of its own without
// one) and is given its turn, which reads the header. The opener's window is
// hidden meanwhile and shown again when the header window closes (at once
// when it could not be opened). An opener that comes while a purchase-order
// header window is open gets that window to the front.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Zk4BestKopfFrm;

namespace Zk4BestKopfFenster {

// The open purchase-order header window, or null.
Zk4BestKopfFrm* Offenes();
// Opens the window on purchase-order record `satzNr`; `zurueck` is shown
// again when it closes. The window, or null when it could not be opened.
// `nummer`: the document's number as the opener found it there (KopfFensterOeffnen).
Zk4BestKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer = QString());

}  // namespace Zk4BestKopfFenster
