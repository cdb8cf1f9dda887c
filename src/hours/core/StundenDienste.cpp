/*
 * Fills one shared set of record routines with the kinds of both areas, then hands it over
 * together with a maker of personnel files.
 */
#include "hours/core/StundenDienste.h"

#include <memory>

#include "hours/core/ExImSatzRoutinen.h"
#include "hours/core/LVArten.h"
#include "hours/core/PersonalSatzRoutinen.h"
#include "hours/core/SECls.h"

namespace zk::hours {

office::WeitereArtenDienste StundenDienste() {
    auto routinen = std::make_shared<ExImSatzRoutinen>();
    LVArtenEinrichten(*routinen);
    PersonalArtEinrichten(*routinen);
    office::WeitereArtenDienste dienste;
    dienste.SatzRoutinen = std::move(routinen);
    // Each call makes a new object, owned by the caller.
    dienste.NeuePersonalDatei = [] { return std::make_unique<SECls>(); };
    return dienste;
}

}  // namespace zk::hours
