// The record routines of kinds 200 (price components of positions) and 400
// (the key and text table of an element list).
#include "hours/core/ExImSatzRoutinen.h"

namespace zk::hours {

Umwandlung ExImSatzRoutinen::ImportKind200Record(office::ExImContrLogik&, const QString&, QString&) {
    return {};
}
Umwandlung ExImSatzRoutinen::ImportKind400Record(office::ExImContrLogik&, const QString&, QString&) {
    return {};
}

}  // namespace zk::hours
