// A project of sample delivery notes for the gallery: four notes (one of
// them invoiced, two with a country code) in a folder of its own, the
// current project as long as the object lasts.
#pragma once

#include "documents/gallery/BeispielDokumente.h"

class Beispiellieferscheine : public zk::documents::BeispielDokumente {
public:
    Beispiellieferscheine();
};
