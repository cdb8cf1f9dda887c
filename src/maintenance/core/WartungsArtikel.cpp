// The price-list data of a run's module numbers.
#include "maintenance/core/WartungsArtikel.h"

#include "internal/core/Liz2004Cls.h"

namespace Wartung {

const WartungsArtikel::Daten& WartungsArtikel::zeile(Liz2004Cls& liz, int i) {
    const QString nr = liz.ModulNr(i);
    auto it = daten_.constFind(nr);
    if (it == daten_.constEnd())
        it = daten_.insert(nr, {liz.PLBez(i), liz.PLPreis(i), liz.PLWG(i), liz.PLKoa(i)});
    return *it;
}

}  // namespace Wartung
