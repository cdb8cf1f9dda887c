// Whether every position of a bill of quantities has at most one entry of
// price components: the A 2063 import takes the components of such a bill
// as one price.
#pragma once

#include <QString>

#include "a2063/core/EngineSteps.h"

namespace BIBModul01 {

// Walks the positions 41..`letzterSatz` of the ".PLV" open on `kanal` and
// reads each position's quantity-version table (the step of `schritte`,
// from the current project's ".PLT"). The first entry counts when its offer
// number is above 0 or any of its quantity and four components is not 0, a
// later one when its offer number is above 0; two counted entries of one
// position give false. A record or table that cannot be read is traced and
// passed over.
bool LVPreisanteilePruefen(qint16 kanal, qint32 letzterSatz,
                           const zk::a2063::EngineSteps& schritte = zk::a2063::EngineSteps::standard());

}  // namespace BIBModul01
