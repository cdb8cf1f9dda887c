// Lists of a phase header that the fill takes from the project: the AKZ
// list from group "C" of the search table (with the entries' A 2063
// numbers and names where they have them) and the VAT line.
#pragma once

#include <QString>

#include "a2063/library/AbfComTypes.h"

namespace zk::a2063 {

// Fills the header's AKZ list from the ".PST" at `projekt` and the entries'
// additional fields in the chain file open on `ketteKanal`. Without a
// ".PST" or a group "C" the list stays as the phase had it. False when a
// record could not be read (the list then holds what was read before).
[[nodiscard]] bool AKZListeFuellen(const QString& projekt, qint16 ketteKanal, qint32& ketteHoechster,
                                   AbfComHeader& kopf);

// The header's first VAT line gets `satz` (made when there is none).
void UStZeileSetzen(AbfComHeader& kopf, double satz);

}  // namespace zk::a2063
