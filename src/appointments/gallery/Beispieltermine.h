// A project of sample appointments for the gallery: four appointments (one
// with a note, two with a country code) in a folder of its own, the current
// project as long as the object lasts.
#pragma once

#include <QObject>

#include "documents/gallery/Beispielprojekt.h"

class Beispieltermine : public QObject {
public:
    Beispieltermine();
    bool angelegt() const { return projekt_.angelegt(); }
    // The record of the appointment with a note.
    qint32 beispielSatz() const { return satz_; }

private:
    bool fuellen(zk::documents::Beispielprojekt::Dateien& d);

    qint32 satz_ = 0;
    zk::documents::Beispielprojekt projekt_;
};
