/*
 * Expands the personnel record definitions from the header's field lists; clearing a report header
 * replaces the whole record, chain head included.
 */
#include "base/records/PersonnelRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(PBTSatz, ZK_PBTSATZ_FIELDS)
ZK_RECORD_DEFINE(PersonalstammSatz, ZK_PERSONALSTAMMSATZ_FIELDS)
ZK_RECORD_DEFINE(StundenZeileSatz, ZK_STUNDENZEILESATZ_FIELDS)
ZK_RECORD_DEFINE(BASZeileSatz, ZK_BASZEILESATZ_FIELDS)

void PBTSatzLeeren(PBTSatz& satz) { satz = PBTSatz{}; }

}  // namespace GLTyp
