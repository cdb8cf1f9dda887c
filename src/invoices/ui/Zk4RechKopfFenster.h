// How the invoice header window is opened: by the invoice list and the
// customer overview, directly or through the dialog registry
// ("Zk4RechKopfFrm": an object with the properties pCurrSaNr and pBackForm
// and Form_Open()). One invoice header window at a time; the opener's window
// is hidden meanwhile and shown again when it closes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Zk4RechKopfFrm;

namespace Zk4RechKopfFenster {

// The open invoice header window, or null.
Zk4RechKopfFrm* Offenes();
// Opens the window on invoice record `satzNr`; `zurueck` is shown again when
// it closes. The window, or null when it could not be opened.
// `nummer`: the document's number as the opener found it there (KopfFensterOeffnen).
Zk4RechKopfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer = QString());

}  // namespace Zk4RechKopfFenster
