// How the delivery-note line editor is opened: by the delivery-note list,
// the header window and the customer overview, through the dialog registry
// ("Zk4LiefErfFrm": an object with the properties pCurrSaNr and pBackForm
// and Form_Open()).
//
// There is one line editor in the process at a time. It goes into the main
// window's window area, maximised; its opener is hidden meanwhile and shown
// again when it closes. An opener that comes while an editor is open gets
// that editor to the front.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class Zk4LiefErfFrm;

namespace Zk4LiefErfFenster {

// The open editor, or null.
Zk4LiefErfFrm* Offenes();
// Opens the editor on header record `satzNr` of the project's .Z5L;
// `zurueck` is shown again when it closes (at once when it could not open).
// `nummer`: the note's number as the opener found it there (the editor finds it by it).
Zk4LiefErfFrm* Oeffnen(qint32 satzNr, QWidget* zurueck, const QString& nummer = QString());

}  // namespace Zk4LiefErfFenster
