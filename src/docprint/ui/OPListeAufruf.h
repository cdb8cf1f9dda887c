// The invoice list's entries "&Liste der offenen Posten" and "&Mahnungen"
// open the print engine's open-items run by name from the dialog registry:
// this object takes the run's arguments as properties (Funktion 1 or 2, the
// grid OPSS, LumerinVisible) and runs it when the window runner executes it,
// without a window of its own.
#pragma once

#include <QDialog>

class OPListeAufruf : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int Funktion MEMBER Funktion)
    Q_PROPERTY(QObject* OPSS MEMBER OPSS)
    Q_PROPERTY(bool LumerinVisible MEMBER LumerinVisible)
public:
    OPListeAufruf();

    int Funktion = 0;
    QObject* OPSS = nullptr;
    bool LumerinVisible = true;

    // Runs the open-items list or the dunning letters; 1 when it ran.
    int exec() override;
};
