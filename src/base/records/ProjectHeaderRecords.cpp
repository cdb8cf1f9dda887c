/*
 * Generates the byte conversions of both header records and checks their layouts at compile time.
 */
#include "base/records/ProjectHeaderRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(ProjektKopfSatz, ZK_PROJEKTKOPFSATZ_FIELDS)
ZK_RECORD_DEFINE(ProjektPfadSatz, ZK_PROJEKTPFADSATZ_FIELDS)

}  // namespace GLTyp
