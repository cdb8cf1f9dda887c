// The quantity-version table of a position: its entries (the layout of
// ZahlenSatz) packed one after the other into the chain "q" of the
// project's ".PLT", owner key the position number, the last line filled
// with 0; the chain's head stands at offset 349 of the position record.
#pragma once

#include <vector>

#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

inline constexpr qint16 kMengenZeile = 103;

// The entries of `satz`'s table, empty when it has none; false when the
// chain could not be read (the storage layer has reported why).
bool MengenVersionenLesen(const GLTyp::LVPosSatz& satz, qint16 pltKanal, qint32& hoechster,
                          std::vector<GLTyp::ZahlenSatz>& eintraege);

// Writes `eintraege` as `satz`'s table (its old chain's blocks reused) and
// sets the head in `satz`; no entries give head 0. False when the chain
// could not be written; `satz` then keeps its old head.
bool MengenVersionenSchreiben(GLTyp::LVPosSatz& satz, const std::vector<GLTyp::ZahlenSatz>& eintraege,
                              qint16 pltKanal, qint32& hoechster);

}  // namespace zk::a2063
