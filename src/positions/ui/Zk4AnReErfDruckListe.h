// The list window the print dialog finds the document in, when the editor
// came from the customer overview, which has no list window behind it: the
// kind's list is opened hidden, with the document's row marked, the editor
// maximised over it, and the list unloaded again when the guard goes.
#pragma once

#include <QPointer>
#include <QWidget>

class Zk4AnReErfDruckListe {
public:
    // Does nothing unless a window "Zk4CRMFrm" is loaded and the kind's
    // list command is there; `satzNr` is the document's header record.
    Zk4AnReErfDruckListe(QWidget& editor, qint16 aktion, qint32 satzNr);
    ~Zk4AnReErfDruckListe();
    Zk4AnReErfDruckListe(const Zk4AnReErfDruckListe&) = delete;
    Zk4AnReErfDruckListe& operator=(const Zk4AnReErfDruckListe&) = delete;

    // The list window opened for the dialog, or null.
    QWidget* liste() const { return liste_; }

private:
    QPointer<QWidget> liste_;
};
