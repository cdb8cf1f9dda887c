// The list the print dialog prints from: the kind's list window behind the
// editor; when the editor came from the customer overview, which has no list
// window behind it, the kind's list is opened hidden, with the document's
// row active, the editor maximised over it, and the list unloaded again when
// the guard goes.
#pragma once

#include <QPointer>
#include <QWidget>

#include "documents/core/DruckAuswahl.h"

class Zk4AnReErfDruckListe {
public:
    // Opens no list unless a window "Zk4CRMFrm" is loaded, no list of the
    // kind is, and the kind's list command is there; `satzNr` is the
    // document's header record.
    Zk4AnReErfDruckListe(QWidget& editor, qint16 aktion, qint32 satzNr);
    ~Zk4AnReErfDruckListe();
    Zk4AnReErfDruckListe(const Zk4AnReErfDruckListe&) = delete;
    Zk4AnReErfDruckListe& operator=(const Zk4AnReErfDruckListe&) = delete;

    // The list window opened for the dialog, or null.
    QWidget* liste() const { return liste_; }
    // The kind's list as the print dialog takes it; empty without one.
    const modZk4_01::DruckListe& druckListe() const { return druckListe_; }

private:
    QPointer<QWidget> liste_;
    modZk4_01::DruckListe druckListe_;
};
