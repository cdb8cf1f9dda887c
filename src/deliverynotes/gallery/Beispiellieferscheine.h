// A project of sample delivery notes for the gallery: four notes (one of
// them invoiced, two with a country code) in a folder of its own, the
// current project as long as the object lasts.
#pragma once

#include <QObject>

#include "documents/gallery/Beispielprojekt.h"

class Beispiellieferscheine : public QObject {
public:
    Beispiellieferscheine();
    bool angelegt() const { return projekt_.angelegt(); }
    // The record of the note with the full sender and recipient blocks.
    qint32 beispielSatz() const { return satz_; }

private:
    bool fuellen(zk::documents::Beispielprojekt::Dateien& d);

    qint32 satz_ = 0;
    zk::documents::Beispielprojekt projekt_;
};
