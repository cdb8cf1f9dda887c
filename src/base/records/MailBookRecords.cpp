/*
 * Expands the mail book's record definitions from the header's field lists; clearing assigns a
 * value-initialised entry.
 */
#include "base/records/MailBookRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(PBUSatz, ZK_PBUSATZ_FIELDS)
ZK_RECORD_DEFINE(PBAltKopf, ZK_PBALTKOPF_FIELDS)
ZK_RECORD_DEFINE(PBAltSatz, ZK_PBALTSATZ_FIELDS)

void PBUSatzLeeren(PBUSatz& satz) { satz = PBUSatz{}; }

}  // namespace GLTyp
