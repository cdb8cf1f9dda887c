// How the quote header window is opened: by the quote list and the customer
// overview, directly or through the dialog registry ("Zk4AnbotsKopfFrm": an
// object with the properties pCurrSaNr and pBackForm and Form_Open()).
//
// The window goes into the main window's window area (a window of its own
// without one) and is activated, which reads the header. The opener's
// window is hidden meanwhile and shown again when the header window closes
// (at once when it could not be opened). An opener that comes while a header
// window is open gets that window to the front.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Zk4AnbotsKopfFrm;

namespace Zk4AnbotsKopfFenster {

// The open header window, or null.
Zk4AnbotsKopfFrm* Offenes();
// Opens the header window on quote record `satzNr`; `zurueck` is shown again
// when it closes. The window, or null when it could not be opened.
// `nummer`: the document's number as the opener found it there (KopfFensterOeffnen).
Zk4AnbotsKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer = QString());

}  // namespace Zk4AnbotsKopfFenster
