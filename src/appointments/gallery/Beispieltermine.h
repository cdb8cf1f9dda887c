// A project of sample appointments for the gallery: four appointments (one
// with a note, two with a country code) in a folder of its own, the current
// project as long as the object lasts.
#pragma once

#include "documents/gallery/BeispielDokumente.h"

class Beispieltermine : public zk::documents::BeispielDokumente {
public:
    Beispieltermine();
};
