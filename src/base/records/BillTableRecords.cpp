/*
 * Expands the definitions of two table-line records from their field lists.
 */
#include "base/records/BillTableRecords.h"

namespace GLTyp {

ZK_RECORD_DEFINE(LVTabellenZeile, ZK_LVTABELLENZEILE_FIELDS)
ZK_RECORD_DEFINE(LVKopfTabellenZeile, ZK_LVKOPFTABELLENZEILE_FIELDS)

}  // namespace GLTyp
